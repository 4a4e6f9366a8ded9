#include "core/colour_css.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(ColourCss, WholeSheets)
{
    const struct {
        PageColours colours;
        const char* css;
    } cases[] = {
        {{{{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 0, 128}}},
         "body { background-color: #FFFFFF; color: #000000; }\n"
         "a:link { color: #0000FF; }\n"
         "a:visited { color: #800080; }\n"
         "a:active { color: #FF0000; }"},
        // Two digits below 16, capitals, halves to even, each category in its own place.
        {{{{10, 5, 15}, {1, 2, 3}, {171, 16, 0}, {127.5, 126.5, 0.5}, {254.5, 9, 160}}},
         "body { background-color: #0A050F; color: #010203; }\n"
         "a:link { color: #AB1000; }\n"
         "a:visited { color: #FE09A0; }\n"
         "a:active { color: #807E00; }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourCssText(c.colours), QString::fromLatin1(c.css));
}

TEST(ColourCss, RewritingReplacesTheWholeText)
{
    QString css = QStringLiteral("typed by the user, longer than a sheet ") + QString(300, u'x');
    PageColours colours{};
    WriteColourCss(css, colours);
    EXPECT_EQ(css, ColourCssText(colours));
    EXPECT_TRUE(css.startsWith("body { background-color: #000000;"));
}

}  // namespace
}  // namespace tavelin
