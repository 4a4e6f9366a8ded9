#pragma once

#include <QString>

namespace tavelin {

// Replaces text by text.toLower(), converting the ASCII characters in place.
// HTML is mostly ASCII, and QString::toLower looks up the Unicode properties
// of every character, which makes it the slowest step of an import. A lone
// surrogate, which decoded files never hold, is kept as it is, where Qt
// may turn it into U+FFFD.
void LowerCaseInPlace(QString& text);

}  // namespace tavelin
