#pragma once

#include "import/css/css_parser.h"

#include <string>
#include <vector>

namespace tavelin::css {

// Whether every opening token in values is followed by its closing token at
// the place its closingOffset says, blocks nested within each other.
inline bool IsBalanced(ComponentValues values)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (!ends.empty() && ends.back() == at) {
            ends.pop_back();
            continue;
        }
        const TokenType type = values[at].type;
        if (type != TokenType::Function && type != TokenType::OpenParen && type != TokenType::OpenSquare
            && type != TokenType::OpenCurly)
            continue;
        const std::size_t end = at + values[at].closingOffset;
        const TokenType closing = type == TokenType::OpenSquare ? TokenType::CloseSquare
            : type == TokenType::OpenCurly                      ? TokenType::CloseCurly
                                                                : TokenType::CloseParen;
        if (end == at || end >= values.size() || (!ends.empty() && end >= ends.back()) || values[end].type != closing)
            return false;
        ends.push_back(end);
    }
    return ends.empty();
}

// Component values as text: white space as one blank, every other token as
// written, a closing token the parser added as its character.
inline std::string Render(ComponentValues values)
{
    std::string text;
    for (const Token& token : values) {
        if (token.type == TokenType::Whitespace)
            text += ' ';
        else if (!token.source.empty())
            text += token.source;
        else
            text += token.type == TokenType::CloseSquare ? ']' : token.type == TokenType::CloseCurly ? '}' : ')';
    }
    return text;
}

// Writes down what the parser tells, one event after another:
//   @name[prelude]{ ... }   an at-rule whose block is read
//   @name[prelude];         one without a block
//   @name[prelude]-         one whose block is skipped
//   [prelude]{ ... }        a style rule, [prelude]- when skipped
//   name=[value]            a declaration, name=[value]! when important
//   &                       a group of nested declarations begins
// An at-rule named "rules" is read as rules, one named "skip" skipped, all
// others as declarations; a style rule whose prelude begins with "skip" is
// skipped. Unbalanced component values are written as "UNBALANCED".
class RecordingVisitor : public StyleSheetVisitor {
public:
    BlockContent AtRule(std::string_view name, ComponentValues prelude, bool hasBlock) override
    {
        const BlockContent content = name == "skip" ? BlockContent::Skip
            : name == "rules"                       ? BlockContent::Rules
                                                    : BlockContent::Declarations;
        Write("@" + std::string(name) + Values(prelude)
              + (!hasBlock                           ? ";"
                     : content == BlockContent::Skip ? "-"
                                                     : "{"));
        return content;
    }

    bool StyleRule(ComponentValues prelude) override
    {
        const bool read = !Render(prelude).starts_with("skip");
        Write(Values(prelude) + (read ? "{" : "-"));
        return read;
    }

    void Declaration(std::string_view name, ComponentValues value, bool important) override
    {
        Write(std::string(name) + "=" + Values(value) + (important ? "!" : ""));
    }

    void NestedDeclarations() override { Write("&"); }

    void EndBlock() override { Write("}"); }

    std::string events;
    bool balanced = true;

protected:
    void Write(const std::string& event) { events += (events.empty() ? "" : " ") + event; }

    std::string Values(ComponentValues values)
    {
        balanced = balanced && IsBalanced(values);
        return IsBalanced(values) ? "[" + Render(values) + "]" : "UNBALANCED";
    }
};

inline std::string ParseToEvents(std::string_view sheet, ParserLimits limits = {})
{
    StyleSheetParser parser(sheet, limits);
    RecordingVisitor visitor;
    parser.ParseStyleSheet(visitor);
    return visitor.events;
}

}  // namespace tavelin::css
