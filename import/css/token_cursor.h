#pragma once

#include "import/css/css_token.h"

#include <cstddef>
#include <string_view>

namespace tavelin::css {

// A position in a value's tokens that skips white space and steps over a
// function or parenthesis as one component.
class TokenCursor {
public:
    explicit TokenCursor(ComponentValues tokens) : tokens_(tokens) { }

    // Whether only white space is left.
    bool AtEnd();
    // The next token that is not white space, or nullptr at the end.
    const Token* Peek();
    // Steps over the token Peek gives, with its block if it opens one.
    void Skip();
    // At a Function token or "(": what it holds; the cursor moves past it.
    TokenCursor ConsumeBlock();

    bool ConsumeComma();
    bool ConsumeDelim(char32_t delim);
    bool ConsumeKeyword(std::string_view lowerKeyword);
    // Whether white space follows what was consumed last.
    bool WhitespaceAfterLast() const;

private:
    void SkipWhitespace();
    std::size_t BlockEnd(std::size_t open) const;

    ComponentValues tokens_;
    std::size_t position_ = 0;
};

}  // namespace tavelin::css
