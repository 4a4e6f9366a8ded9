#pragma once

#include "core/page_colours.h"

#include <QString>

namespace tavelin {

// Replaces css with the five colours as a style sheet, four lines joined by
// line feeds and none after the last, e.g.
//   body { background-color: #FFFFFF; color: #000000; }
//   a:link { color: #0000FF; }
//   a:visited { color: #800080; }
//   a:active { color: #FF0000; }
// with the hex digits and rounding of the body tag. css's storage is reused,
// as the body tag's is.
void WriteColourCss(QString& css, const PageColours& colours);

// The style sheet as a new text.
QString ColourCssText(const PageColours& colours);

}  // namespace tavelin
