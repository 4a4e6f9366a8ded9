#include "core/contrast.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

TEST(Contrast, RatiosAndLevelsOfKnownPairs)
{
    struct Case {
        Rgb front, back;
        const char* shown;
        TextContrastLevel level;
    };
    const Case cases[] = {
        {Black, White, "21.00:1", TextContrastLevel::AAA},
        {{0x77, 0x77, 0x77}, White, "4.48:1", TextContrastLevel::AALargeText},
        {{0x76, 0x76, 0x76}, White, "4.54:1", TextContrastLevel::AA},
        {{0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, "1.00:1", TextContrastLevel::Insufficient},
        // 4.4996: shown rounded, judged exactly
        {{0xA9, 0x68, 0x00}, White, "4.50:1", TextContrastLevel::AALargeText},
        {{0x59, 0x59, 0x59}, White, "7.00:1", TextContrastLevel::AAA},
        {{0x95, 0x95, 0x95}, White, "3.00:1", TextContrastLevel::Insufficient},  // 2.995
    };
    for (const Case& c : cases) {
        const double ratio = ContrastRatio(c.front, c.back);
        EXPECT_EQ(ContrastRatioText(ratio), c.shown) << c.shown;
        EXPECT_EQ(TextContrastLevelOf(ratio), c.level) << c.shown;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.back, c.front), ratio) << c.shown;
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(Black), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(White), 1.0);
}

TEST(Contrast, LinkAgainstTextPassesFromThreeToOne)
{
    const double justUnder = ContrastRatio({0x88, 0x49, 0x00}, Black);  // 2.9999
    EXPECT_EQ(ContrastRatioText(justUnder), "3.00:1");
    EXPECT_FALSE(LinkStandsOutFromText(justUnder));
    EXPECT_TRUE(LinkStandsOutFromText(3.0));
}

// The option buttons say this after their role: the ratio as the preview
// shows it and the mark of the exact ratio.
TEST(Contrast, SummaryOfATextColourAgainstItsBackground)
{
    const std::pair<Rgb, const char*> cases[] = {
        {Black, "21.00:1 AAA"},
        {{0x76, 0x76, 0x76}, "4.54:1 AA"},
        {{0x77, 0x77, 0x77}, "4.48:1 AA（大きな文字のみ）"},
        {{0xA9, 0x68, 0x00}, "4.50:1 AA（大きな文字のみ）"},
        {{0x95, 0x95, 0x95}, "3.00:1 不足"},
    };
    for (const auto& [text, summary] : cases) {
        EXPECT_EQ(TextContrastSummary(text, White), QString::fromUtf8(summary)) << summary;
        EXPECT_EQ(TextContrastSummary(White, text), QString::fromUtf8(summary)) << summary;
    }
}

TEST(Contrast, DescriptionOfAPage)
{
    PageColours colours{};
    colours[0] = {255, 255, 255};
    colours[1] = {0x77, 0x77, 0x77};
    colours[2] = {0, 0, 255};
    colours[3] = {255, 0, 0};
    colours[4] = {127.5, 0, 128.5};  // shown as #800080
    EXPECT_EQ(ContrastDescription(colours),
              "コントラスト比（WCAG 2）\n"
              "文字／背景　4.48:1　AA（大きな文字のみ）\n"
              "リンク前／背景　8.59:1　AAA\n"
              "リンク中／背景　4.00:1　AA（大きな文字のみ）\n"
              "リンク後／背景　9.42:1　AAA\n"
              "リンク前／文字　1.92:1　不足");
}

}  // namespace
}  // namespace tavelin
