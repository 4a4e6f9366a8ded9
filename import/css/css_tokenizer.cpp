#include "import/css/css_tokenizer.h"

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

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(int c)
{
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

int HexValue(int c)
{
    return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool IsNameStart(int c)
{
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c >= 0x80;
}

bool IsName(int c)
{
    return IsNameStart(c) || IsDigit(c) || c == '-';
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

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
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
    while (at < repr.size() && IsDigit(repr[at]))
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

Token MakeToken(TokenType type, std::string_view text = {})
{
    Token token;
    token.type = type;
    token.text = text;
    return token;
}

Token MakeDelim(char32_t delim)
{
    Token token = MakeToken(TokenType::Delim);
    token.delim = delim;
    return token;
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
        return IsDigit(Peek(1)) || (Peek(1) == '.' && IsDigit(Peek(2)));
    if (c == '.')
        return IsDigit(Peek(1));
    return IsDigit(c);
}

Token Tokenizer::Next()
{
    SkipComments();
    const std::size_t start = at_;
    Token token = ConsumeToken();
    token.source = text_.substr(start, at_ - start);
    return token;
}

void Tokenizer::SkipComments()
{
    while (Peek() == '/' && Peek(1) == '*') {
        const std::size_t end = text_.find("*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + 2;
    }
}

Token Tokenizer::ConsumeToken()
{
    const int c = Peek();
    if (c < 0)
        return MakeToken(TokenType::EndOfFile);
    if (IsWhitespace(c)) {
        while (IsWhitespace(Peek()))
            ++at_;
        return MakeToken(TokenType::Whitespace);
    }
    if (IsDigit(c))
        return ConsumeNumeric();
    if (IsNameStart(c))
        return ConsumeIdentLike();
    if (std::optional<Token> punctuation = ConsumePunctuation(c))
        return *punctuation;
    ++at_;
    return MakeDelim(char32_t(c));
}

std::optional<Token> Tokenizer::ConsumePunctuation(int c)
{
    struct Single {
        char c;
        TokenType type;
    };
    static constexpr Single singles[] = {
        {'(', TokenType::OpenParen},   {')', TokenType::CloseParen}, {',', TokenType::Comma},
        {':', TokenType::Colon},       {';', TokenType::Semicolon},  {'[', TokenType::OpenSquare},
        {']', TokenType::CloseSquare}, {'{', TokenType::OpenCurly},  {'}', TokenType::CloseCurly},
    };
    for (const Single& single : singles) {
        if (c == single.c) {
            ++at_;
            return MakeToken(single.type);
        }
    }
    switch (c) {
    case '"':
    case '\'':
        ++at_;
        return ConsumeString(char(c));
    case '#':
        if (IsName(Peek(1)) || StartsWithValidEscape(1)) {
            ++at_;
            Token hash = MakeToken(TokenType::Hash);
            hash.hashIsId = StartsIdentifier();
            hash.text = ConsumeName();
            return hash;
        }
        break;
    case '+':
    case '.':
        if (StartsNumber())
            return ConsumeNumeric();
        break;
    case '-':
        if (StartsNumber())
            return ConsumeNumeric();
        if (Peek(1) == '-' && Peek(2) == '>') {
            at_ += 3;
            return MakeToken(TokenType::Cdc);
        }
        if (StartsIdentifier())
            return ConsumeIdentLike();
        break;
    case '<':
        if (Peek(1) == '!' && Peek(2) == '-' && Peek(3) == '-') {
            at_ += 4;
            return MakeToken(TokenType::Cdo);
        }
        break;
    case '@':
        if (StartsIdentifier(1)) {
            ++at_;
            return MakeToken(TokenType::AtKeyword, ConsumeName());
        }
        break;
    case '\\':
        if (StartsWithValidEscape())
            return ConsumeIdentLike();
        break;
    }
    return std::nullopt;
}

Token Tokenizer::ConsumeNumeric()
{
    bool integer = true;
    const double number = ConsumeNumber(integer);
    Token token;
    if (StartsIdentifier()) {
        token = MakeToken(TokenType::Dimension, ConsumeName());
    } else if (Peek() == '%') {
        ++at_;
        token = MakeToken(TokenType::Percentage);
    } else {
        token = MakeToken(TokenType::Number);
    }
    token.number = number;
    token.integer = integer;
    return token;
}

double Tokenizer::ConsumeNumber(bool& integer)
{
    const std::size_t start = at_;
    if (Peek() == '+' || Peek() == '-')
        ++at_;
    while (IsDigit(Peek()))
        ++at_;
    if (Peek() == '.' && IsDigit(Peek(1))) {
        at_ += 2;
        integer = false;
        while (IsDigit(Peek()))
            ++at_;
    }
    if ((Peek() | 0x20) == 'e') {
        const std::size_t sign = Peek(1) == '+' || Peek(1) == '-' ? 1 : 0;
        if (IsDigit(Peek(1 + sign))) {
            at_ += 2 + sign;
            integer = false;
            while (IsDigit(Peek()))
                ++at_;
        }
    }
    return ConvertNumber(text_.substr(start, at_ - start));
}

Token Tokenizer::ConsumeIdentLike()
{
    const std::string_view name = ConsumeName();
    if (Peek() != '(')
        return MakeToken(TokenType::Ident, name);
    ++at_;
    if (!EqualsIgnoringAsciiCase(name, "url"))
        return MakeToken(TokenType::Function, name);
    // Of the white space before a quoted URL, one character is left to make
    // a whitespace token after the function token.
    while (IsWhitespace(Peek()) && IsWhitespace(Peek(1)))
        ++at_;
    const int next = IsWhitespace(Peek()) ? Peek(1) : Peek();
    if (next == '"' || next == '\'')
        return MakeToken(TokenType::Function, name);
    return ConsumeUrl();
}

std::string_view Tokenizer::ConsumeName()
{
    const std::size_t start = at_;
    while (IsName(Peek()))
        ++at_;
    if (!StartsWithValidEscape())
        return text_.substr(start, at_ - start);
    scratch_.assign(text_.substr(start, at_ - start));
    for (;;) {
        if (IsName(Peek())) {
            scratch_ += text_[at_++];
        } else if (StartsWithValidEscape()) {
            ++at_;
            ConsumeEscape(scratch_);
        } else {
            return Keep(scratch_);
        }
    }
}

void Tokenizer::ConsumeEscape(std::string& out)
{
    if (Peek() < 0) {
        AppendUtf8(out, replacementCharacter);
        return;
    }
    if (!IsHexDigit(Peek())) {
        const std::size_t length = CharacterLength(text_, at_);
        out.append(text_.substr(at_, length));
        at_ += length;
        return;
    }
    char32_t value = 0;
    for (int digits = 0; digits < 6 && IsHexDigit(Peek()); ++digits)
        value = value * 16 + HexValue(text_[at_++]);
    if (Peek() == '\r' && Peek(1) == '\n')
        ++at_;
    if (IsWhitespace(Peek()))
        ++at_;
    const bool valid = value != 0 && !(value >= 0xD800 && value <= 0xDFFF) && value <= 0x10FFFF;
    AppendUtf8(out, valid ? value : replacementCharacter);
}

Token Tokenizer::ConsumeString(char quote)
{
    const std::size_t start = at_;
    bool escaped = false;
    for (;;) {
        const int c = Peek();
        if (c == quote || c < 0) {
            const std::string_view text = escaped ? Keep(scratch_) : text_.substr(start, at_ - start);
            at_ += c < 0 ? 0 : 1;
            return MakeToken(TokenType::String, text);
        }
        if (IsNewline(c))
            return MakeToken(TokenType::BadString);
        if (c != '\\') {
            if (escaped)
                scratch_ += char(c);
            ++at_;
            continue;
        }
        if (!escaped) {
            scratch_.assign(text_.substr(start, at_ - start));
            escaped = true;
        }
        ++at_;
        if (Peek() == '\r' && Peek(1) == '\n')
            at_ += 2;
        else if (IsNewline(Peek()))
            ++at_;
        else if (Peek() >= 0)
            ConsumeEscape(scratch_);
    }
}

Token Tokenizer::ConsumeUrl()
{
    while (IsWhitespace(Peek()))
        ++at_;
    const std::size_t start = at_;
    bool escaped = false;
    for (;;) {
        const int c = Peek();
        const std::size_t end = at_;
        const auto url = [&] {
            return MakeToken(TokenType::Url, escaped ? Keep(scratch_) : text_.substr(start, end - start));
        };
        if (c == ')' || c < 0) {
            at_ += c < 0 ? 0 : 1;
            return url();
        }
        if (IsWhitespace(c)) {
            while (IsWhitespace(Peek()))
                ++at_;
            if (Peek() == ')' || Peek() < 0) {
                at_ += Peek() < 0 ? 0 : 1;
                return url();
            }
            break;
        }
        if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c) || (c == '\\' && !StartsWithValidEscape()))
            break;
        if (c == '\\') {
            if (!escaped) {
                scratch_.assign(text_.substr(start, at_ - start));
                escaped = true;
            }
            ++at_;
            ConsumeEscape(scratch_);
            continue;
        }
        if (escaped)
            scratch_ += char(c);
        ++at_;
    }
    ConsumeBadUrlRemnants();
    return MakeToken(TokenType::BadUrl);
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

std::string_view Tokenizer::Keep(std::string_view resolved)
{
    if (resolved.size() > freeSize_) {
        if (resolved.size() > keptBlockSize / 4) {
            blocks_.push_back(std::make_unique<char[]>(resolved.size()));
            std::memcpy(blocks_.back().get(), resolved.data(), resolved.size());
            return {blocks_.back().get(), resolved.size()};
        }
        blocks_.push_back(std::make_unique<char[]>(keptBlockSize));
        free_ = blocks_.back().get();
        freeSize_ = keptBlockSize;
    }
    char* const kept = free_;
    if (!resolved.empty())
        std::memcpy(kept, resolved.data(), resolved.size());
    free_ += resolved.size();
    freeSize_ -= resolved.size();
    return {kept, resolved.size()};
}

}  // namespace tavelin::css
