#pragma once

#include <QString>

namespace tavelin {

// The fields of text, one after another with nothing between them.
//
// Blanks in front of a field are skipped (tabs are not). A field that begins
// with a double quote runs to the next double quote, across commas and line
// ends, or to the end of text when no quote closes it; the quotes and anything
// between the closing quote and the next comma or line end are dropped. Any
// other field runs to the next comma or line end and keeps its trailing
// blanks. The comma or line end (CR LF, LF or a lone CR) that ends a field is
// consumed.
QString ReadFields(QString text);

}  // namespace tavelin
