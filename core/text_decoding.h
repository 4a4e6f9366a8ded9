#pragma once

#include <QByteArray>
#include <QString>

namespace tavelin {

// Text files from users: UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), otherwise Japanese Shift_JIS as older Windows
// systems wrote it (code page 932). Every byte is decoded, the last ones too:
// a file that ends inside a Shift_JIS character ends in U+FFFD.
QString DecodeUserText(const QByteArray& bytes);

// An HTML page, decoded as a browser picks its encoding: a byte-order mark
// (UTF-8, UTF-16LE, UTF-16BE) first, then the encoding that the page
// declares in its first 1024 bytes when Qt can decode it, and otherwise as
// DecodeUserText decodes. The page is decoded whole before any markup is
// read, since in some encodings (ISO-2022-JP) the bytes of a character can
// look like "<" or ">".
QString DecodeHtmlPage(const QByteArray& bytes);

}  // namespace tavelin
