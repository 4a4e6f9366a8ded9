#pragma once

#include "core/page_colours.h"

#include <QByteArrayView>

namespace tavelin {

// The colour attributes of the body of an HTML file, decoded and read a
// piece at a time, so that a large file is never held decoded whole. A body
// with a value of more than 65536 characters makes the file be read twice.
PageColourTexts ReadBodyColoursOfHtmlFile(QByteArrayView file);

}  // namespace tavelin
