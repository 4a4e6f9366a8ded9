#pragma once

#include "import/css/ascii_match.h"
#include "import/css/css_token.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tavelin::css {

inline bool IsIdent(const Token* token, std::string_view lowerName)
{
    return token && token->type == TokenType::Ident && MatchesKeyword(token->text, lowerName);
}

inline bool IsFunction(const Token* token, std::string_view lowerName)
{
    return token && token->type == TokenType::Function && MatchesKeyword(token->text, lowerName);
}

inline bool IsDelim(const Token* token, char32_t delim)
{
    return token && token->type == TokenType::Delim && token->delim == delim;
}

inline bool OpensBlock(TokenType type)
{
    return type == TokenType::Function || type == TokenType::OpenParen || type == TokenType::OpenSquare
        || type == TokenType::OpenCurly;
}

// A name in ASCII lower case, kept without allocating: names longer than
// any keyword compared with it are left empty, and so match none.
class LowerName {
public:
    explicit LowerName(std::string_view name)
    {
        if (name.size() > sizeof(buffer_))
            return;
        std::transform(name.begin(), name.end(), buffer_, [](char c) { return AsciiLower(c); });
        size_ = name.size();
    }

    operator std::string_view() const { return {buffer_, size_}; }

private:
    char buffer_[64];
    std::size_t size_ = 0;
};

// Reads component values one after another: a token, or a function or block
// with everything up to its closing token. White space is a value of its
// own, since between selectors it is a combinator; readers of values that
// ignore it skip it with SkipWhitespace.
class ComponentReader {
public:
    explicit ComponentReader(ComponentValues values) : values_(values) { }

    bool AtEnd() const { return at_ >= values_.size(); }
    const Token* Peek() const { return AtEnd() ? nullptr : &values_[at_]; }

    // The next component value's first token, stepping over the value.
    const Token* Next()
    {
        const Token* token = Peek();
        if (token)
            at_ += OpensBlock(token->type) ? std::size_t(token->closingOffset) + 1 : 1;
        return token;
    }

    // What the function or block that Next just stepped over holds.
    ComponentValues ContentsOf(const Token* opening) const
    {
        const std::size_t start = std::size_t(opening - values_.data()) + 1;
        const std::size_t end = start - 1 + opening->closingOffset;
        return values_.subspan(start, std::max(start, end) - start);
    }

    bool SkipWhitespace()
    {
        const std::size_t start = at_;
        while (!AtEnd() && values_[at_].type == TokenType::Whitespace)
            ++at_;
        return at_ > start;
    }

    // The next value that is not white space, or nullptr at the end.
    const Token* NextSkippingWhitespace()
    {
        SkipWhitespace();
        return Next();
    }

    const Token* PeekSkippingWhitespace()
    {
        SkipWhitespace();
        return Peek();
    }

    // Whether only white space is left, which is skipped.
    bool OnlyWhitespaceLeft()
    {
        SkipWhitespace();
        return AtEnd();
    }

    // The same, leaving the reader where it is.
    bool OnlyWhitespaceAhead() const
    {
        std::size_t at = at_;
        while (at < values_.size() && values_[at].type == TokenType::Whitespace)
            ++at;
        return at >= values_.size();
    }

    // The values from here to the end.
    ComponentValues Rest() const { return values_.subspan(std::min(at_, values_.size())); }

    std::size_t Position() const { return at_; }
    void Rewind(std::size_t position) { at_ = position; }

private:
    ComponentValues values_;
    std::size_t at_ = 0;
};

// Splits values at their top-level commas, calling part with each piece.
// Stops and gives false as soon as part does.
template <typename Part> bool ForEachCommaSeparated(ComponentValues values, Part&& part)
{
    ComponentReader reader(values);
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = reader.Position();
        const Token* token = reader.Next();
        if (!token || token->type == TokenType::Comma) {
            if (!part(values.subspan(start, at - start)))
                return false;
            if (!token)
                return true;
            start = reader.Position();
        }
    }
}

}  // namespace tavelin::css
