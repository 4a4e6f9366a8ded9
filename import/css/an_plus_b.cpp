#include "import/css/an_plus_b.h"

#include <charconv>
#include <string_view>

namespace tavelin::css {

namespace {

constexpr long long limit = 1LL << 40;

bool IsInteger(const Token* token)
{
    return token && token->type == TokenType::Number && token->integer;
}

bool HasSign(const Token* token)
{
    return !token->source.empty() && (token->source[0] == '+' || token->source[0] == '-');
}

long long Clamped(double number)
{
    return number > double(limit) ? limit : number < -double(limit) ? -limit : (long long)number;
}

// "-<digits>" after an n: the B of "n-3"; nothing for anything else.
std::optional<long long> DigitsAfterDash(std::string_view text)
{
    if (text.size() < 2 || text[0] != '-')
        return std::nullopt;
    long long value = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value < limit ? value * 10 + (c - '0') : limit;
    }
    return -value;
}

// What follows An: nothing, a signed integer, or a sign and an unsigned one.
std::optional<long long> ReadB(ComponentReader& reader)
{
    const std::size_t start = reader.Position();
    const Token* token = reader.PeekSkippingWhitespace();
    if (!token) {
        reader.Rewind(start);
        return 0;
    }
    if (IsInteger(token) && HasSign(token)) {
        reader.Next();
        return Clamped(token->number);
    }
    if (IsDelim(token, '+') || IsDelim(token, '-')) {
        reader.Next();
        const Token* number = reader.NextSkippingWhitespace();
        if (!IsInteger(number) || HasSign(number))
            return std::nullopt;
        return token->delim == '-' ? -Clamped(number->number) : Clamped(number->number);
    }
    reader.Rewind(start);
    return 0;
}

// The part after the A of an n-dimension or n-identifier: "n", "n-",
// "n-<digits>", each followed by what may come after it.
std::optional<AnPlusB> ReadAfterN(ComponentReader& reader, long long a, std::string_view rest)
{
    if (rest == "n") {
        const std::optional<long long> b = ReadB(reader);
        return b ? std::optional<AnPlusB>({a, *b}) : std::nullopt;
    }
    if (rest == "n-") {
        const Token* number = reader.NextSkippingWhitespace();
        if (!IsInteger(number) || HasSign(number))
            return std::nullopt;
        return AnPlusB{a, -Clamped(number->number)};
    }
    if (rest.size() > 1 && (rest[0] == 'n' || rest[0] == 'N')) {
        if (const std::optional<long long> b = DigitsAfterDash(rest.substr(1)))
            return AnPlusB{a, *b};
    }
    return std::nullopt;
}

std::string_view Lowered(std::string_view text, std::string& buffer)
{
    buffer.assign(text);
    for (char& c : buffer)
        c = AsciiLower(c);
    return buffer;
}

}  // namespace

bool AnPlusB::Matches(long long index) const
{
    if (a == 0)
        return index == b;
    const long long steps = index - b;
    return steps % a == 0 && steps / a >= 0;
}

bool AnPlusB::MatchesAllFrom(long long first) const
{
    return a == 1 && b <= first;
}

std::optional<AnPlusB> ReadAnPlusB(ComponentReader& reader)
{
    std::string buffer;
    const Token* token = reader.NextSkippingWhitespace();
    if (!token)
        return std::nullopt;
    if (IsIdent(token, "odd"))
        return AnPlusB{2, 1};
    if (IsIdent(token, "even"))
        return AnPlusB{2, 0};
    if (IsInteger(token))
        return AnPlusB{0, Clamped(token->number)};
    if (token->type == TokenType::Dimension && token->integer)
        return ReadAfterN(reader, Clamped(token->number), Lowered(token->text, buffer));
    bool plus = false;
    if (IsDelim(token, '+')) {
        const Token* next = reader.Peek();
        if (!next || next->type != TokenType::Ident)
            return std::nullopt;
        plus = true;
        token = reader.Next();
    }
    if (token->type != TokenType::Ident)
        return std::nullopt;
    const std::string_view name = Lowered(token->text, buffer);
    if (!plus && name.starts_with("-n"))
        return ReadAfterN(reader, -1, name.substr(1));
    if (name.starts_with("n"))
        return ReadAfterN(reader, 1, name);
    return std::nullopt;
}

}  // namespace tavelin::css
