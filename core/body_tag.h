#pragma once

#include "core/page_colours.h"

#include <QString>

namespace tavelin {

// Replaces tag with the body tag that carries all five colours, e.g.
// <body bgcolor='#FFFFFF' text='#000000' link='#0000FF' alink='#FF0000' vlink='#800080'  >
// tag's storage is reused: the poll rebuilds the tag a hundred times a second.
void WriteBodyTag(QString& tag, const PageColours& colours);

// The body tag as a new text.
QString BodyTagText(const PageColours& colours);

// Appends one attribute, name='#RRGGBB' and a space, to tag.
void AppendAttribute(QString& tag, const PageColours& colours, int category);

}  // namespace tavelin
