#include "import/page_reading.h"
#include "import/page_tag_reader.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

// The sources of a page read whole, and read in pieces of one and of seven
// characters, which split every end tag and doctype somewhere; all three
// must agree, and the whole reading is given.
PageStyleSources SourcesOf(const QString& page)
{
    std::vector<PageStyleSources> readings;
    for (const qsizetype pieceSize : {page.size() + 1, qsizetype(1), qsizetype(2), qsizetype(7)}) {
        PageTagReader reader;
        for (qsizetype at = 0; at < page.size(); at += pieceSize)
            reader.Read(QStringView(page).sliced(at, std::min(pieceSize, page.size() - at)));
        readings.push_back(reader.Collector().TakeSources());
    }
    for (const PageStyleSources& reading : readings) {
        EXPECT_EQ(reading.htmlAttributes, readings[0].htmlAttributes) << page.toStdString();
        EXPECT_EQ(reading.bodyAttributes, readings[0].bodyAttributes) << page.toStdString();
        EXPECT_EQ(reading.sheets.size(), readings[0].sheets.size()) << page.toStdString();
        for (std::size_t i = 0; i < std::min(reading.sheets.size(), readings[0].sheets.size()); ++i)
            EXPECT_EQ(reading.sheets[i].text, readings[0].sheets[i].text) << page.toStdString() << " " << i;
        EXPECT_EQ(reading.quirksMode, readings[0].quirksMode) << page.toStdString();
    }
    return readings[0];
}

QStringList SheetTexts(const PageStyleSources& sources)
{
    QStringList texts;
    for (const PageStyleSheet& sheet : sources.sheets)
        texts.append(sheet.kind == PageStyleSheet::Kind::StyleElement
                         ? QString::fromStdString(sheet.text)
                         : QStringLiteral("link ") + AttributeValue(sheet.attributes, u"href").value_or("?"));
    return texts;
}

TEST(PageStyleSources, StyleSheetsInDocumentOrder)
{
    const struct {
        const char* page;
        QStringList sheets;
    } cases[] = {
        {"<style>a{color:red}</style><link rel=stylesheet href=x.css><style media=print>b{}</STYLE >",
         {"a{color:red}", "link x.css", "b{}"}},
        // Markup inside a style element is its text; only its own end tag ends it.
        {"<style>p::after{content:'</p><b>'}</stylesheet></style>", {"p::after{content:'</p><b>'}</stylesheet>"}},
        // A style element the page never closes holds the rest of the page.
        {"<style>a{color:red}\n<p>", {"a{color:red}\n<p>"}},
        // Scripting is off: what noscript holds counts. A template's content
        // is no part of the page, and neither is a style sheet in a comment.
        {"<noscript><style>n{}</style></noscript><template><style>t{}</style><link rel=stylesheet href=t.css>"
         "</template><!-- <style>c{}</style> --><style>after{}</style>",
         {"n{}", "after{}"}},
        {"<body><style>in body{}</style></body>", {"in body{}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetTexts(SourcesOf(QString::fromUtf8(c.page))), c.sheets) << c.page;
}

// A style element's text is kept as the tokenizer reads it, whatever piece
// boundary splits a CR LF or a character beyond the basic plane.
TEST(PageStyleSources, StyleTextIsKeptAsTheTokenizerReadsIt)
{
    const QString page = QStringLiteral("<style>a{}\r\nb{content:'\U0001F600'}\r\f") + QChar(0) + u'\r'
        + QStringLiteral("</style>");
    const PageStyleSources sources = SourcesOf(page);
    ASSERT_EQ(sources.sheets.size(), 1u);
    EXPECT_EQ(sources.sheets[0].text, "a{}\nb{content:'\xF0\x9F\x98\x80'}\n\n\xEF\xBF\xBD\n");
}

TEST(PageStyleSources, RootAndBodyAttributesMergeAsTheBrowserMergesThem)
{
    const PageStyleSources sources = SourcesOf(
        QStringLiteral("<HTML Lang=ja class=dark><body CLASS='home page' style=\"color: red\" data-theme=x "
                       "data-theme=y><html lang=en id=root><body id=main class=other bgcolor=&#35;fff "
                       "DATA-Colour-Scheme=dusk ")
        + QString(300, u'x') + QStringLiteral("=dropped>"));
    const HtmlAttributes html = {{"lang", "ja"}, {"class", "dark"}, {"id", "root"}};
    const HtmlAttributes body = {{"class", "home page"}, {"style", "color: red"}, {"data-theme", "x"},
                                 {"id", "main"},         {"bgcolor", "#fff"},     {"data-colour-scheme", "dusk"}};
    EXPECT_EQ(sources.htmlAttributes, html);
    EXPECT_EQ(sources.bodyAttributes, body);
}

TEST(PageStyleSources, ColourSchemeMetaAndLinkAttributes)
{
    const PageStyleSources sources = SourcesOf(
        QStringLiteral("<meta name=description content=x><meta NAME=Color-Scheme content='dark light'>"
                       "<meta name=color-scheme content=light><link REL='Alternate StyleSheet' "
                       "href=\"a b.css\" title=Big media='screen and (min-width: 40em)' disabled>"));
    EXPECT_EQ(sources.colourSchemeMeta, QStringLiteral("dark light"));
    ASSERT_EQ(sources.sheets.size(), 1u);
    const HtmlAttributes link = {{"rel", "Alternate StyleSheet"},
                                 {"href", "a b.css"},
                                 {"title", "Big"},
                                 {"media", "screen and (min-width: 40em)"},
                                 {"disabled", ""}};
    EXPECT_EQ(sources.sheets[0].attributes, link);
}

TEST(PageStyleSources, TheDoctypeOrItsLackDecidesQuirksMode)
{
    const struct {
        const char* page;
        bool quirks;
    } cases[] = {
        {"<!DOCTYPE html><p>", false},
        {"\n  <!-- a comment --><?xml version='1.0'?>\n<!doctype HTML>", false},
        {"<!DOCTYPEhtml>", false},
        {"<p>no doctype", true},
        {"text <!DOCTYPE html>", true},
        {"", true},
        {"<!DOCTYPE html", true},  // cut off by the end of the page
        {"<!DOCTYPE svg>", true},
        {"<!DOCTYPE>", true},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", true},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         "\"http://www.w3.org/TR/html4/loose.dtd\">",
         false},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'>",
         false},
        {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">", true},
        {"<!DOCTYPE html PUBLIC \"html\">", true},
        {"<!DOCTYPE html SYSTEM \"about:legacy-compat\">", false},
        {"<!DOCTYPE html SYSTEM>", true},
        {"<!DOCTYPE html PUBLIC>", true},
        {"<!DOCTYPE html bogus>", true},
        {"<!DOCTYPE html SYSTEM \"http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd\">", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourcesOf(QString::fromUtf8(c.page)).quirksMode, c.quirks) << c.page;
}

TEST(PageStyleSources, TheFileGivesItsEncodingAndBase)
{
    const QUrl page = QUrl::fromLocalFile("/site/docs/index.html");
    const struct {
        QByteArray file;
        QByteArray encoding;
        QUrl base;
    } cases[] = {
        {"<p>plain", "UTF-8", page},
        {"<meta charset=shift_jis><base href=' ../theme/ '>", "Shift_JIS", QUrl::fromLocalFile("/site/theme/")},
        {"<p>\x90\x46", "Shift_JIS", page},
        {"<base target=_blank><base href=https://example.org/>", "UTF-8", QUrl("https://example.org/")},
    };
    for (const auto& c : cases) {
        const PageReading reading = ReadHtmlFile(c.file, page);
        EXPECT_EQ(reading.styleSources.encoding, c.encoding) << c.file.toStdString();
        EXPECT_EQ(reading.styleSources.baseUrl, c.base) << c.file.toStdString();
    }
}

}  // namespace
}  // namespace tavelin
