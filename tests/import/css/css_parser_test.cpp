#include "import/css/css_parser.h"
#include "tests/import/css/recording_visitor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavelin::css {
namespace {

struct SheetCase {
    const char* sheet;
    const char* events;
};

void PrintTo(const SheetCase& sheetCase, std::ostream* out)
{
    *out << testing::PrintToString(std::string(sheetCase.sheet));
}

class ParseSheet : public testing::TestWithParam<SheetCase> { };

TEST_P(ParseSheet, TellsTheRulesAndDeclarationsOfTheStandard)
{
    EXPECT_EQ(ParseToEvents(GetParam().sheet), GetParam().events);
}

const SheetCase declarationCases[] = {
    {"a{color:red}", "[a]{ color=[red] }"},
    {"a { color : red ; }", "[a ]{ color=[red] }"},
    {"A{COLOR:Red;Background-Color:X}", "[A]{ color=[Red] background-color=[X] }"},
    {"a{--Main-Colour: Red ;--x:}", "[a]{ --Main-Colour=[Red] --x=[] }"},
    {"a{--x: {a:b} c; --y:[;]{}}", "[a]{ --x=[{a:b} c] --y=[[;]{}] }"},
    {"a{color:red!important}", "[a]{ color=[red]! }"},
    {"a{color: red ! IMPORTANT ;}", "[a]{ color=[red]! }"},
    {"a{color:!important}", "[a]{ color=[]! }"},
    {"a{--x: 1 !important}", "[a]{ --x=[1]! }"},
    {"a{color:red !important x}", "[a]{ color=[red !important x] }"},
    {"a{color:red !imp}", "[a]{ color=[red !imp] }"},
    {"a{color:red!!important}", "[a]{ color=[red!]! }"},
    {"a{color:red important}", "[a]{ color=[red important] }"},
    {"a{color red; width:1}", "[a]{ width=[1] }"},
    {"a{color;width:1}", "[a]{ width=[1] }"},
    {"a{1px:red; color:blue}", "[a]{ color=[blue] }"},
    {"a{:red; color:blue}", "[a]{ color=[blue] }"},
    {"a{color:red;;; width:1}", "[a]{ color=[red] width=[1] }"},
    {"a{color:rgb(1,2", "[a]{ color=[rgb(1,2)] }"},
    {"a{x:(}) ;y:[}]}", "[a]{ x=[(})] y=[[}]] }"},
    {"a{x:(] ; y:1}", "[a]{ x=[(] ; y:1})] }"},
    {"a{x:f(g([)}", "[a]{ x=[f(g([)}]))] }"},
    {"a{x:url( b ) \"s\" 1e3}", "[a]{ x=[url( b ) \"s\" 1e3] }"},
};
INSTANTIATE_TEST_SUITE_P(Declarations, ParseSheet, testing::ValuesIn(declarationCases));

// Rules: at-rules with and without blocks, the end of the text, and what a
// stray token at the top level does.
const SheetCase ruleCases[] = {
    {"", ""},
    {"a{}b{}", "[a]{ } [b]{ }"},
    {"a{", "[a]{ }"},
    {"a", ""},
    {"a;b{}", "[a;b]{ }"},
    {"a{} } b{c:d}", "[a]{ } [} b]{ c=[d] }"},
    {"<!-- a{} --> b{}", "[a]{ } [b]{ }"},
    {"a <!-- {}", "[a <!-- ]{ }"},
    {"@charset \"utf-8\"; a{}", "@charset[ \"utf-8\"]; [a]{ }"},
    {"@import url(x.css) screen;", "@import[ url(x.css) screen];"},
    {"@MeDiA screen{a{color:red}}", "@media[ screen]{ [a]{ color=[red] } }"},
    {"@foo } bar; a{}", "@foo[ } bar]; [a]{ }"},
    {"@foo bar", "@foo[ bar];"},
    {"@foo (;{) {}", "@foo[ (;{) {}})];"},
    {"@skip{a{b:c}} d{}", "@skip[]- [d]{ }"},
    {"skip{x:1; a{y:2}} b{z:3}", "[skip]- [b]{ z=[3] }"},
    // A list of rules takes no declarations, nor ends a prelude at ";".
    {"@rules{color:red; a{color:blue} b:hover{}}", "@rules[]{ [color:red; a]{ color=[blue] } [b:hover]{ } }"},
    {"@rules{ ; a{} b{} c:d}", "@rules[]{ [; a]{ } [b]{ } }"},
    {"@rules{@foo;a{}@bar}", "@rules[]{ @foo[]; [a]{ } @bar[]; }"},
    {"@rules{<!-- a{} -->}", "@rules[]{ [<!-- a]{ } }"},
    {"--x: {a:b} c{d:e}", "[c]{ d=[e] }"},
    {"--x {a:b}", "[--x ]{ a=[b] }"},
};
INSTANTIATE_TEST_SUITE_P(Rules, ParseSheet, testing::ValuesIn(ruleCases));

// Nesting: rules and at-rules inside style rules, what can and cannot be a
// declaration, and the groups of declarations that follow a nested rule.
const SheetCase nestingCases[] = {
    {"a{color:red; &:hover{color:blue} color:green}", "[a]{ color=[red] [&:hover]{ color=[blue] } & color=[green] }"},
    {"a{b:hover{c:d}}", "[a]{ [b:hover]{ c=[d] } }"},
    {"a{b :hover{}}", "[a]{ [b :hover]{ } }"},
    {"a{b:c d{} e:f}", "[a]{ [b:c d]{ } & e=[f] }"},
    {"a{b: {c:d} e; f:g}", "[a]{ [b: ]{ c=[d] } & f=[g] }"},
    {"a{.b{} c:d; e:f; .g{} h:i}", "[a]{ [.b]{ } & c=[d] e=[f] [.g]{ } & h=[i] }"},
    {"a{x:1; @media y{z:2} w:3}", "[a]{ x=[1] @media[ y]{ z=[2] } & w=[3] }"},
    {"a{x:1; @foo; w:3}", "[a]{ x=[1] @foo[]; & w=[3] }"},
    {"a{@foo bar}", "[a]{ @foo[ bar]; }"},
    {"a{x:1; skip{} y:2}", "[a]{ x=[1] [skip]- & y=[2] }"},
    {"a{x:1; --y: {} z:2}", "[a]{ x=[1] --y=[{} z:2] }"},
    {"a{b{c{d:1}}}", "[a]{ [b]{ [c]{ d=[1] } } }"},
    {"a{b{c:1", "[a]{ [b]{ c=[1] } }"},
    {"a{ <!-- b{} --> ; c:d}", "[a]{ [<!-- b]{ } & c=[d] }"},
    {"a{1px{} c:d}", "[a]{ [1px]{ } & c=[d] }"},
};
INSTANTIATE_TEST_SUITE_P(Nesting, ParseSheet, testing::ValuesIn(nestingCases));

TEST(StyleSheetParser, PassesOverBlocksDeeperThanItsLimit)
{
    EXPECT_EQ(ParseToEvents("a{b{c{d:1} e:2} f:3} g{}", {.maxDepth = 2}), "[a]{ [b]{ & e=[2] } & f=[3] } [g]{ }");
    EXPECT_EQ(ParseToEvents("@m{@m{@m{}} x:1}", {.maxDepth = 2}), "@m[]{ @m[]{ } & x=[1] }");
}

TEST(StyleSheetParser, ReadsAnyDepthOfNestingWithoutRecursion)
{
    std::string rules;
    for (int i = 0; i < 100000; ++i)
        rules += "a{";
    const std::string events = ParseToEvents(rules + "x:1");
    EXPECT_EQ(std::count(events.begin(), events.end(), '}'), 256);
    EXPECT_EQ(events.find("x="), std::string::npos);
    // Brackets in a value are not blocks of rules: any number of them is
    // read, and a value of too many tokens dropped.
    EXPECT_EQ(ParseToEvents("a{x:" + std::string(1000000, '(') + "} b{}"), "[a]{ }");
    EXPECT_EQ(ParseToEvents("a{x:" + std::string(10000, '[') + "}"),
              "[a]{ x=[" + std::string(10000, '[') + "}" + std::string(10000, ']') + "] }");
}

TEST(StyleSheetParser, DropsPreludesAndValuesOfTooManyTokens)
{
    EXPECT_EQ(ParseToEvents("a,b,c,d,e,f{x:1} g{y:1 2 3 4 5 6 7 8 9;z:3} h{z:1}", {.maxHeldTokens = 8}),
              "[g]{ z=[3] } [h]{ z=[1] }");
}

TEST(StyleSheetParser, ReadsAStyleAttributeAsDeclarationsUpToEachSemicolon)
{
    StyleSheetParser parser("color: red; a{b:c} d: e } f: g; h: {i} j;} ; K:l !important; @m x}; --n:{o}");
    RecordingVisitor visitor;
    parser.ParseDeclarationList(visitor);
    EXPECT_EQ(visitor.events, "color=[red] h=[{i} j] k=[l]! @m[ x}]; --n=[{o}]");
}

TEST(StyleSheetParser, ReadsATextAsOneBalancedListOfComponentValues)
{
    StyleSheetParser parser("screen and (min-width: 40em), print; }{ [a");
    const ComponentValues values = parser.ParseComponentValueList();
    EXPECT_TRUE(IsBalanced(values));
    EXPECT_EQ(Render(values), "screen and (min-width: 40em), print; }{ [a]}");
    StyleSheetParser tooLong("a b c d e", {.maxHeldTokens = 8});
    EXPECT_TRUE(tooLong.ParseComponentValueList().empty());
}

// The parser's offset, asked when a rule is told, lies just past the token
// that ended it: where a sheet can be cut between two rules.
class OffsetVisitor : public RecordingVisitor {
public:
    explicit OffsetVisitor(const StyleSheetParser& parser) : parser_(parser) { }
    BlockContent AtRule(std::string_view name, ComponentValues prelude, bool hasBlock) override
    {
        RecordingVisitor::AtRule(name, prelude, hasBlock);
        Write(std::to_string(parser_.Offset()));
        return BlockContent::Declarations;
    }
    void EndBlock() override
    {
        RecordingVisitor::EndBlock();
        Write(std::to_string(parser_.Offset()));
    }

private:
    const StyleSheetParser& parser_;
};

TEST(StyleSheetParser, TellsHowFarItHasRead)
{
    StyleSheetParser parser("@a; b{c:d} @e{}");
    OffsetVisitor visitor(parser);
    parser.ParseStyleSheet(visitor);
    EXPECT_EQ(visitor.events, "@a[]; 3 [b]{ c=[d] } 10 @e[]{ 14 } 15");
}

}  // namespace
}  // namespace tavelin::css
