#include "import/css/css_tokenizer.h"
#include "tests/import/css/token_dump.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelin::css {
namespace {

std::vector<Token> Tokenize(Tokenizer& tokenizer)
{
    std::vector<Token> tokens;
    for (Token token = tokenizer.Next(); token.type != TokenType::EndOfFile; token = tokenizer.Next())
        tokens.push_back(token);
    return tokens;
}

std::string DumpTokensOf(std::string_view text)
{
    Tokenizer tokenizer(text);
    return DumpTokens(Tokenize(tokenizer));
}

struct TokenCase {
    const char* text;
    const char* tokens;
};

void PrintTo(const TokenCase& tokenCase, std::ostream* out)
{
    *out << '"' << tokenCase.text << '"';
}

class TokenizeText : public testing::TestWithParam<TokenCase> { };

TEST_P(TokenizeText, GivesTheTokensOfTheStandard)
{
    EXPECT_EQ(DumpTokensOf(GetParam().text), GetParam().tokens);
}

// Identifiers: which code points may start and continue one, and escapes in them.
const TokenCase identifierCases[] = {
    {"foo", "ident(foo)"},
    {"-foo", "ident(-foo)"},
    {"--", "ident(--)"},
    {"--0", "ident(--0)"},
    {"-", "delim(-)"},
    {"-0a", "dim(int -0 a)"},
    {"_a1-\xC3\xA9", "ident(_a1-\xC3\xA9)"},
    {"\xE3\x81\x82", "ident(\xE3\x81\x82)"},
    {"\xFF\xFE", "ident(\xFF\xFE)"},
    {"a\\ b", "ident(a b)"},
    {"\\41 B", "ident(AB)"},
    {"\\41  B", "ident(A) ws ident(B)"},
    {"\\000026B", "ident(&B)"},
    {"\\1234567", "ident(\uFFFD\x37)"},
    {"\\0", "ident(\xEF\xBF\xBD)"},
    {"\\D800", "ident(\xEF\xBF\xBD)"},
    {"\\110000", "ident(\xEF\xBF\xBD)"},
    {"\\10FFFF", "ident(\xF4\x8F\xBF\xBF)"},
    {"\\e9\\7FF\\800", "ident(\xC3\xA9\xDF\xBF\xE0\xA0\x80)"},
    {"\\\xE3\x81\x82x", "ident(\xE3\x81\x82x)"},
    {"a\\", "ident(a\xEF\xBF\xBD)"},
    {"\\", "ident(\xEF\xBF\xBD)"},
    {"\\\n", "delim(\\) ws"},
    {"-\\41", "ident(-A)"},
    {"-\\\n", "delim(-) delim(\\) ws"},
    {"\\.5", "ident(.5)"},
    {"a\r\n\f\tb", "ident(a) ws ident(b)"},
};
INSTANTIATE_TEST_SUITE_P(Identifiers, TokenizeText, testing::ValuesIn(identifierCases));

// Function tokens, and url( read as a URL unless a quote follows.
const TokenCase functionAndUrlCases[] = {
    {"rgb(1)", "fn(rgb) int(1) )"},
    {"rgb (", "ident(rgb) ws ("},
    {"url(a.png)", "url(a.png)"},
    {"URL( a.png\t)", "url(a.png)"},
    {"u\\rl(x)", "url(x)"},
    {"url(\\41\\)b)", "url(A)b)"},
    {"url(\"a\")", "fn(url) str(a) )"},
    {"url(   'a' )", "fn(url) ws str(a) ws )"},
    {"url(", "url()"},
    {"url(a  ", "url(a)"},
    {"url()x", "url() ident(x)"},
    {"url( a b) c", "bad-url ws ident(c)"},
    {"url(a\"b) c", "bad-url ws ident(c)"},
    {"url(a'b)", "bad-url"},
    {"url(a(b) c", "bad-url ws ident(c)"},
    {"url(a\x01)", "bad-url"},
    {"url(a\x7F)", "bad-url"},
    {"url(a\\\nb) c", "bad-url ws ident(c)"},
    {"url(a b\\) c) d", "bad-url ws ident(d)"},
    {"url(a b", "bad-url"},
    {"url(\xC3\xA9)", "url(\xC3\xA9)"},
};
INSTANTIATE_TEST_SUITE_P(FunctionsAndUrls, TokenizeText, testing::ValuesIn(functionAndUrlCases));

const TokenCase stringCases[] = {
    {"\"abc\"", "str(abc)"},      {"'a\"b'", "str(a\"b)"},   {"\"ab", "str(ab)"},
    {"\"a\\\"b\"", "str(a\"b)"},  {"\"a\\\nb\"", "str(ab)"}, {"\"a\\\r\nb\"", "str(ab)"},
    {"\"a\\", "str(a)"},          {"'\\41 x'", "str(Ax)"},   {"\"a\nb\"", "bad-string ws ident(b) str()"},
    {"'a\\'\n", "bad-string ws"},
};
INSTANTIATE_TEST_SUITE_P(Strings, TokenizeText, testing::ValuesIn(stringCases));

// Numbers: what starts one, their value and type, and the unit or percent
// sign after them.
const TokenCase numberCases[] = {
    {"12", "int(12)"},
    {"+12", "int(12)"},
    {"-0", "int(-0)"},
    {"1.5", "num(1.5)"},
    {".5", "num(0.5)"},
    {"+.5", "num(0.5)"},
    {"-.5e1", "num(-5)"},
    {"1.", "int(1) delim(.)"},
    {"1.5.5", "num(1.5) num(0.5)"},
    {"+-1", "delim(+) int(-1)"},
    {"+ 1", "delim(+) ws int(1)"},
    {"1e3", "num(1000)"},
    {"1E+3", "num(1000)"},
    {"1e-3", "num(0.001)"},
    {"1e", "dim(int 1 e)"},
    {"1e+", "dim(int 1 e) delim(+)"},
    {"1e-x", "dim(int 1 e-x)"},
    {"1e3px", "dim(num 1000 px)"},
    {"10px", "dim(int 10 px)"},
    {"10-px", "dim(int 10 -px)"},
    {"10--", "dim(int 10 --)"},
    {"10-", "int(10) delim(-)"},
    {"1\\41", "dim(int 1 A)"},
    {"50%", "pct(50)"},
    {"1.5e2%", "pct(150)"},
    {"0.1", "num(0.1)"},
    {"123456789012345678901234567890", "int(1.2345678901234568e+29)"},
    {"0.30000000000000000000000000000000001", "num(0.3)"},
    {"1e999", "num(1.7976931348623157e+308)"},
    {"-1e999", "num(-1.7976931348623157e+308)"},
    {"1e-999", "num(0)"},
    {"-0.0001e-99999999999999999999", "num(-0)"},
    {"0.0000001e315", "num(1e+308)"},
    {"0.0000001e316", "num(1.7976931348623157e+308)"},
    {"100000e-330", "num(0)"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, TokenizeText, testing::ValuesIn(numberCases));

const TokenCase hashAndAtKeywordCases[] = {
    {"#abc", "#id(abc)"},
    {"#123", "#(123)"},
    {"#-a", "#id(-a)"},
    {"#-1", "#(-1)"},
    {"#--", "#id(--)"},
    {"#\\41", "#id(A)"},
    {"#\xC3\xA9", "#id(\xC3\xA9)"},
    {"#", "delim(#)"},
    {"# a", "delim(#) ws ident(a)"},
    {"#\\\n", "delim(#) delim(\\) ws"},
    {"@media", "at(media)"},
    {"@-x", "at(-x)"},
    {"@--", "at(--)"},
    {"@\\41", "at(A)"},
    {"@1", "delim(@) int(1)"},
    {"@-1", "delim(@) int(-1)"},
    {"@", "delim(@)"},
};
INSTANTIATE_TEST_SUITE_P(HashesAndAtKeywords, TokenizeText, testing::ValuesIn(hashAndAtKeywordCases));

const TokenCase punctuationAndCommentCases[] = {
    {"", ""},
    {" \n\t ", "ws"},
    {"a,b:c;d", "ident(a) , ident(b) : ident(c) ; ident(d)"},
    {"([{}])", "( [ { } ] )"},
    {"<!--", "<!--"},
    {"<!-", "delim(<) delim(!) delim(-)"},
    {"-->", "-->"},
    {"<!---->", "<!-- -->"},
    {"a-->", "ident(a--) delim(>)"},
    {"1-->", "dim(int 1 --) delim(>)"},
    {"1 -->", "int(1) ws -->"},
    {"!*>~|^$=", "delim(!) delim(*) delim(>) delim(~) delim(|) delim(^) delim($) delim(=)"},
    {std::string_view("\x01\0", 2).data(), "delim(U+0001)"},
    {"a/* x */b", "ident(a) ident(b)"},
    {"a /**/ /* */b", "ident(a) ws ws ident(b)"},
    {"/* a */* /", "delim(*) ws delim(/)"},
    {"a/* never closed", "ident(a)"},
    {"/*/ a */b", "ident(b)"},
};
INSTANTIATE_TEST_SUITE_P(PunctuationAndComments, TokenizeText, testing::ValuesIn(punctuationAndCommentCases));

TEST(Tokenizer, ReadsANulAsADelimiter)
{
    EXPECT_EQ(DumpTokensOf(std::string_view("a\0b", 3)), "ident(a) delim(U+0000) ident(b)");
}

TEST(Tokenizer, GivesEachTokenAsWrittenAndSkipsOnlyComments)
{
    const std::string_view text = "a/**/ url( x\\29 ) 1e3% \"s\\\n\" #f\\0  -->/*";
    std::string written;
    Tokenizer tokenizer(text);
    for (const Token& token : Tokenize(tokenizer))
        written += std::string(token.source) + "|";
    EXPECT_EQ(written, "a| |url( x\\29 )| |1e3%| |\"s\\\n\"| |#f\\0 | |-->|");
}

TEST(Tokenizer, KeepsResolvedTextWhileItLives)
{
    // Enough escaped identifiers to fill several blocks of kept text, and
    // one longer than a block.
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "\\41 bcdef ";
    text += std::string(40000, 'x') + "\\42";
    Tokenizer tokenizer(text);
    const std::vector<Token> tokens = Tokenize(tokenizer);
    ASSERT_EQ(tokens.size(), 10001u);
    for (std::size_t i = 0; i < 10000; i += 2)
        ASSERT_EQ(tokens[i].text, "Abcdef") << i;
    EXPECT_EQ(tokens.back().text, std::string(40000, 'x') + "B");
}

TEST(Tokenizer, GivesEndOfFileOnEveryCallAfterTheEnd)
{
    Tokenizer tokenizer("a");
    tokenizer.Next();
    EXPECT_EQ(tokenizer.Next().type, TokenType::EndOfFile);
    EXPECT_EQ(tokenizer.Next().type, TokenType::EndOfFile);
    EXPECT_EQ(tokenizer.Offset(), 1u);
}

}  // namespace
}  // namespace tavelin::css
