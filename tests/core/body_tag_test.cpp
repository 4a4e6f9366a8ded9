#include "core/body_tag.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(BodyTag, WholeTags)
{
    const struct {
        PageColours colours;
        const char* tag;
    } cases[] = {
        {{{{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 0, 128}}},
         "<body bgcolor='#FFFFFF' text='#000000' link='#0000FF' alink='#FF0000' vlink='#800080'  >"},
        {PageColours{}, "<body bgcolor='#000000' text='#000000' link='#000000' alink='#000000' vlink='#000000'  >"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BodyTagText(c.colours), QString::fromLatin1(c.tag));
}

TEST(BodyTag, AttributeDigits)
{
    struct Case {
        std::array<double, 3> channels;
        const char* attribute;
    };
    const Case cases[] = {
        {{10, 5, 200}, "text='#0A05C8' "},         // leading zeros below 16
        {{171, 16, 255}, "text='#AB10FF' "},       // capitals
        {{127.5, 126.5, 0.5}, "text='#807E00' "},  // halves to even
    };
    for (const Case& c : cases) {
        PageColours colours{};
        colours[1] = c.channels;
        QString attribute;
        AppendAttribute(attribute, colours, 1);
        EXPECT_EQ(attribute, QString::fromLatin1(c.attribute));
        EXPECT_TRUE(BodyTagText(colours).contains(attribute));
    }
}

}  // namespace
}  // namespace tavelin
