#pragma once

#include <QByteArray>
#include <QString>

namespace tavelin {

// Text files from users: UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), otherwise Japanese Shift_JIS as older Windows
// systems wrote it (code page 932). Every byte is decoded, the last ones too:
// a file that ends inside a Shift_JIS character ends in U+FFFD.
QString DecodeUserText(const QByteArray& bytes);

}  // namespace tavelin
