#pragma once

#include <QByteArrayView>

namespace tavelin {

// The encoding that label names, as the Encoding Standard gets an encoding
// from a label (and browsers do): white space at either end dropped, letter
// case ignored, then one of the standard's 228 labels exactly, so that
// "Shift_JIS", "sjis" and "ms932" all name "Shift_JIS" while ICU's wider
// aliases (a "windows-874" followed by a typographic quote, say) name
// nothing. The result is the standard's name of the encoding ("UTF-8",
// "windows-1252", "Shift_JIS", "replacement", ...), or empty.
QByteArrayView EncodingOfLabel(QByteArrayView label);

// The name of the ICU converter (as QStringDecoder knows it) that decodes
// encoding, a name of the Encoding Standard, as the standard defines it:
// where ICU means something else by the standard's name, another converter.
QByteArrayView QtDecoderName(QByteArrayView encoding);

}  // namespace tavelin
