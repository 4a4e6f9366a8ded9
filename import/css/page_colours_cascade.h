#pragma once

#include "core/page_colours.h"
#include "import/page_style_sources.h"

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

namespace tavelin {

// Loads a style sheet by absolute URL (only file: URLs are ever asked for);
// nothing when it cannot be read.
using StyleSheetLoader = std::function<std::optional<QByteArray>(const QUrl&)>;

// The five colours (category order of core/page_colours.h) that a page's
// style sheets, style attributes and body attributes give it, as Chromium
// shows them: the canvas, the body's text, and a link added as the body's
// last child, unvisited, active and visited. For each: nothing when the
// page does not set it; the body attribute's own text (bgcolor, text, link,
// alink, vlink) when that attribute is what decides it; otherwise the
// colour as shown, "#RRGGBB" in upper case, with any transparency drawn
// over what lies beneath (the canvas over white, the others over the
// canvas). A page without style sheets or style attributes gives exactly
// its body attributes that are not empty.
//
// The page sets a colour as a check against Chromium decides it, from the
// declarations its developer tools say match each element: the canvas when
// its colour is not fully transparent; the text when the
// declaration of color that wins on the body (by importance, then layers,
// specificity and order) is neither inherit, unset, currentcolor, revert
// nor revert-layer, or failing that when such a declaration on the root
// wins there; a link's colour when a declaration of color other than revert
// and revert-layer wins on the link in that state, or failing that when the
// body has the attribute.
PageColourTexts ComputePageColours(const PageStyleSources& sources, const StyleSheetLoader& load);

}  // namespace tavelin
