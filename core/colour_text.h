#pragma once

#include "core/colour_table.h"
#include "core/page_colours.h"

#include <QString>
#include <QStringView>

#include <array>

namespace tavelin {

// Colour texts: "#RRGGBB", possibly between quotation marks, or a colour name
// from the colour table. Nothing in them is an error; what cannot be read
// counts as 0.

// text without one quotation mark (' or ") at its end and then one at its
// start; the marks need not match. Blanks count as characters here, so a
// mark with a blank outside it stays.
QStringView WithoutQuotes(QStringView text);

// The up to six hex digits of a colour text whose quotation marks are gone:
// after the blanks at either end are removed, what follows the first
// character of the text, or of the text's value line when it is a colour
// name. A name the table does not hold is read as if it began with "#".
QString ExtractHexDigits(QStringView text, const ColourTable& table);

// A pair of hex digits read from the left up to the first character that is
// not 0-9, A-F or a-f: 0 to 255, 0 to 15 for a single digit, 0 when none.
int HexPairValue(QStringView pair);

// Red, green and blue of a colour text, quotation marks and all.
std::array<int, ChannelCount> ReadColourText(QStringView text, const ColourTable& table);

}  // namespace tavelin
