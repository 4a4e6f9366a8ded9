#include "import/css/computed_colour.h"

#include "import/css/colour_serialisation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavelin::css {

namespace {

float SixDigits(float value)
{
    const std::string text = FormatNumber(value);
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return float(parsed);
}

// The 8-bit alpha in hundredths where two decimals give it back, else in
// thousandths.
float LegacyAlpha(float alpha)
{
    const double whole = std::clamp(std::round((double(alpha) + 1e-7) * 255.0), 0.0, 255.0);
    const float hundredths = float(std::round(whole * 100.0 / 255.0) / 100.0);
    if (std::round(hundredths * 255.0f) == whole)
        return hundredths;
    return float(std::round(whole * 1000.0 / 255.0) / 1000.0);
}

Colour ComputedLegacyColour(const Colour& colour)
{
    Colour computed = ConvertColour(colour, ColourSpace::LegacySrgb);
    if (colour.space != ColourSpace::LegacySrgb) {
        // A channel of exactly one half is 127.5 and must round up, not down
        // through the error of the conversion.
        for (float& v : computed.channels)
            v = float(double(v / 255.0f + 1e-7f) * 255.0);
    }
    for (float& v : computed.channels)
        v = float(std::round(std::clamp(double(v), 0.0, 255.0)));
    computed.missing = {};
    computed.alphaMissing = false;
    computed.alpha = colour.alpha >= 1.0f && !colour.alphaMissing ? 1.0f : LegacyAlpha(colour.alpha);
    return computed;
}

// A channel not a number, which a colour far out of range can give, is
// drawn at full intensity, as the browser's clamp before storing a pixel
// leaves it.
float ClampToUnit(float value)
{
    return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
}

int RoundHalfUp(float value)
{
    return int(std::floor(value + 0.5f));
}

// Each channel clipped to sRGB and stored in 8 bits, then multiplied by the
// 8-bit alpha.
std::array<int, 3> PremultipliedPixel(const Colour& computed, int alpha8)
{
    const Components srgb = ToSrgb(computed.space, computed.channels);
    std::array<int, 3> pixel{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int channel8 = RoundHalfUp(ClampToUnit(srgb[i]) * 255.0f);
        pixel[i] = (channel8 * alpha8 * 2 + 255) / (255 * 2);
    }
    return pixel;
}

}  // namespace

Colour ComputedColour(const Colour& colour)
{
    if (IsLegacy(colour.space))
        return ComputedLegacyColour(colour);
    Colour computed = colour;
    for (float& v : computed.channels)
        v = SixDigits(v);
    computed.alpha = SixDigits(computed.alpha);
    return computed;
}

Rgba8 DrawnPixel(const Colour& colour)
{
    const Colour computed = ComputedColour(colour);
    const int alpha8 = RoundHalfUp(computed.alpha * 255.0f);
    if (alpha8 == 0)
        return {};
    const std::array<int, 3> premultiplied = PremultipliedPixel(computed, alpha8);
    std::array<int, 3> pixel{};
    for (std::size_t i = 0; i < 3; ++i)
        pixel[i] = std::min(255, (premultiplied[i] * 255 * 2 + alpha8) / (alpha8 * 2));
    return {pixel[0], pixel[1], pixel[2], alpha8};
}

Rgb CompositeOver(const Colour& colour, Rgb base)
{
    const Colour computed = ComputedColour(colour);
    const int alpha8 = RoundHalfUp(computed.alpha * 255.0f);
    const std::array<int, 3> premultiplied = PremultipliedPixel(computed, alpha8);
    const std::array<int, 3> under = {base.red, base.green, base.blue};
    std::array<int, 3> result{};
    for (std::size_t i = 0; i < 3; ++i)
        result[i] = std::min(255, premultiplied[i] + (under[i] * (255 - alpha8) * 2 + 255) / (255 * 2));
    return {result[0], result[1], result[2]};
}

}  // namespace tavelin::css
