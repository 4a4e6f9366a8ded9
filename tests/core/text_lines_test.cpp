#include "core/text_lines.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(SplitLines, AnyLineEndEndsALineAndNoneIsKept)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"#FF0000\r\nred\r\n", {"#FF0000", "red"}},
        {"#FF0000\nred\n", {"#FF0000", "red"}},
        {"#FF0000\r\nred", {"#FF0000", "red"}},
        {"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {" a \t\r\n", {" a \t"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

}  // namespace
}  // namespace tavelin
