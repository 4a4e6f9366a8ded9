#include "core/colour_text.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

struct ColourTextCase {
    const char* text;
    Channels channels;
};

void ExpectReadAs(const ColourTable& table, std::initializer_list<ColourTextCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(ReadColourText(QString::fromUtf8(c.text), table), c.channels) << c.text;
}

TEST(ReadColourText, QuotationMarksAndBlanks)
{
    ExpectReadAs(ColourTable(),
                 {
                     {"#FF8000", {255, 128, 0}},
                     {"#ff8000", {255, 128, 0}},
                     {"'#FF8000'", {255, 128, 0}},
                     {"\"#FF8000\"", {255, 128, 0}},
                     {"#FF8000'", {255, 128, 0}},
                     {"\"#FF8000", {255, 128, 0}},
                     {"'#FF8000\"", {255, 128, 0}},
                     {"\"#FF8000'", {255, 128, 0}},
                     {"#FF8000''", {255, 128, 0}},
                     {"  #FF8000  ", {255, 128, 0}},
                     {"' #FF8000 '", {255, 128, 0}},
                     {" \"#FF8000\" ", {255, 128, 0}},
                     {"\" '#FF8000' \"", {0, 248, 0}},
                     {"'", {0, 0, 0}},
                     {"''", {0, 0, 0}},
                 });
}

TEST(ReadColourText, EmptyOrAllBlankTextGivesNoColour)
{
    for (const char* text : {"", " ", "    "})
        EXPECT_EQ(ReadColourText(QString::fromUtf8(text), ColourTable()), std::nullopt) << '"' << text << '"';
}

TEST(ReadColourText, ShortLongAndInvalidHex)
{
    ExpectReadAs(ColourTable(),
                 {
                     {"#FFF", {255, 255, 255}},
                     {"#abc", {170, 187, 204}},
                     {"#abg", {171, 0, 0}},
                     {"#FF80", {255, 128, 0}},
                     {"#", {0, 0, 0}},
                     {"#FF800012", {255, 128, 0}},
                     {"#1G2H3I", {1, 2, 3}},
                     {"#G0FF00", {0, 255, 0}},
                     {"#F F8\t0", {15, 248, 0}},
                     {"#-1+1 1", {0, 0, 0}},
                     {"#ＦＦ8000", {0, 128, 0}},
                     {"FF8000", {255, 128, 0}},
                     {"ff8000", {255, 128, 0}},
                     {"ff80zz", {248, 0, 0}},
                     {"FF80001", {248, 0, 1}},
                     {"FFF", {255, 0, 0}},
                 });
}

TEST(ReadColourText, NamesThroughTheTableThenCss)
{
    ColourTable table;
    table.Append({"#008000", "green", " #FF8000 ", "  orange  ", "#0000FF", "", "#FFFFFF", "Navy", "#000001", "FF8000",
                  "#abc", "short"});
    ExpectReadAs(table,
                 {
                     {"green", {0, 128, 0}},
                     {"'green'", {0, 128, 0}},
                     {" green ", {0, 128, 0}},
                     {"GREEN", {0, 128, 0}},
                     {"orange", {255, 128, 0}},
                     {"navy", {255, 255, 255}},
                     {"NAVY", {255, 255, 255}},
                     {"teal", {0, 128, 128}},
                     {"RebeccaPurple", {102, 51, 153}},
                     {"FF8000", {0, 0, 1}},
                     {"short", {170, 187, 204}},
                     {"'", {0, 0, 255}},
                     {"\"\"", {0, 0, 255}},
                 });
    ExpectReadAs(ColourTable(),
                 {
                     {"white", {255, 255, 255}},
                     {"Navy", {0, 0, 128}},
                     {"navy blue", {10, 0, 11}},
                 });
}

TEST(ExtractHexDigits, AtMostSixCharactersAfterTheFirst)
{
    ColourTable table;
    table.Append({"#008000", "green", "#12", "short"});
    const struct {
        const char* text;
        const char* digits;
    } cases[] = {
        {"#FF800012", "FF8000"}, {" #FF80 ", "FF80"},  {"#", ""},     {"", ""},  {"green", "008000"},
        {"short", "12"},         {"teal", "008080"},   {"tea", "ea"}, {"x", ""}, {"#fa0", "ffaa00"},
        {"fa0", "a0"},           {"abcdef", "abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractHexDigits(QString::fromUtf8(c.text), table), c.digits) << c.text;
}

TEST(WithAsciiForms, FullWidthFormsAndIdeographicSpace)
{
    EXPECT_EQ(WithAsciiForms(u"＃ＦＦ８０００"), "#FF8000");
    EXPECT_EQ(WithAsciiForms(u"\u3000＂ｎａｖｙ＂\u3000"), " \"navy\" ");
    EXPECT_EQ(WithAsciiForms(u"！～\uFF00\uFF5F色#"), QStringLiteral("!~\uFF00\uFF5F色#"));
}

TEST(ReadPageColour, TableNamesFirstThenTheLegacyRules)
{
    ColourTable table;
    table.Append({"#123456", "navy", "#abc", "short", "#654321", "#fff"});
    const struct {
        const char* value;
        std::optional<Channels> channels;
    } cases[] = {
        {"navy", Channels{18, 52, 86}},    {" NAVY\n", Channels{18, 52, 86}}, {"short", Channels{170, 187, 204}},
        {"#fff", Channels{255, 255, 255}},  // a value beginning with "#" is never looked up
        {"teal", Channels{0, 128, 128}},   {"'navy'", Channels{0, 160, 0}},   {"", std::nullopt},
        {"transparent", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadPageColour(QString::fromUtf8(c.value), table), c.channels) << c.value;
}

}  // namespace
}  // namespace tavelin
