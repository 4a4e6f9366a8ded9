#pragma once

#include "core/page_colours.h"

#include <QString>

#include <array>

namespace tavelin {

// One colour value per category, in category order; empty where none was
// found.
using BodyColourValues = std::array<QString, CategoryCount>;

// Replaces text by its lower-case form and returns, for each category, the
// value of the last place in text where its attribute name stands between the
// letters "body" of a tag and that tag's next ">". Names count anywhere there,
// also inside longer words and inside values ("link" inside "vlink"), and
// "body" counts anywhere inside a tag ("<tbody", "</body>"). "<" opens a tag
// and ">" closes it wherever they stand.
//
// A value starts after the name and the one character that follows it
// (normally "="), and after an opening quote; it runs to the nearer of the
// next blank and the next ">", or to the end of text when neither follows.
// The scan goes on right after the name, also through the value it took.
BodyColourValues ScanBodyColours(QString& text);

}  // namespace tavelin
