#pragma once

#include <QStringView>

namespace tavelin {

// Whether a page whose doctype is doctype is in quirks mode, as HTML's
// parser decides it: a name other than "html", a public identifier of the
// old DTDs, or a doctype the tokenizer marks as broken. doctype is what
// stands between "<!" and the ">" that ends it ("DOCTYPE html PUBLIC ...");
// cutOff says that the page ended before that ">".
bool DoctypeSetsQuirksMode(QStringView doctype, bool cutOff = false);

}  // namespace tavelin
