#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavelin::css {

// The tokens of CSS Syntax Level 3. Style sheets are read as UTF-8 (a sheet
// in another encoding is turned into UTF-8 once, when it is decoded), so a
// sheet is held at its own size and tokens point into it.
enum class TokenType : std::uint8_t {
    Ident,
    Function,   // an identifier followed by "("; text is the name without "("
    AtKeyword,  // text is the name without "@"
    Hash,       // text is what follows "#"
    String,
    BadString,
    Url,  // an unquoted url(...); text is the URL
    BadUrl,
    Delim,  // one code point, in delim
    Number,
    Percentage,
    Dimension,  // text is the unit
    Whitespace,
    Cdo,  // <!--
    Cdc,  // -->
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
    EndOfFile,
};

struct Token {
    TokenType type = TokenType::EndOfFile;
    // The name, value, URL or unit, escapes resolved, in UTF-8. It points into
    // the sheet's text or, where escapes had to be resolved, into storage the
    // tokenizer keeps; either lives as long as the sheet is being read.
    std::string_view text;
    char32_t delim = 0;     // Delim only
    double number = 0;      // Number, Percentage (50% is 50) and Dimension
    bool integer = false;   // the number was written without "." or an exponent
    bool hashIsId = false;  // Hash: what follows "#" would start an identifier
    // Function, OpenParen, OpenSquare and OpenCurly in ComponentValues: how
    // many tokens further on the closing token comes, so that a reader can
    // step over a whole block at once (0 outside ComponentValues).
    std::uint32_t closingOffset = 0;
    // The token as written in the sheet, escapes and all: what a reader needs
    // where the written form matters (a sign written before a number, a
    // colour's hex digits in quirks mode) or where a value is to be kept as
    // text, as a custom property's is. Empty for a token the parser adds.
    std::string_view source;
};

// A declaration's value, a selector list or an at-rule's prelude: tokens in
// which every Function, OpenParen, OpenSquare and OpenCurly is followed by its
// closing token (the parser adds those that the sheet leaves open), white
// space kept, comments gone.
using ComponentValues = std::span<const Token>;

}  // namespace tavelin::css
