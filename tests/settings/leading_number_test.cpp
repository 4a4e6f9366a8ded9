#include "settings/leading_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace tavelin {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"12abc", 12},    {"abc", 0},   {"  64", 64}, {"-5", -5},  {"+7", 7},
        {"1.5.3", 1.5}, {"127.5", 127.5}, {"255", 255}, {".5", 0.5},  {"12.", 12}, {"-", 0},
        {".", 0},       {"1e5", 1},       {"0064", 64}, {"\t 3x", 3}, {"- 5", 0},  {"64 128", 64}};
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(text)), expected) << text;
}

TEST(LeadingNumber, NumbersBeyondADoubleReadAsTheNearestOne)
{
    const QString manyZeros(309, u'0');
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(LeadingNumber("1" + manyZeros), largest);
    EXPECT_EQ(LeadingNumber("  -1" + manyZeros + "x"), -largest);
    EXPECT_EQ(LeadingNumber("0." + manyZeros + manyZeros + "1"), 0.0);
    EXPECT_EQ(LeadingNumber(manyZeros + ".5"), 0.5);
}

}  // namespace
}  // namespace tavelin
