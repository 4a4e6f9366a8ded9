#pragma once

#include "import/css/css_token.h"

#include <QStringView>

namespace tavelin::css {

// Whether a media query list matches the screen a page's colours are read
// for: a desktop browser window of 1280 × 800 CSS pixels on a screen of the
// same size, one device pixel per CSS pixel, 8 bits per colour in sRGB, a
// mouse (fine pointer that hovers), light colour scheme, no preference for
// reduced motion, contrast or transparency, no forced colours, scripting
// off. An empty list matches; a query the browser cannot read matches
// nothing, and features it does not know (prefers-reduced-data,
// inverted-colors among them) are unknown, so neither they nor their
// negation match.
bool MatchesMediaQueryList(ComponentValues queries);

// The same for the text of a media attribute.
bool MatchesMediaAttribute(QStringView text);

}  // namespace tavelin::css
