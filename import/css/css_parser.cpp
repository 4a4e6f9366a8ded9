#include "import/css/css_parser.h"

#include <algorithm>

namespace tavelin::css {

namespace {

bool IsOpening(TokenType type)
{
    return type == TokenType::Function || type == TokenType::OpenParen || type == TokenType::OpenSquare
        || type == TokenType::OpenCurly;
}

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

bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower)
{
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return (IsAsciiUpper(a) ? char(a | 0x20) : a) == b; });
}

}  // namespace

StyleSheetParser::StyleSheetParser(std::string_view text, ParserLimits limits)
    : text_(text), limits_(limits), tokenizer_(text)
{
    limits_.maxHeldTokens = std::max<std::size_t>(limits_.maxHeldTokens, 2);
}

const Token& StyleSheetParser::Peek()
{
    if (!peeked_) {
        tokenizer_.ReadNext(next_);
        peeked_ = true;
    }
    return next_;
}

const Token& StyleSheetParser::Take()
{
    Peek();
    peeked_ = false;
    offset_ = std::size_t(next_.source.data() - text_.data()) + next_.source.size();
    return next_;
}

void StyleSheetParser::ParseStyleSheet(StyleSheetVisitor& visitor)
{
    visitor_ = &visitor;
    while (StepAtTopLevel()) {
        while (!blocks_.empty()) {
            if (!StepInBlock())
                return;
        }
    }
}

void StyleSheetParser::ParseDeclarationList(StyleSheetVisitor& visitor)
{
    visitor_ = &visitor;
    blocks_.push_back({Reading::DeclarationList, false, false});
    while (!blocks_.empty() && StepInBlock()) { }
}

ComponentValues StyleSheetParser::ParseComponentValueList()
{
    StartHolding();
    while (Peek().type != TokenType::EndOfFile)
        ConsumeComponentValue(true);
    return overflowed_ ? ComponentValues() : Held(0, held_.size());
}

bool StyleSheetParser::StepAtTopLevel()
{
    switch (Peek().type) {
    case TokenType::EndOfFile:
        return false;
    case TokenType::Whitespace:
    case TokenType::Cdo:
    case TokenType::Cdc:
        Discard();
        break;
    case TokenType::AtKeyword:
        ConsumeAtRule(false);
        break;
    default:
        StartHolding();
        ConsumeQualifiedRule(false, false);
        break;
    }
    return true;
}

bool StyleSheetParser::StepInBlock()
{
    const Reading reading = blocks_.back().reading;
    switch (Peek().type) {
    case TokenType::EndOfFile:
        while (!blocks_.empty())
            CloseBlock();
        return false;
    case TokenType::Whitespace:
        Discard();
        break;
    case TokenType::CloseCurly:
        if (reading == Reading::DeclarationList) {
            StepInDeclarationList();
            break;
        }
        Discard();
        CloseBlock();
        break;
    case TokenType::AtKeyword:
        if (reading == Reading::BlockContents)
            NoteRuleInBlock();
        ConsumeAtRule(reading != Reading::DeclarationList);
        break;
    default:
        if (reading == Reading::RuleList)
            StepInRuleList();
        else if (reading == Reading::DeclarationList)
            StepInDeclarationList();
        else if (Peek().type == TokenType::Semicolon)
            Discard();
        else
            ConsumeDeclarationOrRule();
        break;
    }
    return true;
}

void StyleSheetParser::StepInRuleList()
{
    StartHolding();
    ConsumeQualifiedRule(true, false);
}

void StyleSheetParser::StepInDeclarationList()
{
    if (Peek().type == TokenType::Semicolon)
        Discard();
    else if (Peek().type == TokenType::Ident)
        ConsumeListedDeclaration();
    else
        ConsumeBadDeclarationRemnants(false);
}

void StyleSheetParser::CloseBlock()
{
    const bool told = blocks_.back().told;
    blocks_.pop_back();
    if (told)
        visitor_->EndBlock();
}

void StyleSheetParser::NoteRuleInBlock()
{
    if (!blocks_.empty())
        blocks_.back().afterRule = true;
}

void StyleSheetParser::ConsumeAtRule(bool nested)
{
    const std::string_view name = Take().text;
    StartHolding();
    for (;;) {
        switch (Peek().type) {
        case TokenType::Semicolon:
            Discard();
            [[fallthrough]];
        case TokenType::EndOfFile:
            if (!overflowed_)
                visitor_->AtRule(LowerCased(name), Held(0, held_.size()), false);
            return;
        case TokenType::CloseCurly:
            if (nested) {
                if (!overflowed_)
                    visitor_->AtRule(LowerCased(name), Held(0, held_.size()), false);
                return;
            }
            ConsumeComponentValue(true);
            break;
        case TokenType::OpenCurly:
            Discard();
            if (overflowed_ || TooDeep())
                SkipBlock();
            else
                EnterBlock(visitor_->AtRule(LowerCased(name), Held(0, held_.size()), true));
            return;
        default:
            ConsumeComponentValue(true);
            break;
        }
    }
}

// The held tokens so far are the start of the prelude: a declaration that
// turned out to be none hands over what it took.
void StyleSheetParser::ConsumeQualifiedRule(bool nested, bool stopAtSemicolon)
{
    for (;;) {
        switch (Peek().type) {
        case TokenType::EndOfFile:
            return;
        case TokenType::Semicolon:
            if (stopAtSemicolon)
                return;
            ConsumeComponentValue(true);
            break;
        case TokenType::CloseCurly:
            if (nested)
                return;
            ConsumeComponentValue(true);
            break;
        case TokenType::OpenCurly:
            if (LooksLikeCustomProperty()) {
                // A custom property where declarations cannot be: passed over
                // as far as a declaration would have gone.
                if (nested) {
                    ConsumeBadDeclarationRemnants(true);
                } else {
                    Discard();
                    SkipBlock();
                }
                return;
            }
            Discard();
            NoteRuleInBlock();
            if (overflowed_ || TooDeep())
                SkipBlock();
            else
                EnterBlock(visitor_->StyleRule(Held(0, held_.size())) ? BlockContent::Declarations
                                                                      : BlockContent::Skip);
            return;
        default:
            ConsumeComponentValue(true);
            break;
        }
    }
}

// In a block, what is not an at-rule is tried as a declaration first and
// read as a qualified rule when it cannot be one: when it does not begin
// with a name and a colon, or when a {} block comes in a value that is not
// a custom property's.
void StyleSheetParser::ConsumeDeclarationOrRule()
{
    StartHolding();
    if (Peek().type != TokenType::Ident) {
        ConsumeQualifiedRule(true, true);
        return;
    }
    const bool custom = Peek().text.starts_with("--");
    ConsumeComponentValue(true);
    while (Peek().type == TokenType::Whitespace)
        ConsumeComponentValue(true);
    if (Peek().type != TokenType::Colon) {
        ConsumeQualifiedRule(true, true);
        return;
    }
    ConsumeComponentValue(true);
    const std::size_t valueStart = held_.size();
    for (;;) {
        const TokenType type = Peek().type;
        if (type == TokenType::EndOfFile || type == TokenType::Semicolon || type == TokenType::CloseCurly)
            break;
        if (type == TokenType::OpenCurly && !custom) {
            ConsumeQualifiedRule(true, true);
            return;
        }
        ConsumeComponentValue(true);
    }
    FinishDeclaration(valueStart, custom);
}

void StyleSheetParser::FinishDeclaration(std::size_t valueStart, bool custom)
{
    OpenBlock& block = blocks_.back();
    if (overflowed_ || block.reading == Reading::RuleList)
        return;
    const auto isWhitespace = [this](std::size_t at) { return held_[at].type == TokenType::Whitespace; };
    std::size_t start = valueStart;
    std::size_t end = held_.size();
    while (start < end && isWhitespace(start))
        ++start;
    while (end > start && isWhitespace(end - 1))
        --end;
    bool important = false;
    if (end - start >= 2 && held_[end - 1].type == TokenType::Ident
        && EqualsIgnoringAsciiCase(held_[end - 1].text, "important")) {
        std::size_t bang = end - 1;
        while (bang > start && isWhitespace(bang - 1))
            --bang;
        if (bang > start && held_[bang - 1].type == TokenType::Delim && held_[bang - 1].delim == '!') {
            important = true;
            end = bang - 1;
            while (end > start && isWhitespace(end - 1))
                --end;
        }
    }
    if (block.afterRule) {
        block.afterRule = false;
        visitor_->NestedDeclarations();
    }
    const std::string_view name = held_.front().text;
    visitor_->Declaration(custom ? name : LowerCased(name), Held(start, end), important);
}

// One declaration of a list of declarations: up to the next ";", whatever
// it holds.
void StyleSheetParser::ConsumeListedDeclaration()
{
    StartHolding();
    const bool custom = Peek().text.starts_with("--");
    ConsumeComponentValue(true);
    while (Peek().type == TokenType::Whitespace)
        ConsumeComponentValue(true);
    if (Peek().type != TokenType::Colon) {
        ConsumeBadDeclarationRemnants(false);
        return;
    }
    ConsumeComponentValue(true);
    const std::size_t valueStart = held_.size();
    while (Peek().type != TokenType::EndOfFile && Peek().type != TokenType::Semicolon)
        ConsumeComponentValue(true);
    FinishDeclaration(valueStart, custom);
}

// Passes over what is left of a declaration: up to a ";" or, in a block, up
// to the "}" that ends it.
void StyleSheetParser::ConsumeBadDeclarationRemnants(bool nested)
{
    for (;;) {
        switch (Peek().type) {
        case TokenType::Semicolon:
            Discard();
            [[fallthrough]];
        case TokenType::EndOfFile:
            return;
        case TokenType::CloseCurly:
            if (nested)
                return;
            Discard();
            break;
        default:
            ConsumeComponentValue(false);
            break;
        }
    }
}

void StyleSheetParser::EnterBlock(BlockContent content)
{
    if (content == BlockContent::Skip)
        SkipBlock();
    else
        blocks_.push_back({content == BlockContent::Rules ? Reading::RuleList : Reading::BlockContents, true, false});
}

// Passes over the rest of a block whose "{" has been taken.
void StyleSheetParser::SkipBlock()
{
    const std::size_t depth = brackets_.size();
    brackets_.push_back({TokenType::CloseCurly, false});
    while (brackets_.size() > depth) {
        if (Peek().type == TokenType::EndOfFile) {
            brackets_.resize(depth);
            return;
        }
        Track(Take(), false);
    }
}

void StyleSheetParser::StartHolding()
{
    held_.clear();
    heldOpenings_.clear();
    overflowed_ = false;
}

void StyleSheetParser::ConsumeComponentValue(bool hold)
{
    const std::size_t depth = brackets_.size();
    Track(Take(), hold);
    while (brackets_.size() > depth) {
        if (Peek().type == TokenType::EndOfFile) {
            CloseBracketsAtEnd(depth);
            return;
        }
        Track(Take(), hold);
    }
}

// Holds a token, or passes over it, keeping count of the brackets it opens
// and closes. Inside a bracket only its own closing token closes it; any
// other is an ordinary token there.
void StyleSheetParser::Track(const Token& token, bool hold)
{
    hold = hold && !overflowed_;
    if (hold && held_.size() >= limits_.maxHeldTokens) {
        overflowed_ = true;
        hold = false;
    }
    if (hold)
        held_.push_back(token);
    if (!brackets_.empty() && token.type == brackets_.back().closing) {
        if (brackets_.back().held && !overflowed_) {
            Token& opening = held_[heldOpenings_.back()];
            opening.closingOffset = std::uint32_t(held_.size() - 1 - heldOpenings_.back());
        }
        if (brackets_.back().held)
            heldOpenings_.pop_back();
        brackets_.pop_back();
    } else if (IsOpening(token.type)) {
        brackets_.push_back({ClosingOf(token.type), hold});
        if (hold)
            heldOpenings_.push_back(std::uint32_t(held_.size() - 1));
    }
}

// At the end of the text, the closing tokens that the text leaves out are
// added, so that what is held stays balanced.
void StyleSheetParser::CloseBracketsAtEnd(std::size_t depth)
{
    while (brackets_.size() > depth) {
        if (brackets_.back().held && !overflowed_) {
            Token closing;
            closing.type = brackets_.back().closing;
            closing.source = text_.substr(text_.size());
            held_.push_back(closing);
            held_[heldOpenings_.back()].closingOffset = std::uint32_t(held_.size() - 1 - heldOpenings_.back());
        }
        if (brackets_.back().held)
            heldOpenings_.pop_back();
        brackets_.pop_back();
    }
}

bool StyleSheetParser::LooksLikeCustomProperty() const
{
    std::size_t at = 0;
    const auto nextNonWhitespace = [&]() -> const Token* {
        while (at < held_.size() && held_[at].type == TokenType::Whitespace)
            ++at;
        return at < held_.size() ? &held_[at++] : nullptr;
    };
    const Token* name = nextNonWhitespace();
    const Token* colon = nextNonWhitespace();
    return name && colon && name->type == TokenType::Ident && name->text.starts_with("--")
        && colon->type == TokenType::Colon;
}

ComponentValues StyleSheetParser::Held(std::size_t start, std::size_t end) const
{
    return ComponentValues(held_.data() + start, end - start);
}

std::string_view StyleSheetParser::LowerCased(std::string_view name)
{
    if (std::none_of(name.begin(), name.end(), IsAsciiUpper))
        return name;
    name_.assign(name);
    for (char& c : name_)
        c = IsAsciiUpper(c) ? char(c | 0x20) : c;
    return name_;
}

}  // namespace tavelin::css
