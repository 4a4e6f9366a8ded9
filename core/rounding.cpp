#include "core/rounding.h"

#include <cmath>

namespace tavelin {

int RoundHalfEven(double value)
{
    // The default floating-point environment rounds to nearest with ties to
    // even, which is exactly the rule; nothing in the program changes it.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace tavelin
