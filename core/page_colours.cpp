#include "core/page_colours.h"

#include "core/rounding.h"

namespace tavelin {

Rgb ColourOf(const PageColours& colours, int category)
{
    const auto& channels = colours[category];
    return {RoundHalfEven(channels[0]), RoundHalfEven(channels[1]), RoundHalfEven(channels[2])};
}

}  // namespace tavelin
