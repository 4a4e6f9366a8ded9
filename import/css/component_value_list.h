#pragma once

#include "import/css/css_token.h"
#include "import/css/css_tokenizer.h"

#include <string_view>
#include <vector>

namespace tavelin::css {

// The component values of a piece of text that stands outside a style
// sheet (a media attribute, a value that var() made), held as the parser
// holds a prelude: blocks and functions closed by their own closing token,
// those the text leaves open closed at its end, comments gone. The text
// must outlive the list.
class ComponentValueList {
public:
    explicit ComponentValueList(std::string_view text);

    ComponentValueList(const ComponentValueList&) = delete;
    ComponentValueList& operator=(const ComponentValueList&) = delete;

    ComponentValues Values() const { return tokens_; }

    // The values without the white space at either end.
    ComponentValues Trimmed() const;

private:
    Tokenizer tokenizer_;
    std::vector<Token> tokens_;
};

}  // namespace tavelin::css
