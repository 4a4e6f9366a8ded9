#include "import/css/token_cursor.h"

#include "import/css/ascii_match.h"

namespace tavelin::css {

namespace {

bool OpensBlock(TokenType type)
{
    return type == TokenType::Function || type == TokenType::OpenParen || type == TokenType::OpenSquare
        || type == TokenType::OpenCurly;
}

bool ClosesBlock(TokenType type)
{
    return type == TokenType::CloseParen || type == TokenType::CloseSquare || type == TokenType::CloseCurly;
}

}  // namespace

void TokenCursor::SkipWhitespace()
{
    while (position_ < tokens_.size() && tokens_[position_].type == TokenType::Whitespace)
        ++position_;
}

bool TokenCursor::AtEnd()
{
    SkipWhitespace();
    return position_ >= tokens_.size();
}

const Token* TokenCursor::Peek()
{
    return AtEnd() ? nullptr : &tokens_[position_];
}

// Blocks are balanced in a value, and the style-sheet parser notes where
// each one closes; tokens made otherwise are counted through, and a block
// left open runs to the end.
std::size_t TokenCursor::BlockEnd(std::size_t open) const
{
    const std::size_t noted = open + tokens_[open].closingOffset;
    if (noted > open && noted < tokens_.size() && ClosesBlock(tokens_[noted].type))
        return noted;
    int depth = 0;
    for (std::size_t i = open; i < tokens_.size(); ++i) {
        if (OpensBlock(tokens_[i].type))
            ++depth;
        else if (ClosesBlock(tokens_[i].type) && --depth == 0)
            return i;
    }
    return tokens_.size();
}

void TokenCursor::Skip()
{
    if (AtEnd())
        return;
    position_ = OpensBlock(tokens_[position_].type) ? BlockEnd(position_) + 1 : position_ + 1;
    if (position_ > tokens_.size())
        position_ = tokens_.size();
}

TokenCursor TokenCursor::ConsumeBlock()
{
    if (AtEnd() || !OpensBlock(tokens_[position_].type))
        return TokenCursor(ComponentValues{});
    const std::size_t open = position_;
    const std::size_t close = BlockEnd(open);
    position_ = close < tokens_.size() ? close + 1 : close;
    return TokenCursor(tokens_.subspan(open + 1, close - open - 1));
}

bool TokenCursor::ConsumeComma()
{
    if (AtEnd() || tokens_[position_].type != TokenType::Comma)
        return false;
    ++position_;
    return true;
}

bool TokenCursor::ConsumeDelim(char32_t delim)
{
    if (AtEnd() || tokens_[position_].type != TokenType::Delim || tokens_[position_].delim != delim)
        return false;
    ++position_;
    return true;
}

bool TokenCursor::ConsumeKeyword(std::string_view lowerKeyword)
{
    if (AtEnd() || tokens_[position_].type != TokenType::Ident
        || !MatchesKeyword(tokens_[position_].text, lowerKeyword))
        return false;
    ++position_;
    return true;
}

bool TokenCursor::WhitespaceAfterLast() const
{
    return position_ < tokens_.size() && tokens_[position_].type == TokenType::Whitespace;
}

}  // namespace tavelin::css
