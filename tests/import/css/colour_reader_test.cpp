#include "import/css/colour_serialisation.h"
#include "import/css/computed_colour.h"
#include "tests/import/css/declared_colour.h"

#include <gtest/gtest.h>

namespace tavelin::css {
namespace {

ColourContext ContextWithCurrentColour(ColourScheme scheme = ColourScheme::Light)
{
    ColourContext context;
    context.scheme = scheme;
    context.currentColour = MakeRgb(1, 2, 3);
    return context;
}

// The computed text of a value in a context, or "invalid" / "unresolved".
std::string ComputedText(std::string_view value, const ColourContext& context, ColourSyntax syntax = {})
{
    const std::optional<ColourValue> parsed = ParseDeclaredColour(value, syntax);
    if (!parsed)
        return "invalid";
    const std::optional<Colour> colour = parsed->Resolve(context);
    return colour ? ColourText(*colour) : "unresolved";
}

struct TextCase {
    const char* value;
    const char* computed;
};

// In quirks mode, for color and background-color, a lone identifier,
// number or dimension of hex digits is a hex colour; the values as Chromium
// 156 took them in a page without a doctype.
TEST(ColourReader, HashlessHexColoursInQuirksMode)
{
    const TextCase cases[] = {
        {"ff0000", "rgb(255, 0, 0)"},
        {"F00", "rgb(255, 0, 0)"},
        {"add", "rgb(170, 221, 221)"},
        {"123", "rgb(0, 1, 35)"},
        {"000123", "rgb(0, 1, 35)"},
        {"023", "rgb(0, 0, 35)"},
        {"+123", "rgb(0, 1, 35)"},
        {"12345", "rgb(1, 35, 69)"},
        {"00f", "rgb(0, 0, 15)"},
        {"12ab", "rgb(0, 18, 171)"},
        {"12abcd", "rgb(18, 171, 205)"},
        {"red", "rgb(255, 0, 0)"},
        {"-123", "invalid"},
        {"1e3", "invalid"},
        {"1234567", "invalid"},
        {"abcd", "invalid"},
        {"1.5", "invalid"},
        {"ff 00 00", "invalid"},
        {"rgb(ff0000)", "invalid"},
        {"color-mix(in srgb, ff0000, red)", "invalid"},
    };
    const ColourContext context = ContextWithCurrentColour();
    for (const TextCase& c : cases) {
        EXPECT_EQ(ComputedText(c.value, context, {.hashlessHexQuirk = true}), c.computed) << c.value;
        if (std::string_view(c.value) != "red") {
            EXPECT_EQ(ComputedText(c.value, context), "invalid") << c.value;
        }
    }
    EXPECT_TRUE(IsQuirkyColourProperty("background-color"));
    EXPECT_FALSE(IsQuirkyColourProperty("outline-color"));
}

// currentcolor stays open until the cascade gives its value, inside mixes
// and relative colours too.
TEST(ColourReader, CurrentColourIsResolvedWhenTheCascadeGivesIt)
{
    const TextCase cases[] = {
        {"currentColor", "rgb(1, 2, 3)"},
        {"color-mix(in srgb, currentcolor, red)", "color(srgb 0.501961 0.00392157 0.00588235)"},
        {"rgb(from currentcolor calc(r + 10) g b)", "color(srgb 0.0431373 0.00784314 0.0117647)"},
        {"color-mix(in srgb, currentcolor 10%, transparent)", "color(srgb 0.00392157 0.00784314 0.0117647 / 0.1)"},
    };
    for (const TextCase& c : cases) {
        const std::optional<ColourValue> value = ParseDeclaredColour(c.value);
        ASSERT_TRUE(value) << c.value;
        EXPECT_TRUE(value->DependsOnCurrentColour()) << c.value;
        EXPECT_EQ(value->AbsoluteColour(), nullptr) << c.value;
        EXPECT_FALSE(value->Resolve(ColourContext{})) << c.value;
        EXPECT_EQ(ComputedText(c.value, ContextWithCurrentColour()), c.computed) << c.value;
    }
    EXPECT_TRUE(ParseDeclaredColour("CURRENTCOLOR")->IsCurrentColour());
    EXPECT_FALSE(ParseDeclaredColour("color-mix(in srgb, currentcolor, red)")->IsCurrentColour());
    const std::optional<ColourValue> red = ParseDeclaredColour("rgb(from red r g b)");
    ASSERT_TRUE(red && red->AbsoluteColour());
    EXPECT_FALSE(red->DependsOnCurrentColour());
}

// light-dark() and the system colours follow the colour scheme; the values
// Chromium 156 computes under color-scheme: light and dark.
TEST(ColourReader, ColourSchemeChoosesLightDarkAndSystemColours)
{
    const struct {
        const char* value;
        const char* light;
        const char* dark;
    } cases[] = {
        {"light-dark(#111, #eee)", "rgb(17, 17, 17)", "rgb(238, 238, 238)"},
        {"light-dark(red, currentcolor)", "rgb(255, 0, 0)", "rgb(1, 2, 3)"},
        {"Canvas", "rgb(255, 255, 255)", "rgb(18, 18, 18)"},
        {"canvastext", "rgb(0, 0, 0)", "rgb(255, 255, 255)"},
        {"LinkText", "rgb(0, 0, 238)", "rgb(158, 158, 255)"},
        {"VisitedText", "rgb(85, 26, 139)", "rgb(208, 173, 240)"},
        {"ActiveText", "rgb(255, 0, 0)", "rgb(255, 0, 0)"},
        {"ButtonFace", "rgb(239, 239, 239)", "rgb(107, 107, 107)"},
        {"SelectedItem", "rgb(25, 103, 210)", "rgb(153, 200, 255)"},
        {"Highlight", "rgba(0, 65, 198, 0.8)", "rgba(0, 65, 198, 0.8)"},
        {"-webkit-activelink", "rgb(255, 0, 0)", "rgb(255, 158, 158)"},
        {"color-mix(in srgb, Canvas, CanvasText)", "color(srgb 0.5 0.5 0.5)", "color(srgb 0.535294 0.535294 0.535294)"},
        {"rgb(from Canvas r g b)", "color(srgb 1 1 1)", "color(srgb 0.0705882 0.0705882 0.0705882)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputedText(c.value, ContextWithCurrentColour(ColourScheme::Light)), c.light) << c.value;
        EXPECT_EQ(ComputedText(c.value, ContextWithCurrentColour(ColourScheme::Dark)), c.dark) << c.value;
    }
    ColourContext visited = ContextWithCurrentColour();
    visited.insideVisitedLink = true;
    EXPECT_EQ(ComputedText("-webkit-link", ContextWithCurrentColour()), "rgb(0, 0, 238)");
    EXPECT_EQ(ComputedText("-webkit-link", visited), "rgb(85, 26, 139)");
}

// What Chromium 156 computes where the reference table has no row: mixing
// without a method, percentages that do not add up, powerless hues, "none"
// carried to the channel that means the same, legacy alpha in 8 bits, the
// browser's number formatting, math functions in relative colours.
TEST(ColourReader, MatchesChromiumBeyondTheTable)
{
    const TextCase cases[] = {
        {"color-mix(red, blue)", "oklab(0.539974 0.0962086 -0.0928316)"},
        {"color-mix(in srgb, red 10%, blue 20%)", "color(srgb 0.333333 0 0.666667 / 0.3)"},
        {"color-mix(in srgb, red 60%, blue 60%)", "color(srgb 0.5 0 0.5)"},
        {"color-mix(in srgb, red 0%, blue 0%)", "color(srgb 0.5 0 0.5 / 0)"},
        {"color-mix(in srgb, 30% red, blue 20%)", "color(srgb 0.6 0 0.4 / 0.5)"},
        {"color-mix(in srgb, red calc(20% + 10%), blue)", "color(srgb 0.3 0 0.7)"},
        {"color-mix(in srgb, red, blue, lime)", "invalid"},
        {"color-mix(in srgb, red 150%, blue)", "invalid"},
        {"color-mix(in srgb longer hue, red, blue)", "invalid"},
        {"color-mix(in lch decreasing hue, red, blue)", "lch(41.9277 119.034 351.112)"},
        {"color-mix(in srgb-linear, red, blue)", "color(srgb-linear 0.5 -6.85395e-9 0.5)"},
        {"color-mix(in oklch, white, blue)", "oklch(0.725987 0.15663 264.051)"},
        {"color-mix(in lch, lab(90 0.02 0), lch(50 50 264))", "lch(70 25.01 264)"},
        {"color-mix(in lch, lab(90 0.0201 0), lch(50 50 264))", "lch(70 25.01 312)"},
        {"color-mix(in hsl, oklch(0.5 0.1 none), blue)", "color(srgb 0.155212 0.155212 0.770454)"},
        {"color-mix(in srgb, hsl(none 50% 50%), red)", "color(srgb 0.875 0.125 0.125)"},
        {"color-mix(in srgb, rgba(10,20,30,0.123), black 0%)", "color(srgb 0.0392157 0.0784314 0.117647 / 0.121569)"},
        {"color-mix(in srgb, rgb(10 20 30 / 0.123), black 0%)", "color(srgb 0.0392157 0.0784314 0.117647 / 0.123)"},
        {"hsl(120 50% 50% / 0.999)", "rgba(64, 191, 64, 1)"},
        {"rgba(10, 20, 30, 0.999)", "rgb(10, 20, 30)"},
        {"rgba(10, 20, 30, 0.123)", "rgba(10, 20, 30, 0.12)"},
        {"rgb(1 2 3 / none)", "rgba(1, 2, 3, 0)"},
        {"lab(none 20 30)", "lab(none 20 30)"},
        {"lab(50 1e30 0)", "lab(50 1.00000e+30 0)"},
        {"color(srgb 123456789 0 0)", "color(srgb 1.23457e+8 0 0)"},
        {"oklch(from white l c h)", "oklch(0.999994 0.0000497986 23.7884)"},
        {"rgb(from red none g b)", "color(srgb none 0 0)"},
        {"rgb(from red calc(r * 50%) g b)", "color(srgb 127.5 0 0)"},
        {"rgb(from red calc(infinity) g b)", "color(srgb 1.33444e+36 0 0)"},
        {"rgb(from red clamp(0, r, 100) g b)", "color(srgb 0.392157 0 0)"},
        {"hsl(from red atan2(1, 1) s l)", "color(srgb 1 0.75 0)"},
        {"hsl(from red calc(h + 30deg) s l)", "invalid"},
        {"rgb(calc(50% + 10) 0 0)", "invalid"},
        {"rgb(50%, 128, 0)", "invalid"},
        {"hsl(120, 50, 50)", "invalid"},
        {"hwb(120, 10%, 10%)", "invalid"},
        {"rgb(from red r, g, b)", "invalid"},
        {"-webkit-focus-ring-color", "invalid"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(ComputedText(c.value, ContextWithCurrentColour()), c.computed) << c.value;
}

// Written exactly, a colour reads back as the same colour to the last bit,
// missing channels and all; written as the browser writes it, it reads back
// as a colour written the same way and drawn the same.
TEST(ColourReader, WrittenColoursReadBackAsTheSameColour)
{
    const char* values[] = {
        "#a1b2c380",
        "rgb(127.4 0 300)",
        "rgb(none 128 0 / 25%)",
        "rgba(10, 20, 30, 0.123)",
        "hsl(359.5 75% 40%)",
        "hsl(none 33.3% 66.7% / none)",
        "hwb(90deg 10% 10% / 0.5)",
        "lab(50% 40 -20)",
        "lch(54.29 106.854 40.856)",
        "oklab(0.7 -0.05 0.1 / 0.5)",
        "oklch(0.546 0.245 none)",
        "color(display-p3 0.3 0.6 0.2)",
        "color(prophoto-rgb 1e-10 -0.5 123456789)",
        "color(xyz none 0.3 0.4)",
        "color-mix(in oklab, #0af, white 40%)",
        "color-mix(in lch longer hue, red, blue)",
        "rgb(from red calc(infinity) g b)",
        "oklch(from #0080ff calc(l - 0.1) c h)",
        "lab(50 1e40 0)",
    };
    const ColourContext context = ContextWithCurrentColour();
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const std::optional<Colour> colour = ParseDeclaredColour(value)->Resolve(context);
        ASSERT_TRUE(colour);
        const std::string exact = ColourText(*colour, ColourTextPrecision::Exact);
        const std::optional<ColourValue> exactAgain = ParseDeclaredColour(exact);
        ASSERT_TRUE(exactAgain) << exact;
        EXPECT_EQ(exactAgain->Resolve(context), colour) << exact;

        const std::string browser = ColourText(*colour);
        const std::optional<Colour> browserAgain = ParseDeclaredColour(browser)->Resolve(context);
        ASSERT_TRUE(browserAgain) << browser;
        EXPECT_EQ(ColourText(*browserAgain), browser);
        EXPECT_EQ(DrawnPixel(*browserAgain), DrawnPixel(*colour)) << browser;
    }
}

}  // namespace
}  // namespace tavelin::css
