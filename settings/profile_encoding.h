#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <string_view>

namespace tavelin {

// How the text of a settings file lies in its bytes. Windows editors put a
// byte-order mark in front of UTF-8 and UTF-16 text; a file without one is
// 8-bit text. The mark is not part of the text, and a rewrite keeps it.
struct ProfileEncoding {
    enum class Units { Bytes, Utf16Le, Utf16Be };
    Units units = Units::Bytes;
    qsizetype markSize = 0;
};

ProfileEncoding DetectProfileEncoding(QByteArrayView content);

// The UTF-16 code units of bytes, two bytes each in the given order; a last
// odd byte belongs to none. Units are taken as they are, unpaired surrogates
// included, so that encoding them again gives back the very same bytes.
std::u16string DecodeUtf16Units(QByteArrayView bytes, ProfileEncoding::Units order);
QByteArray EncodeUtf16Units(std::u16string_view units, ProfileEncoding::Units order);

}  // namespace tavelin
