#pragma once

#include "import/css/css_token.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace tavelin::css {

// A token written compactly, so that a table of cases reads as input and
// the tokens expected of it: ident(a) fn(rgb) at(media) #id(x) #(1) str(s)
// url(u) delim(!) int(1) num(1.5) pct(50) dim(int 10 px) ws ( ) ...
inline std::string DumpToken(const Token& token)
{
    const auto number = [&] {
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, token.number).ptr);
    };
    const auto text = [&](const char* kind) { return kind + ("(" + std::string(token.text) + ")"); };
    switch (token.type) {
    case TokenType::Ident:
        return text("ident");
    case TokenType::Function:
        return text("fn");
    case TokenType::AtKeyword:
        return text("at");
    case TokenType::Hash:
        return text(token.hashIsId ? "#id" : "#");
    case TokenType::String:
        return text("str");
    case TokenType::BadString:
        return "bad-string";
    case TokenType::Url:
        return text("url");
    case TokenType::BadUrl:
        return "bad-url";
    case TokenType::Delim: {
        if (token.delim >= 0x20 && token.delim < 0x7F)
            return "delim(" + std::string(1, char(token.delim)) + ")";
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(token.delim));
        return "delim(" + std::string(code) + ")";
    }
    case TokenType::Number:
        return (token.integer ? "int(" : "num(") + number() + ")";
    case TokenType::Percentage:
        return "pct(" + number() + ")";
    case TokenType::Dimension:
        return (token.integer ? "dim(int " : "dim(num ") + number() + " " + std::string(token.text) + ")";
    case TokenType::Whitespace:
        return "ws";
    case TokenType::Cdo:
        return "<!--";
    case TokenType::Cdc:
        return "-->";
    case TokenType::Colon:
        return ":";
    case TokenType::Semicolon:
        return ";";
    case TokenType::Comma:
        return ",";
    case TokenType::OpenSquare:
        return "[";
    case TokenType::CloseSquare:
        return "]";
    case TokenType::OpenParen:
        return "(";
    case TokenType::CloseParen:
        return ")";
    case TokenType::OpenCurly:
        return "{";
    case TokenType::CloseCurly:
        return "}";
    case TokenType::EndOfFile:
        return "EOF";
    }
    return "?";
}

// Tokens one after another, apart by single spaces.
template <typename Tokens> std::string DumpTokens(const Tokens& tokens)
{
    std::string dump;
    for (const Token& token : tokens)
        dump += (dump.empty() ? "" : " ") + DumpToken(token);
    return dump;
}

}  // namespace tavelin::css
