#include "import/css/component_value_list.h"

#include "import/css/component_reader.h"

#include <cstdint>

namespace tavelin::css {

namespace {

TokenType ClosingOf(TokenType opening)
{
    switch (opening) {
    case TokenType::OpenSquare:
        return TokenType::CloseSquare;
    case TokenType::OpenCurly:
        return TokenType::CloseCurly;
    default:
        return TokenType::CloseParen;
    }
}

}  // namespace

ComponentValueList::ComponentValueList(std::string_view text) : tokenizer_(text)
{
    std::vector<std::size_t> open;
    for (Token token = tokenizer_.Next(); token.type != TokenType::EndOfFile; token = tokenizer_.Next()) {
        if (!open.empty() && token.type == ClosingOf(tokens_[open.back()].type)) {
            tokens_[open.back()].closingOffset = std::uint32_t(tokens_.size() - open.back());
            open.pop_back();
        } else if (OpensBlock(token.type)) {
            open.push_back(tokens_.size());
        }
        tokens_.push_back(token);
    }
    while (!open.empty()) {
        Token closing;
        closing.type = ClosingOf(tokens_[open.back()].type);
        closing.source = text.substr(text.size());
        tokens_[open.back()].closingOffset = std::uint32_t(tokens_.size() - open.back());
        open.pop_back();
        tokens_.push_back(closing);
    }
}

ComponentValues ComponentValueList::Trimmed() const
{
    std::size_t start = 0;
    std::size_t end = tokens_.size();
    while (start < end && tokens_[start].type == TokenType::Whitespace)
        ++start;
    while (end > start && tokens_[end - 1].type == TokenType::Whitespace)
        --end;
    return ComponentValues(tokens_.data() + start, end - start);
}

}  // namespace tavelin::css
