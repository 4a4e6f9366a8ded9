#include "core/colour_document.h"
#include "core/user_text_file.h"
#include "import/page_reading.h"

#include "tests/support/recording_view.h"
#include "tests/support/whole_page_text.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

using Colour = std::array<double, ChannelCount>;

constexpr Colour unchanged = {7, 7, 7};

class ImportBodyColoursTest : public ::testing::Test {
protected:
    ImportBodyColoursTest() { doc.pageColours.fill(unchanged); }

    // The decoded text of a fixture, whose colours are imported.
    QString Import(const char* fixture)
    {
        const std::optional<QByteArray> page = ReadUserFile(QStringLiteral(TAVELIN_IMPORT_FIXTURES "/") + fixture);
        if (!page) {
            ADD_FAILURE() << "cannot read " << fixture;
            return {};
        }
        doc.ImportBodyColours(ReadBodyColoursOfHtmlFile(*page));
        return WholePageText(*page);
    }

    RecordingView view;
    ColourDocument doc{view, QString()};
};

// One page per encoding that Japanese pages were written in; each declares
// it, and the Japanese text before the body tag must be decoded before the
// tag is read.
TEST_F(ImportBodyColoursTest, PagesInEachJapaneseEncoding)
{
    const struct {
        const char* fixture;
        const char* text;
        PageColours colours;
    } cases[] = {
        {"utf8.html",
         "<title>色見本の表</title>",
         {{{255, 255, 255}, {0, 0, 128}, {255, 255, 255}, unchanged, unchanged}}},
        {"shift_jis.html",
         "<title>色見本の表</title>",
         {{{255, 255, 204}, {0, 0, 128}, {0, 0, 255}, {255, 0, 0}, {128, 0, 128}}}},
        {"euc_jp.html", "<p>日本語のページ</p>", {{{204, 255, 204}, {255, 255, 255}, unchanged, unchanged, unchanged}}},
        {"iso_2022_jp.html",
         "\n趣味の部屋へようこそ\n",
         {{{255, 255, 204}, {0, 0, 128}, {0, 0, 255}, unchanged, unchanged}}},
    };
    for (const auto& c : cases) {
        doc.pageColours.fill(unchanged);
        EXPECT_TRUE(Import(c.fixture).contains(QString::fromUtf8(c.text))) << c.fixture;
        EXPECT_EQ(doc.pageColours, c.colours) << c.fixture;
    }
}

TEST_F(ImportBodyColoursTest, LastCharacterOfAShiftJisPageIsKept)
{
    EXPECT_TRUE(Import("shift_jis.html").endsWith(u"</HTML>\r\nﾙ"));
}

TEST_F(ImportBodyColoursTest, BinaryFileIsReadToItsEnd)
{
    Import("binary.bin");
    EXPECT_EQ(doc.pageColours[0], (Colour{171, 205, 239}));
}

TEST_F(ImportBodyColoursTest, ColoursThePageDoesNotSetStayAndTheViewIsRedrawnOnce)
{
    doc.currentCategory = 3;
    Import("worked_example.html");
    const PageColours expected = {{{255, 255, 204}, {0, 0, 128}, {0, 0, 255}, unchanged, {128, 0, 128}}};
    EXPECT_EQ(doc.pageColours, expected);
    EXPECT_EQ(view.calls, (std::vector<QString>{"sampleColour", "tag"}));
    EXPECT_EQ(view.sampleColour, (Rgb{7, 7, 7}));
}

TEST_F(ImportBodyColoursTest, PageValuesReadAsABrowserReadsThem)
{
    const struct {
        const char* html;
        Colour colour;
    } cases[] = {
        {"<body bgcolor=#fff>", {255, 255, 255}},
        {"<body bgcolor=FFFFFF>", {255, 255, 255}},
        {"<body bgcolor=Navy>", {0, 0, 128}},
        {"<body bgcolor=\"\xE2\x80\x9D#00FF00\xE2\x80\x9D\">", {0, 255, 0}},
        {"<body bgcolor=chucknorris>", {192, 0, 0}},
        {"<body bgcolor=#FF800012>", {255, 0, 18}},
        {"<body bgcolor=\" \">", {0, 0, 0}},
        {"<body bgcolor=\"\">", unchanged},
        {"<body bgcolor=Transparent>", unchanged},
        {"<body bgcolor>", unchanged},
        {"<body bgcolor='&#35;abc'>", {170, 187, 204}},
    };
    for (const auto& c : cases) {
        doc.pageColours[0] = unchanged;
        doc.ImportBodyColours(ReadBodyColoursOfHtmlFile(c.html));
        EXPECT_EQ(doc.pageColours[0], c.colour) << c.html;
    }
}

}  // namespace
}  // namespace tavelin
