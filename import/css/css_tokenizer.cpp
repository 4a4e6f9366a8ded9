#include "import/css/css_tokenizer.h"

#include "core/ascii.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace tavelin::css {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
// Resolved text is kept in blocks of this size; a longer text gets a block
// of its own, so that no more than a quarter of a block is ever left unused.
constexpr std::size_t keptBlockSize = 16 * 1024;

bool IsNameStart(int c)
{
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c >= 0x80;
}

bool IsName(int c)
{
    return IsNameStart(c) || IsAsciiDigit(c) || c == '-';
}

// Carriage return and form feed are made line feeds before tokenizing; they
// count as line ends here too, so that text that was not prepared reads the
// same way except where CR LF is one line end.
bool IsNewline(int c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool IsWhitespace(int c)
{
    return c == ' ' || c == '\t' || IsNewline(c);
}

bool IsNonPrintable(int c)
{
    return (c >= 0 && c <= 8) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Where a first reading of a token measures the size of its resolved text
// and notes whether it holds escapes at all.
struct MeasuringSink {
    void Append(char) { ++size; }
    void Append(std::string_view text) { size += text.size(); }
    void NoteEscape() { escaped = true; }
    std::size_t size = 0;
    bool escaped = false;
};

// Where a second reading writes the resolved text.
struct WritingSink {
    void Append(char c) { *at++ = c; }
    void Append(std::string_view text)
    {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    void NoteEscape() { }
    char* at;
};

template <typename Sink> void AppendUtf8(Sink& sink, char32_t c)
{
    if (c < 0x80) {
        sink.Append(char(c));
    } else if (c < 0x800) {
        sink.Append(char(0xC0 | (c >> 6)));
        sink.Append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        sink.Append(char(0xE0 | (c >> 12)));
        sink.Append(char(0x80 | ((c >> 6) & 0x3F)));
        sink.Append(char(0x80 | (c & 0x3F)));
    } else {
        sink.Append(char(0xF0 | (c >> 18)));
        sink.Append(char(0x80 | ((c >> 12) & 0x3F)));
        sink.Append(char(0x80 | ((c >> 6) & 0x3F)));
        sink.Append(char(0x80 | (c & 0x3F)));
    }
}

// How many bytes the character starting at at takes: its lead byte's
// length, cut short where the continuation bytes stop.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const unsigned char lead = text[at];
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t taken = 1;
    while (taken < length && at + taken < text.size() && ((unsigned char)text[at + taken] & 0xC0) == 0x80)
        ++taken;
    return taken;
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower)
{
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a | 0x20 : a) == b; });
}

// Where a number too large or too small for a double lies: above it when
// its first significant digit stands at a positive power of ten. The
// exponent is read only as far as it can matter.
bool OverflowsDouble(std::string_view repr)
{
    std::size_t at = repr.find_first_not_of("+-");
    long long magnitude = 0;
    while (at < repr.size() && repr[at] == '0')
        ++at;
    std::size_t integerDigits = 0;
    while (at < repr.size() && IsAsciiDigit(repr[at]))
        ++integerDigits, ++at;
    if (integerDigits > 0) {
        magnitude = (long long)integerDigits;
    } else if (at < repr.size() && repr[at] == '.') {
        ++at;
        while (at < repr.size() && repr[at] == '0')
            --magnitude, ++at;
    }
    const std::size_t e = repr.find_first_of("eE");
    if (e != std::string_view::npos) {
        const bool negative = repr[e + 1] == '-';
        long long exponent = 0;
        for (std::size_t digit = repr.find_first_of("0123456789", e); digit < repr.size(); ++digit)
            exponent = std::min(exponent * 10 + (repr[digit] - '0'), 1'000'000'000'000LL);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

// The value of a number as the standard defines it, rounded to the nearest
// double. One beyond the range of a double is the largest finite one (or
// zero), as CSS clamps values it cannot hold; an infinity would turn into
// NaN in the arithmetic that readers of colours do.
double ConvertNumber(std::string_view repr)
{
    const std::string_view digits = repr.front() == '+' ? repr.substr(1) : repr;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = repr.front() == '-';
        value = OverflowsDouble(repr) ? std::numeric_limits<double>::max() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

}  // namespace

Tokenizer::Tokenizer(std::string_view text) : text_(text)
{
}

bool Tokenizer::StartsWithValidEscape(std::size_t ahead) const
{
    return Peek(ahead) == '\\' && !IsNewline(Peek(ahead + 1));
}

bool Tokenizer::StartsIdentifier(std::size_t ahead) const
{
    const int c = Peek(ahead);
    if (c == '-') {
        const int next = Peek(ahead + 1);
        return IsNameStart(next) || next == '-' || StartsWithValidEscape(ahead + 1);
    }
    return IsNameStart(c) || StartsWithValidEscape(ahead);
}

bool Tokenizer::StartsNumber() const
{
    const int c = Peek();
    if (c == '+' || c == '-')
        return IsAsciiDigit(Peek(1)) || (Peek(1) == '.' && IsAsciiDigit(Peek(2)));
    if (c == '.')
        return IsAsciiDigit(Peek(1));
    return IsAsciiDigit(c);
}

Token Tokenizer::Next()
{
    Token token;
    ReadNext(token);
    return token;
}

void Tokenizer::ReadNext(Token& token)
{
    SkipComments();
    const std::size_t start = at_;
    token = Token();
    ConsumeToken(token);
    token.source = text_.substr(start, at_ - start);
}

void Tokenizer::SkipComments()
{
    while (Peek() == '/' && Peek(1) == '*') {
        const std::size_t end = text_.find("*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + 2;
    }
}

void Tokenizer::ConsumeToken(Token& token)
{
    const int c = Peek();
    if (c < 0) {
        token.type = TokenType::EndOfFile;
    } else if (IsWhitespace(c)) {
        while (IsWhitespace(Peek()))
            ++at_;
        token.type = TokenType::Whitespace;
    } else if (IsAsciiDigit(c)) {
        ConsumeNumeric(token);
    } else if (IsNameStart(c)) {
        ConsumeIdentLike(token);
    } else {
        ConsumeOther(c, token);
    }
}

void Tokenizer::ConsumeOther(int c, Token& token)
{
    const auto single = [&](TokenType type) {
        ++at_;
        token.type = type;
    };
    switch (c) {
    case '(':
        return single(TokenType::OpenParen);
    case ')':
        return single(TokenType::CloseParen);
    case ',':
        return single(TokenType::Comma);
    case ':':
        return single(TokenType::Colon);
    case ';':
        return single(TokenType::Semicolon);
    case '[':
        return single(TokenType::OpenSquare);
    case ']':
        return single(TokenType::CloseSquare);
    case '{':
        return single(TokenType::OpenCurly);
    case '}':
        return single(TokenType::CloseCurly);
    case '"':
    case '\'':
        ++at_;
        return ConsumeString(char(c), token);
    case '#':
        if (IsName(Peek(1)) || StartsWithValidEscape(1)) {
            ++at_;
            token.type = TokenType::Hash;
            token.hashIsId = StartsIdentifier();
            token.text = ConsumeName();
            return;
        }
        break;
    case '+':
    case '.':
        if (StartsNumber())
            return ConsumeNumeric(token);
        break;
    case '-':
        if (StartsNumber())
            return ConsumeNumeric(token);
        if (Peek(1) == '-' && Peek(2) == '>') {
            at_ += 2;
            return single(TokenType::Cdc);
        }
        if (StartsIdentifier())
            return ConsumeIdentLike(token);
        break;
    case '<':
        if (Peek(1) == '!' && Peek(2) == '-' && Peek(3) == '-') {
            at_ += 3;
            return single(TokenType::Cdo);
        }
        break;
    case '@':
        if (StartsIdentifier(1)) {
            ++at_;
            token.type = TokenType::AtKeyword;
            token.text = ConsumeName();
            return;
        }
        break;
    case '\\':
        if (StartsWithValidEscape())
            return ConsumeIdentLike(token);
        break;
    }
    single(TokenType::Delim);
    token.delim = char32_t(c);
}

void Tokenizer::ConsumeNumeric(Token& token)
{
    bool integer = true;
    token.number = ConsumeNumber(integer);
    token.integer = integer;
    if (StartsIdentifier()) {
        token.type = TokenType::Dimension;
        token.text = ConsumeName();
    } else if (Peek() == '%') {
        ++at_;
        token.type = TokenType::Percentage;
    } else {
        token.type = TokenType::Number;
    }
}

double Tokenizer::ConsumeNumber(bool& integer)
{
    const std::size_t start = at_;
    if (Peek() == '+' || Peek() == '-')
        ++at_;
    while (IsAsciiDigit(Peek()))
        ++at_;
    if (Peek() == '.' && IsAsciiDigit(Peek(1))) {
        at_ += 2;
        integer = false;
        while (IsAsciiDigit(Peek()))
            ++at_;
    }
    if ((Peek() | 0x20) == 'e') {
        const std::size_t sign = Peek(1) == '+' || Peek(1) == '-' ? 1 : 0;
        if (IsAsciiDigit(Peek(1 + sign))) {
            at_ += 2 + sign;
            integer = false;
            while (IsAsciiDigit(Peek()))
                ++at_;
        }
    }
    return ConvertNumber(text_.substr(start, at_ - start));
}

void Tokenizer::ConsumeIdentLike(Token& token)
{
    token.text = ConsumeName();
    token.type = TokenType::Ident;
    if (Peek() != '(')
        return;
    ++at_;
    token.type = TokenType::Function;
    if (!EqualsIgnoringAsciiCase(token.text, "url"))
        return;
    // Of the white space before a quoted URL, one character is left to make
    // a whitespace token after the function token.
    while (IsWhitespace(Peek()) && IsWhitespace(Peek(1)))
        ++at_;
    const int next = IsWhitespace(Peek()) ? Peek(1) : Peek();
    if (next != '"' && next != '\'')
        ConsumeUrl(token);
}

std::string_view Tokenizer::ConsumeName()
{
    bool wellFormed = true;
    return ResolveText(
        [this](auto& sink) {
            ResolveName(sink);
            return true;
        },
        wellFormed);
}

void Tokenizer::ConsumeString(char quote, Token& token)
{
    bool wellFormed = true;
    token.text = ResolveText([this, quote](auto& sink) { return ResolveString(quote, sink); }, wellFormed);
    token.type = wellFormed ? TokenType::String : TokenType::BadString;
    if (!wellFormed)
        token.text = {};
}

void Tokenizer::ConsumeUrl(Token& token)
{
    while (IsWhitespace(Peek()))
        ++at_;
    bool wellFormed = true;
    token.text = ResolveText([this](auto& sink) { return ResolveUrl(sink); }, wellFormed);
    token.type = TokenType::Url;
    if (!wellFormed) {
        ConsumeBadUrlRemnants();
        token.type = TokenType::BadUrl;
        token.text = {};
    }
}

void Tokenizer::ConsumeBadUrlRemnants()
{
    for (;;) {
        const int c = Peek();
        if (c < 0)
            return;
        if (c == ')') {
            ++at_;
            return;
        }
        // An escape only matters here in that an escaped ")" does not end
        // the URL; the character after the backslash is passed over whole.
        at_ = std::min(text_.size(), at_ + (StartsWithValidEscape() ? 2 : 1));
    }
}

template <typename Resolve> std::string_view Tokenizer::ResolveText(Resolve resolve, bool& wellFormed)
{
    const std::size_t start = at_;
    MeasuringSink measure;
    wellFormed = resolve(measure);
    if (!measure.escaped)
        return text_.substr(start, measure.size);
    if (!wellFormed)
        return {};
    const std::size_t end = at_;
    at_ = start;
    WritingSink write{Reserve(measure.size)};
    resolve(write);
    at_ = end;
    return {write.at - measure.size, measure.size};
}

template <typename Sink> void Tokenizer::ResolveName(Sink& sink)
{
    for (;;) {
        if (IsName(Peek())) {
            sink.Append(text_[at_++]);
        } else if (StartsWithValidEscape()) {
            ++at_;
            ResolveEscape(sink);
        } else {
            return;
        }
    }
}

// The string after its opening quote; false for a line end inside it, which
// makes it a bad string and is left to be read again.
template <typename Sink> bool Tokenizer::ResolveString(char quote, Sink& sink)
{
    for (;;) {
        const int c = Peek();
        if (c == quote) {
            ++at_;
            return true;
        }
        if (c < 0)
            return true;
        if (IsNewline(c))
            return false;
        ++at_;
        if (c != '\\') {
            sink.Append(char(c));
            continue;
        }
        // Even an escaped line end, which stands for nothing, makes the
        // text differ from what is written.
        sink.NoteEscape();
        if (Peek() == '\r' && Peek(1) == '\n') {
            at_ += 2;
        } else if (IsNewline(Peek())) {
            ++at_;
        } else if (Peek() >= 0) {
            ResolveEscape(sink);
        }
    }
}

// An unquoted URL after its leading white space; false where it turns out
// a bad URL, whose remnants are then still to be read.
template <typename Sink> bool Tokenizer::ResolveUrl(Sink& sink)
{
    for (;;) {
        const int c = Peek();
        if (c < 0 || c == ')') {
            at_ += c < 0 ? 0 : 1;
            return true;
        }
        if (IsWhitespace(c)) {
            while (IsWhitespace(Peek()))
                ++at_;
            if (Peek() < 0 || Peek() == ')') {
                at_ += Peek() < 0 ? 0 : 1;
                return true;
            }
            return false;
        }
        if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c) || (c == '\\' && !StartsWithValidEscape()))
            return false;
        ++at_;
        if (c == '\\')
            ResolveEscape(sink);
        else
            sink.Append(char(c));
    }
}

template <typename Sink> void Tokenizer::ResolveEscape(Sink& sink)
{
    sink.NoteEscape();
    if (Peek() < 0) {
        AppendUtf8(sink, replacementCharacter);
        return;
    }
    if (!IsAsciiHexDigit(Peek())) {
        const std::size_t length = CharacterLength(text_, at_);
        sink.Append(text_.substr(at_, length));
        at_ += length;
        return;
    }
    char32_t value = 0;
    for (int digits = 0; digits < 6 && IsAsciiHexDigit(Peek()); ++digits)
        value = value * 16 + HexDigitValue(text_[at_++]);
    if (Peek() == '\r' && Peek(1) == '\n')
        ++at_;
    if (IsWhitespace(Peek()))
        ++at_;
    const bool valid = value != 0 && !(value >= 0xD800 && value <= 0xDFFF) && value <= 0x10FFFF;
    AppendUtf8(sink, valid ? value : replacementCharacter);
}

char* Tokenizer::Reserve(std::size_t size)
{
    if (size > freeSize_) {
        if (size > keptBlockSize / 4) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            return blocks_.back().get();
        }
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(keptBlockSize));
        free_ = blocks_.back().get();
        freeSize_ = keptBlockSize;
    }
    char* const reserved = free_;
    free_ += size;
    freeSize_ -= size;
    return reserved;
}

}  // namespace tavelin::css
