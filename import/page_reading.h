#pragma once

#include "core/page_colours.h"
#include "import/page_style_sources.h"

#include <QByteArrayView>
#include <QUrl>

namespace tavelin {

// What an HTML file says about its colours: the colour attributes of its
// body, and what its style sheets need.
struct PageReading {
    PageColourTexts bodyColours;
    PageStyleSources styleSources;
};

// Reads an HTML file, decoded a piece at a time so that a large file is
// never held decoded whole. pageUrl is where the file lies, against which
// (or against its <base>) the style sheets it links resolve. A body with a
// colour value of more than 65536 characters makes the file be read twice.
PageReading ReadHtmlFile(QByteArrayView file, const QUrl& pageUrl);

// The colour attributes of the body of an HTML file.
PageColourTexts ReadBodyColoursOfHtmlFile(QByteArrayView file);

}  // namespace tavelin
