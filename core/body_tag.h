#pragma once

#include "core/page_colours.h"

#include <QString>

namespace tavelin {

// The body tag that carries all five colours, e.g.
// <body bgcolor='#FFFFFF' text='#000000' link='#0000FF' alink='#FF0000' vlink='#800080'  >
QString BodyTagText(const PageColours& colours);

// Appends one attribute, name='#RRGGBB' and a blank, to tag.
void AppendAttribute(QString& tag, const PageColours& colours, int category);

}  // namespace tavelin
