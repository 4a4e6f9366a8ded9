#include "core/colour_text.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

using Channels = std::array<int, ChannelCount>;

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
    ExpectReadAs(ColourTable(), {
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
        {" \"#FF8000\" ", {0, 248, 0}},
        {"'", {0, 0, 0}},
        {"''", {0, 0, 0}},
    });
}

TEST(ReadColourText, ShortLongAndInvalidHex)
{
    ExpectReadAs(ColourTable(), {
        {"#FFF", {255, 15, 0}},
        {"#FF80", {255, 128, 0}},
        {"#", {0, 0, 0}},
        {"#FF800012", {255, 128, 0}},
        {"#1G2H3I", {1, 2, 3}},
        {"#G0FF00", {0, 255, 0}},
        {"#F F8\t0", {15, 248, 0}},
        {"#-1+1 1", {0, 0, 0}},
        {"#ＦＦ8000", {0, 128, 0}},
        {"FF8000", {248, 0, 0}},
    });
}

TEST(ReadColourText, NamesThroughTheTable)
{
    ColourTable table;
    table.Append({"#008000", "green", " #FF8000 ", "  orange  ", "#0000FF", "", "#FFFFFF"});
    ExpectReadAs(table, {
        {"green", {0, 128, 0}},
        {"'green'", {0, 128, 0}},
        {" green ", {0, 128, 0}},
        {"orange", {255, 128, 0}},
        {"Green", {0, 14, 0}},
        {"FF8000", {248, 0, 0}},
        {"'", {0, 0, 255}},
        {"\"\"", {0, 0, 255}},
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
        {"#FF800012", "FF8000"}, {" #FF80 ", "FF80"}, {"#", ""},      {"", ""},
        {"green", "008000"},     {"short", "12"},     {"teal", "eal"}, {"x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractHexDigits(QString::fromUtf8(c.text), table), c.digits) << c.text;
}

}  // namespace
}  // namespace tavelin
