#pragma once

#include "import/css/css_token.h"

#include <cstddef>
#include <memory>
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
    // The same, written into token, which spares a reader that keeps its
    // token in one place the copy of it.
    void ReadNext(Token& token);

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
    void ConsumeToken(Token& token);
    // What a character other than a letter, a digit or white space begins.
    void ConsumeOther(int c, Token& token);
    void ConsumeNumeric(Token& token);
    double ConsumeNumber(bool& integer);
    void ConsumeIdentLike(Token& token);
    void ConsumeString(char quote, Token& token);
    void ConsumeUrl(Token& token);
    void ConsumeBadUrlRemnants();
    std::string_view ConsumeName();

    // Reads a name, string or URL with resolve, which tells whether it was
    // well formed, and gives its text: a view into the sheet when it holds no
    // escape, else the text with its escapes resolved, written once into
    // kept storage of the size a first reading measured.
    template <typename Resolve> std::string_view ResolveText(Resolve resolve, bool& wellFormed);
    template <typename Sink> void ResolveName(Sink& sink);
    template <typename Sink> bool ResolveString(char quote, Sink& sink);
    template <typename Sink> bool ResolveUrl(Sink& sink);
    // Appends the character an escape stands for; the backslash has been read.
    template <typename Sink> void ResolveEscape(Sink& sink);
    char* Reserve(std::size_t size);

    std::string_view text_;
    std::size_t at_ = 0;
    // Kept storage: blocks that are never moved, so views into them last.
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t freeSize_ = 0;
};

}  // namespace tavelin::css
