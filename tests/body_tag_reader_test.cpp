#include "core/body_tag_reader.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

// Expected values in category order (bgcolor, text, link, alink, vlink);
// nullptr where the page sets nothing.
using Expected = std::array<const char*, CategoryCount>;

constexpr Expected none = {};

void ExpectRead(std::initializer_list<std::pair<const char*, Expected>> cases)
{
    for (const auto& [html, expected] : cases) {
        QString page = QString::fromUtf8(html);
        const BodyColourValues values = ReadBodyColours(page);
        for (int category = 0; category < CategoryCount; ++category) {
            const std::optional<QString> value =
                values[category] ? std::optional<QString>(values[category]->toString()) : std::nullopt;
            const std::optional<QString> wanted =
                expected[category] ? std::optional<QString>(QString::fromUtf8(expected[category])) : std::nullopt;
            EXPECT_EQ(value, wanted) << html << " [" << attributeNames[category].toString().toStdString() << "]";
        }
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
        {"<script><!--<script></script><body bgcolor=red></script>--></script><body text=blue>",
         {nullptr, "blue"}},
        {"<script><!--<script>--><body bgcolor=red></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!--<scripts></script><body text=blue>", {nullptr, "blue"}},
        {"<script><!-- - -> <script>--!></script><body bgcolor=red></script><body text=blue>",
         {nullptr, "blue"}},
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

TEST(ReadBodyColours, ValuesArePiecesOfThePage)
{
    QString page = "<body bgcolor=\"&#35;fff\" text=blue>";
    const BodyColourValues values = ReadBodyColours(page);
    ASSERT_TRUE(values[0] && values[1]);
    EXPECT_EQ(*values[0], u"#fff");
    EXPECT_EQ(values[1]->data(), page.constData() + page.indexOf(u"blue"));
}

}  // namespace
}  // namespace tavelin
