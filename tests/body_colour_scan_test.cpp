#include "core/body_colour_scan.h"

#include "core/text_fields.h"
#include "core/user_text_file.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

// Appends the fields of a fixture file to buffer and scans the buffer, as
// the import does.
BodyColourValues Import(QString& buffer, const char* fixture)
{
    const auto text = ReadUserTextFile(QStringLiteral(TAVELIN_IMPORT_FIXTURES "/") + fixture);
    if (!text)
        ADD_FAILURE() << "cannot read " << fixture;
    buffer += ReadFields(text.value_or(QString()));
    return ScanBodyColours(buffer);
}

const QString workedExample =
    "<html><body bgcolor='#ffffcc' text='#000080' link='#0000ff' vlink='#800080'>"
    "<p>hello</p></body></html>";

TEST(ImportBodyColours, WorkedExample)
{
    QString buffer;
    const BodyColourValues values = Import(buffer, "worked_example.html");

    ASSERT_EQ(buffer, workedExample);
    ASSERT_EQ(buffer.size(), 102);
    // Positions count from 1: the tag flag is set at 1, cleared at 6, set at 7;
    // "body" stands at 8 and again at 91, and ">" at 76 and 95 close the tags.
    const auto at = [&](qsizetype position, qsizetype length) { return buffer.mid(position - 1, length); };
    EXPECT_EQ(at(1, 1), "<");
    EXPECT_EQ(at(6, 2), "><");
    EXPECT_EQ(at(8, 4), "body");
    EXPECT_EQ(at(76, 1), ">");
    EXPECT_EQ(at(91, 5), "body>");

    struct Match {
        const char* name;
        qsizetype at, valueStart, endsBefore;
        const char* value;
    };
    const Match matches[] = {
        {"bgcolor", 13, 22, 30, "#ffffcc'"}, {"text", 31, 37, 45, "#000080'"},
        {"link", 46, 52, 60, "#0000ff'"}, {"vlink", 61, 68, 76, "#800080'"},
        {"link", 62, 68, 76, "#800080'"}};
    for (const Match& m : matches) {
        SCOPED_TRACE(m.at);
        const qsizetype nameLength = qstrlen(m.name);
        EXPECT_EQ(at(m.at, nameLength), m.name);
        EXPECT_EQ(at(m.at + nameLength, 2), "='");
        EXPECT_EQ(m.valueStart, m.at + nameLength + 2);
        EXPECT_EQ(at(m.valueStart, m.endsBefore - m.valueStart), m.value);
    }
    EXPECT_EQ(at(30, 1), " ");
    EXPECT_EQ(at(45, 1), " ");
    EXPECT_EQ(at(60, 1), " ");
    EXPECT_EQ(buffer.indexOf(u' ', 68 - 1), -1);
    EXPECT_EQ(values, (BodyColourValues{"#ffffcc'", "#000080'", "#800080'", "", "#800080'"}));
}

TEST(ImportBodyColours, FixtureFiles)
{
    const std::pair<const char*, BodyColourValues> cases[] = {
        {"capitals.html", {"#ffffff", "navy", "", "", ""}},
        {"quoting.html", {"#ffffff", "#000000'", "#0000ff\"", "", ""}},
        {"link_then_alink.html", {"", "", "#ff0000'", "#ff0000'", ""}},
        {"vlink_only.html", {"", "", "#800080'", "", "#800080'"}},
        {"tbody.html", {"#ff0000'", "", "", "", ""}},
        {"onload.html", {}},
        {"spaces_around_equals.html", {"", "=", "", "", ""}},
        {"space_after_equals.html", {}},
        {"broken_tag.html", {"#fffffftext=#000000", "#000000", "", "", ""}},
        {"two_body_tags.html", {"#333333", "#222222", "", "", ""}},
        {"no_body.html", {}},
        {"empty.html", {}},
        {"binary.bin", {"#abcdef", "", "", "", ""}},
    };
    for (const auto& [fixture, expected] : cases) {
        QString buffer;
        EXPECT_EQ(Import(buffer, fixture), expected) << fixture;
        EXPECT_EQ(buffer, buffer.toLower()) << fixture;
    }
}

TEST(ImportBodyColours, BinaryFileIsReadToItsEnd)
{
    QString buffer;
    Import(buffer, "binary.bin");
    EXPECT_TRUE(buffer.endsWith(QString(3, QChar(0))));
    EXPECT_TRUE(buffer.contains(u"<body bgcolor=#abcdef>"));
}

TEST(ImportBodyColours, ShiftJisFileWithAJapaneseTitle)
{
    QString buffer;
    const BodyColourValues values = Import(buffer, "shift_jis.html");
    EXPECT_TRUE(buffer.startsWith(u"<html><head><title>色見本の表</title></head><body bgcolor="));
    EXPECT_EQ(values, (BodyColourValues{"#ffe4e1\"", "teal", "", "", ""}));
}

TEST(ImportBodyColours, LaterImportsScanTheWholeBuffer)
{
    QString buffer;
    Import(buffer, "worked_example.html");
    const BodyColourValues values = Import(buffer, "capitals.html");
    EXPECT_EQ(buffer, workedExample + "<body bgcolor=#ffffff text=navy>");
    const BodyColourValues expected{"#ffffff", "navy", "#800080'", "", "#800080'"};
    EXPECT_EQ(values, expected);

    const QString before = buffer;
    EXPECT_EQ(Import(buffer, "empty.html"), expected);
    EXPECT_EQ(buffer, before);
}

TEST(ScanBodyColours, MatchingRule)
{
    const std::pair<QString, BodyColourValues> cases[] = {
        {"<body bgcolor=text=#123456>", {"text=#123456", "#123456", "", "", ""}},
        {"<body class=textured>", {"", "red", "", "", ""}},
        {"<p text=#000000 body>text=#111111", {}},      // names before "body" or after the tag
        {"<body><p text=#000000>", {}},
        {"<body bgcolor=#000000 alink=#111111>", {"#000000", "", "#111111", "#111111", ""}},
        {"a < body link=1 >x", {"", "", "1", "", ""}},
        {"</body text=x>", {"", "x", "", "", ""}},
        {"<body text=#f00", {"", "#f00", "", "", ""}},    // no delimiter follows: the rest
        {"<body text=a>b c", {"", "a", "", "", ""}},
        {"<body text=a b>c", {"", "a", "", "", ""}},
        {"<body text='", {}},                            // value starts past the end
        {"<body text=", {}},
        {"<body text", {}},
        {"<body tex", {}},
        {"<body text=\"\"", {"", "\"", "", "", ""}},
        {"<BODY BGCOLOR=RED>", {"red", "", "", "", ""}},
    };
    for (const auto& [html, expected] : cases) {
        QString text = html;
        EXPECT_EQ(ScanBodyColours(text), expected) << html.toStdString();
        EXPECT_EQ(text, html.toLower());
    }
}

}  // namespace
}  // namespace tavelin
