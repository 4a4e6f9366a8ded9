#pragma once

#include "core/page_colours.h"

#include <QByteArrayView>
#include <QString>

namespace tavelin {

// The colour texts of the HTML file at path, whose bytes are file: for each
// of the five colours the page sets, as a browser with scripting off shows
// it, the text to apply; nothing for a colour the page leaves to the
// browser. A colour that a body attribute decides is that attribute's own
// text, read as page values always are; one that the page's style sheets
// decide is "#RRGGBB". Linked style sheets are read from this machine only.
PageColourTexts ImportPageColours(QByteArrayView file, const QString& path);

}  // namespace tavelin
