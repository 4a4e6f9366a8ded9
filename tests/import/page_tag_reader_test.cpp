#include "import/page_reading.h"
#include "import/page_tag_reader.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tavelin {
namespace {

// Expected values in category order (bgcolor, text, link, alink, vlink);
// nullptr where the page sets nothing.
using Expected = std::array<const char*, CategoryCount>;

constexpr Expected none = {};

// The page read whole, and read in pieces of one, two and three characters,
// which split every name, value, comment opening and end tag somewhere.
std::vector<PageColourTexts> ReadWholeAndInPieces(const QString& page)
{
    std::vector<PageColourTexts> readings = {ReadBodyColours(page)};
    for (const qsizetype pieceSize : {1, 2, 3}) {
        PageTagReader reader;
        for (qsizetype at = 0; at < page.size(); at += pieceSize)
            reader.Read(QStringView(page).sliced(at, std::min(pieceSize, page.size() - at)));
        readings.push_back(reader.Values());
    }
    return readings;
}

void ExpectRead(std::initializer_list<std::pair<const char*, Expected>> cases)
{
    for (const auto& [html, expected] : cases) {
        PageColourTexts wanted;
        for (int category = 0; category < CategoryCount; ++category) {
            if (expected[category])
                wanted[category] = QString::fromUtf8(expected[category]);
        }
        for (const PageColourTexts& values : ReadWholeAndInPieces(QString::fromUtf8(html)))
            EXPECT_EQ(values, wanted) << html;
    }
}

TEST(ReadBodyColours, AttributeNamesAreWholeAndInAnyCase)
{
    ExpectRead({
        {"<BODY LINK=\"#0000FF\" VLINK=\"#800080\" ALINK=\"#FF0000\">",
         {nullptr, nullptr, "#0000FF", "#FF0000", "#800080"}},
        {"<Body bgColor=White>", {"White"}},
        {"<body alink=red xlink=blue textcolor=green>", {nullptr, nullptr, nullptr, "red"}},
        {"<body =text text=x>", {nullptr, "x"}},
        {"<body text\"=x bgcolor'=y>", none},
    });
}

TEST(ReadBodyColours, OnlyBodyStartTagsCount)
{
    ExpectRead({
        {"<table><tbody bgcolor=#ff0000>", none},
        {"</body bgcolor=red>", none},
        {"<bodyx bgcolor=red><body/ text=blue>", {nullptr, "blue"}},
        {"<p title=\"<body bgcolor=red>\" class='<body text=red>'>", none},
        {"< body bgcolor=red>a < b<body text=blue>", {nullptr, "blue"}},
        {"<?xml version=\"1.0\"?><!DOCTYPE html><body text=blue>", {nullptr, "blue"}},
        {"<!DOCTYPE html \"<body bgcolor=red>\"><body text=blue>", {nullptr, "blue"}},
        {"<![CDATA[<body bgcolor=red>]]><body text=blue>", {nullptr, "blue"}},
        {"</ body bgcolor=red><body text=blue>", {nullptr, "blue"}},
        {"</><body text=blue>", {nullptr, "blue"}},
    });
}

TEST(ReadBodyColours, CommentsHideWhatTheyHold)
{
    ExpectRead({
        {"<!-- <body bgcolor=red> --><body text=blue>", {nullptr, "blue"}},
        {"<!-- -- > <body bgcolor=red> --!><body text=blue>", {nullptr, "blue"}},
        {"<!--><body text=blue>", {nullptr, "blue"}},
        {"<!---><body text=blue>", {nullptr, "blue"}},
        {"<!----><body text=blue>", {nullptr, "blue"}},
        {"<!--!><body bgcolor=red>-->", none},
        {"<!-- <body bgcolor=red>", none},
        {"<!<body bgcolor=red><body text=blue>", {nullptr, "blue"}},
    });
}

TEST(ReadBodyColours, TextOfRawTextAndScriptElementsIsNoMarkup)
{
    for (const char* element : {"style", "title", "textarea", "xmp", "noframes", "noembed", "iframe", "script"}) {
        const QByteArray name(element);
        const QByteArray html = "<" + name.toUpper() + " a='>'><body bgcolor=red></" + name + "x><body bgcolor=red>"
            + "</" + name + " title=\">\"><body text=blue>";
        ExpectRead({{html.constData(), {nullptr, "blue"}}});
    }
    ExpectRead({
        {"<plaintext></plaintext><body bgcolor=red>", none},
        {"<noscript><body bgcolor=red></noscript>", {"red"}},
        {"<style/><body bgcolor=red></style><body text=blue>", {nullptr, "blue"}},
        {"<style></style", none},
        {"<script>document.write(\"<body bgcolor=red>\")</script><body text=blue>", {nullptr, "blue"}},
        {"<script><!--</script><body bgcolor=red>", {"red"}},
        {"<script><!--<script></script><body bgcolor=red></script>--></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!--<script>--><body bgcolor=red></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!--<scripts></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!-- - -> <script>--!></script><body bgcolor=red></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!-- <script> </SCRIPT> </script><body text=blue>", {nullptr, "blue"}},
        {"<script><!--><body bgcolor=red></script><body text=blue>", {nullptr, "blue"}},
    });
}

TEST(ReadBodyColours, ValuesQuotedOrNotWithBlanksAroundTheEqualsSign)
{
    ExpectRead({
        {"<body text = \"#000000\">", {nullptr, "#000000"}},
        {"<body\tbgcolor\n=\r\n'#fff'\ttext=black\r\nlink\f=\fblue>", {"#fff", "black", "blue"}},
        {"<body onload='if(a>b)f()' bgcolor=\"#000 000\">", {"#000 000"}},
        {"<body bgcolor=#fff>", {"#fff"}},
        {"<body bgcolor=#fff/>", {"#fff/"}},
        {"<body bgcolor=a\"b'c=d`e<f>", {"a\"b'c=d`e<f"}},
        {"<body bgcolor='red'text=blue>", {"red", "blue"}},
        {"<body bgcolor=\"#aabbcc\",text=\"#112233\">", {"#aabbcc"}},
        {"<body bgcolor=\"\" text link=>", {"", "", ""}},
        {"<body bgcolor=\"line\r\nend\">", {"line\nend"}},
        {"<body/bgcolor=red/text=blue>", {"red/text=blue"}},
        {"<body bgcolor=\"&#35;abc\" text='&amp;x&quot;' link=&lt;&#x3E;>", {"#abc", "&x\"", "<>"}},
    });
}

TEST(ReadBodyColours, FirstValueOfEachAttributeCounts)
{
    ExpectRead({
        {"<body bgcolor=red BGCOLOR=blue>", {"red"}},
        {"<body bgcolor=red><body bgcolor=blue text=green>", {"red", "green"}},
        {"<p>text first<body bgcolor=red>", {"red"}},
        {"<body bgcolor=\"\"><body bgcolor=red>", {""}},
        {"</body></html><body text=blue>", {nullptr, "blue"}},
    });
}

TEST(ReadBodyColours, TagCutOffByTheEndCountsForNothing)
{
    ExpectRead({
        {"<body bgcolor=red", none},
        {"<body bgcolor=\"red>", none},
        {"<body bgcolor=", none},
        {"<body bgcolor", none},
        {"<body", none},
        {"<body/", none},
        {"<body bgcolor=red><body text=blue", {"red"}},
        {"", none},
        {"<", none},
        {"</", none},
    });
}

// Pages strung together from pieces of markup at random read the same in
// pieces of random sizes as whole, wherever the pieces split them.
TEST(PageTagReader, PiecesOfAnySizeReadLikeTheWholePage)
{
    const QStringList parts = {
        "<body ",  "<BODY\n",   "</body>", " bgcolor=", " TEXT = ",   " link='",     " alink=\"",   " vlink",
        " x=",     "#fff",      "red",     "'",         "\"",         ">",           "/>",          " ",
        "\r\n",    "&amp;",     "&#35;",   "&lt",       "<!--",       "-->",         "--!>",        "<!-->",
        "-",       "<!",        "<?x",     "</p>",      "<p title='", "<script>",    "</script>",   "<!--<script>",
        "<style>", "</style >", "<title>", "</title>",  "<textarea>", "</textarea>", "<plaintext>", "<",
        "\0",      "\u0130"};
    std::mt19937 random(8);
    for (int page = 0; page < 20000; ++page) {
        QString html;
        const int length = std::uniform_int_distribution(1, 25)(random);
        for (int i = 0; i < length; ++i)
            html += parts[std::uniform_int_distribution<qsizetype>(0, parts.size() - 1)(random)];
        PageTagReader reader;
        for (qsizetype at = 0; at < html.size();) {
            const qsizetype size = std::uniform_int_distribution<qsizetype>(1, 8)(random);
            reader.Read(QStringView(html).sliced(at, std::min(size, html.size() - at)));
            at += size;
        }
        ASSERT_EQ(reader.Values(), ReadBodyColours(html)) << html.toStdString();
    }
}

TEST(ReadBodyColoursOfHtmlFile, LongValuesAreReadWhole)
{
    const QByteArray longValue(100000, 'a');
    const QByteArray closed = "<p title='" + longValue + "'><body text='" + longValue + "&amp;' link=red>";
    const PageColourTexts values = ReadBodyColoursOfHtmlFile(closed);
    EXPECT_EQ(values[1], QString::fromLatin1(longValue + "&"));
    EXPECT_EQ(values[2], "red");

    PageTagReader reader(10);
    reader.Read(QString::fromLatin1(closed));
    EXPECT_TRUE(reader.Incomplete());
    EXPECT_EQ(reader.Values()[1], std::nullopt);
    EXPECT_EQ(reader.Values()[2], "red");

    const PageColourTexts cutOff = ReadBodyColoursOfHtmlFile("<body link=red><body text=" + longValue);
    EXPECT_EQ(cutOff, (PageColourTexts{std::nullopt, std::nullopt, "red", std::nullopt, std::nullopt}));
}

TEST(ReadBodyColoursOfHtmlFile, PageThatTurnsOutNotToBeUtf8IsReadAgain)
{
    const QByteArray page = "<body text=\"\xE8\x89\xB2\">" + QByteArray(200000, 'a') + "<body bgcolor=\x90\x46>";
    EXPECT_EQ(ReadBodyColoursOfHtmlFile(page),
              (PageColourTexts{"色", "濶ｲ", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(ReadBodyColoursOfHtmlFile, PlaintextEndsTheReading)
{
    PageTagReader reader;
    reader.Read(u"<body text=red><plaintext>");
    EXPECT_TRUE(reader.AtTextToTheEnd());
    reader.Read(u"<body bgcolor=blue>");
    EXPECT_EQ(reader.Values(), (PageColourTexts{std::nullopt, "red", std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace tavelin
