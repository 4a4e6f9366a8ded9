#pragma once

#include "core/colour_table.h"
#include "core/page_colours.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavelin {

// Colour texts. A typed one (the hex entry, a value line picked from the
// colour table) is "#RRGGBB", possibly between quotation marks, or a colour
// name; one found in a page's body tag is read as a browser reads it. Nothing
// in either is an error; what cannot be read counts as 0.

// text with the full-width forms of ASCII characters (U+FF01 to U+FF5E) and
// the ideographic space that a Japanese input method types turned into their
// ASCII forms.
QString WithAsciiForms(QStringView text);

// text without one quotation mark (' or ") at its end and then one at its
// start; the marks need not match. Spaces count as characters here, so a
// mark with a space outside it stays.
QStringView WithoutQuotes(QStringView text);

// The up to six hex digits of a colour text whose quotation marks are gone,
// read after the spaces at either end are removed. A text that does not
// begin with "#" is a colour name when the colour table holds it, or else
// when it is a CSS named colour, and stands for that name's value line; when
// it is no name, six hex digits are read as they are, and anything else from
// its second character on, as if that first character were "#". "#" and
// three hex digits are widened to six. Otherwise the result is what follows
// the first character, at most six characters.
QString ExtractHexDigits(QStringView text, const ColourTable& table);

// A pair of hex digits read from the left up to the first character that is
// not 0-9, A-F or a-f: 0 to 255, 0 to 15 for a single digit, 0 when none.
int HexPairValue(QStringView pair);

// Red, green and blue of a typed colour text, quotation marks and all: the
// spaces around the text go first, then the marks. Nothing for an empty or
// all-space text.
std::optional<Channels> ReadColourText(QStringView text, const ColourTable& table);

// Red, green and blue of a colour attribute's value from a page. A value
// that does not begin with "#" (white space aside) and that the colour table
// holds as a name stands for its value line; the value line, or else the
// value, is read by HTML's rules for legacy colour values (so a value of
// white space only is black). Nothing when
// those give no colour (an empty value, "transparent").
std::optional<Channels> ReadPageColour(QStringView value, const ColourTable& table);

}  // namespace tavelin
