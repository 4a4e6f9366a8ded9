#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <string>

namespace tavelin::css {

// Text put together as the tokenizer wants it: UTF-8, CR LF, CR and form
// feed made LF, NUL and lone surrogates made U+FFFD. It may come in pieces
// that split a CR LF or a surrogate pair, as a page's text does.
class PreparedStyleText {
public:
    explicit PreparedStyleText(qsizetype sizeHint = 0) { text_.reserve(std::size_t(sizeHint)); }

    void Append(char32_t c);
    // Bytes that are whole UTF-8 characters, none of them a line end or NUL.
    void AppendPlain(const char* bytes, std::size_t size);
    void AppendUtf16(QStringView units);

    std::size_t size() const { return text_.size(); }
    // Takes the last size bytes off again: an end tag that was read as text.
    void Chop(std::size_t size) { text_.resize(text_.size() - std::min(size, text_.size())); }
    std::string Take();

private:
    void AppendUtf8(char32_t c);

    std::string text_;
    bool afterCr_ = false;
    char16_t highSurrogate_ = 0;
};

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
