#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <string>

namespace tavelin::css {

// The encoding a style sheet's bytes are decoded with, as browsers choose
// it: the one a byte-order mark names (UTF-8, UTF-16LE, UTF-16BE); else the
// one named by an "@charset "label";" written exactly so at the first byte
// (a UTF-16 label there means UTF-8, since the bytes that spell it are
// ASCII); else the environment encoding, that of the page or style sheet
// that refers to this one; else UTF-8. The result is the Encoding
// Standard's name of the encoding ("UTF-8", "Shift_JIS", "replacement",
// ...). A sheet that another one imports gets this as its environment.
QByteArrayView StyleSheetEncoding(QByteArrayView bytes, QByteArrayView environmentEncoding = {});

// A style sheet's bytes decoded in the encoding StyleSheetEncoding gives and
// made ready for the tokenizer, as UTF-8 in a std::string (a tokenizer reads
// a std::string_view; kept in UTF-8, a sheet takes its own size): a
// byte-order mark dropped; bytes that are not a character in the encoding
// become U+FFFD, one for each as the Encoding Standard counts them; line
// ends CR LF, CR and form feed become LF; NUL becomes U+FFFD. An encoding
// that Qt cannot decode is read as UTF-8.
std::string DecodeStyleSheet(QByteArrayView bytes, QByteArrayView environmentEncoding = {});

// Text that is already decoded, that of a style element or a style
// attribute, made ready for the tokenizer in the same way; a lone surrogate
// becomes U+FFFD.
std::string StyleSheetText(QStringView text);

}  // namespace tavelin::css
