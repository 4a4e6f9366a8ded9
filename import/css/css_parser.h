#pragma once

#include "import/css/css_token.h"
#include "import/css/css_tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin::css {

// How a rule's block is to be read.
enum class BlockContent : std::uint8_t {
    // Passed over unread.
    Skip,
    // A list of rules, as browsers read the block of a @media, @supports or
    // @layer at the top level: no declarations, and everything up to a "{"
    // is a rule's prelude, ";" included.
    Rules,
    // Declarations and the rules nested among them: a style rule's block, a
    // nested @media's, @font-face's.
    Declarations,
};

// What the parser finds in a style sheet, told in the order of the sheet.
// The views and spans it is given point into the sheet, into the
// tokenizer's storage or into the parser's buffers: the tokens' texts last
// while the parser lives, the names and the spans only during the call.
class StyleSheetVisitor {
public:
    virtual ~StyleSheetVisitor() = default;

    // An at-rule: its name in lower case, without "@", and its prelude.
    // When it has a block, the answer says how to read it; a block that is
    // read ends with EndBlock. The answer is not asked for when the block
    // lies deeper than the parser's limit; the rule is then not told at all.
    virtual BlockContent AtRule(std::string_view name, ComponentValues prelude, bool hasBlock) = 0;

    // A qualified rule: a style rule, or a keyframe inside @keyframes. Its
    // block is read, as declarations, only when the answer is true, and then
    // ends with EndBlock.
    virtual bool StyleRule(ComponentValues prelude) = 0;

    // A declaration in a block read as declarations: its name (a custom
    // property's "--name" as written, any other in ASCII lower case) and its
    // value without the white space around it and without "!important",
    // which sets important.
    virtual void Declaration(std::string_view name, ComponentValues value, bool important) = 0;

    // The declarations told next follow a nested rule in the same block, so
    // they form a group of their own that comes after that rule in the
    // cascade. Told once before the first declaration of each such group.
    // After a rule the visitor turned down there may be a group where the
    // standard keeps one: both cascade alike, the rule between them being gone.
    virtual void NestedDeclarations() { }

    // The end of a block that was read.
    virtual void EndBlock() = 0;
};

struct ParserLimits {
    // Blocks nested deeper than this are passed over unread, and the rules
    // they belong to are not told.
    std::size_t maxDepth = 256;
    // A prelude or a declaration value of more tokens than this is dropped
    // whole: held at once, its tokens would take many times the memory of
    // the sheet. Real selector lists and values stay far below it.
    std::size_t maxHeldTokens = 1 << 14;
};

// Reads a style sheet's rules and declarations as CSS Syntax Level 3 does,
// nesting included, and tells a visitor what it finds as it reads, with the
// standard's recovery from errors. Only the tokens of one prelude or one
// declaration value are held at a time, in buffers reused for the next, so
// that memory stays near the size of the sheet however the sheet is nested,
// and the text is read once, in time linear in its size.
//
// Where the standard would try a declaration and then read the same tokens
// again as a rule, the parser decides at the first token that tells them
// apart. A declaration whose value holds a {} block (other than a custom
// property's) is read as the rule the standard makes of it when the
// declaration is turned down, and no property takes such a value.
//
// Where Chromium, which decides the colours a page shows, reads otherwise
// than the standard, the parser reads as Chromium does: the block of a rule
// answered with BlockContent::Rules is a list of rules in which ";" does not
// end a prelude, and a style attribute is a list of declarations without
// nested rules.
class StyleSheetParser {
public:
    explicit StyleSheetParser(std::string_view text, ParserLimits limits = {});

    StyleSheetParser(const StyleSheetParser&) = delete;
    StyleSheetParser& operator=(const StyleSheetParser&) = delete;

    // A whole style sheet.
    void ParseStyleSheet(StyleSheetVisitor& visitor);

    // A list of declarations, as browsers read a style attribute: without
    // nested rules, everything up to a ";" being one declaration.
    void ParseDeclarationList(StyleSheetVisitor& visitor);

    // The whole text as one list of component values, balanced as a prelude
    // is: what a media attribute or a value made by var() substitution
    // holds. Empty when the text holds more tokens than the limit. The
    // tokens last as long as the parser.
    ComponentValues ParseComponentValueList();

    // How far the text has been read, in bytes: just past the last token
    // taken, the "}" or ";" that ended a rule when the visitor is told of it.
    std::size_t Offset() const { return offset_; }

private:
    enum class Reading : std::uint8_t { RuleList, BlockContents, DeclarationList };
    struct OpenBlock {
        Reading reading;
        bool told;       // the visitor was told of its rule and waits for its end
        bool afterRule;  // declarations next start a group of their own
    };
    struct OpenBracket {
        TokenType closing;
        bool held;
    };

    // The next token, read into next_ where the tokenizer writes it, so that
    // it is not copied on its way; valid until the next one is read.
    const Token& Peek();
    const Token& Take();
    void Discard() { Take(); }

    bool StepAtTopLevel();
    bool StepInBlock();
    void StepInRuleList();
    void StepInDeclarationList();
    void CloseBlock();
    void ConsumeAtRule(bool nested);
    void ConsumeQualifiedRule(bool nested, bool stopAtSemicolon);
    void ConsumeDeclarationOrRule();
    void ConsumeListedDeclaration();
    void FinishDeclaration(std::size_t valueStart, bool custom);
    void ConsumeBadDeclarationRemnants(bool nested);
    void EnterBlock(BlockContent content);
    void SkipBlock();
    bool TooDeep() const { return blocks_.size() >= limits_.maxDepth; }
    void NoteRuleInBlock();

    void StartHolding();
    // One component value: a token, or a whole block or function up to its
    // closing token; held when hold is true, else passed over.
    void ConsumeComponentValue(bool hold);
    void Track(const Token& token, bool hold);
    void CloseBracketsAtEnd(std::size_t depth);
    bool LooksLikeCustomProperty() const;
    ComponentValues Held(std::size_t start, std::size_t end) const;
    std::string_view LowerCased(std::string_view name);

    std::string_view text_;
    ParserLimits limits_;
    Tokenizer tokenizer_;
    Token next_;
    bool peeked_ = false;
    std::size_t offset_ = 0;
    StyleSheetVisitor* visitor_ = nullptr;
    std::vector<OpenBlock> blocks_;
    std::vector<Token> held_;
    // Whether held_ lost tokens over the limit, which drops what it holds.
    bool overflowed_ = false;
    std::vector<OpenBracket> brackets_;
    // Where in held_ each held opening token of brackets_ stands.
    std::vector<std::uint32_t> heldOpenings_;
    std::string name_;
};

}  // namespace tavelin::css
