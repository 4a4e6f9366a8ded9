#pragma once

#include "core/page_colours.h"

#include <QStringView>

#include <array>
#include <optional>

namespace tavelin {

// Red, green and blue of a colour attribute's value (bgcolor, text, ...) as
// browsers read it, by HTML's rules for parsing a legacy colour value: a CSS
// named colour in any letter case, "#rgb" widened, and otherwise every
// character that is not a hex digit read as 0, padded, split in three and
// cut. Nothing when the value gives no colour: empty, or "transparent". A
// value of white space only is black.
std::optional<Channels> ParseLegacyColour(QStringView value);

}  // namespace tavelin
