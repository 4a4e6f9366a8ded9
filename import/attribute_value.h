#pragma once

#include <QChar>
#include <QtGlobal>

namespace tavelin {

// Turns the raw text of an HTML attribute value, as it stands between its
// quotes or up to the white space or ">" that ends it, into the value a browser
// gives the attribute, in place: CR LF and a lone CR become LF, NUL becomes
// U+FFFD, numeric character references ("&#35;", "&#x23;", with or without
// the ";") and the named references of ASCII characters ("&quot;", "&amp",
// ...) are decoded as HTML's tokenizer decodes them in attribute values. The
// named references of other characters stay as they are written. Returns the
// length of the value, which is never more than size.
qsizetype DecodeAttributeValue(QChar* value, qsizetype size);

}  // namespace tavelin
