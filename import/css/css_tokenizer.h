#pragma once

#include "import/css/css_token.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin::css {

// Turns a style sheet's text into tokens as CSS Syntax Level 3 defines them,
// one at a time, comments dropped. The text is UTF-8 as DecodeStyleSheet
// leaves it (line ends made LF, no NUL); a carriage return or form feed left
// in it still counts as a line end, and bytes that are not valid UTF-8 are
// taken as they come, so no text makes the tokenizer fail. Every byte at or
// above 0x80 counts as the non-ASCII letter it is part of, so a token never
// ends inside a character.
//
// A token's text points into the sheet unless escapes had to be resolved; it
// then points into storage the tokenizer keeps for as long as it lives, so
// tokens stay valid after the next call. Nothing is allocated for a token
// without escapes, and each byte of the text is looked at a bounded number
// of times, so any text is read in linear time.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text);

    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // The next token; EndOfFile at the end, and again on every later call.
    Token Next();

    // How much of the text has been read, in bytes: where the next token,
    // or the comments before it, begins.
    std::size_t Offset() const { return at_; }

private:
    // The byte ahead of the current one by ahead, or -1 past the end.
    int Peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? (unsigned char)text_[at_ + ahead] : -1;
    }
    bool StartsWithValidEscape(std::size_t ahead = 0) const;
    bool StartsIdentifier(std::size_t ahead = 0) const;
    bool StartsNumber() const;

    void SkipComments();
    Token ConsumeToken();
    // The token that a character other than a letter or digit begins, when
    // it is not a delimiter on its own.
    std::optional<Token> ConsumePunctuation(int c);
    Token ConsumeNumeric();
    double ConsumeNumber(bool& integer);
    Token ConsumeIdentLike();
    Token ConsumeString(char quote);
    Token ConsumeUrl();
    void ConsumeBadUrlRemnants();
    // The name starting here, as a view into the text or, where it holds
    // escapes, into kept storage.
    std::string_view ConsumeName();
    // Appends the character an escape stands for; the backslash has been read.
    void ConsumeEscape(std::string& out);
    std::string_view Keep(std::string_view resolved);

    std::string_view text_;
    std::size_t at_ = 0;
    // Where a token's escapes are resolved before it is kept; reused.
    std::string scratch_;
    // Kept storage: blocks that are never moved, so views into them last.
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t freeSize_ = 0;
};

}  // namespace tavelin::css
