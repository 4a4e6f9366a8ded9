#include "import/css/colour_serialisation.h"

#include "import/css/computed_colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

namespace tavelin::css {

namespace {

// The decimal digits of |value| in scientific notation, the first count of
// them and the exponent of the first.
std::pair<std::string, int> ScientificDigits(double value, int count)
{
    // std::to_chars, unlike printf, ignores the locale the program runs in.
    char buffer[1100];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific, count - 1).ptr;
    std::string digits;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            digits.push_back(*p);
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    return {digits, exponent};
}

// The significant digits of |value| rounded to count digits, half-way cases
// upwards as the browser rounds, and the decimal exponent of the first one.
std::pair<std::string, int> SignificantDigits(double value, int count)
{
    // Seven more digits than wanted decide the rounding unless they read
    // 5000000, where only the exact expansion (every double has a finite
    // one, 800 places hold the longest) tells a true half from a near one.
    auto [digits, exponent] = ScientificDigits(value, count + 7);
    if (digits.compare(std::size_t(count), 7, "5000000") == 0)
        std::tie(digits, exponent) = ScientificDigits(value, 801);
    const bool roundUp = digits[std::size_t(count)] >= '5';
    digits.resize(std::size_t(count));
    if (roundUp) {
        int i = count - 1;
        for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
            digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++digits[std::size_t(i)];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    return {digits, exponent};
}

std::string TrimFraction(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string LegacyText(const Colour& colour)
{
    const Colour computed = ComputedColour(colour);
    const bool opaque = colour.alpha >= 1.0f && !colour.alphaMissing;
    std::string text = opaque ? "rgb(" : "rgba(";
    for (std::size_t i = 0; i < 3; ++i)
        text += (i > 0 ? ", " : "") + FormatNumber(computed.channels[i]);
    if (!opaque)
        text += ", " + FormatNumber(computed.alpha, 3);
    return text + ")";
}

std::string ChannelText(float value, ColourTextPrecision precision)
{
    if (precision == ColourTextPrecision::Exact)
        return FormatNumber(value, std::numeric_limits<float>::max_digits10);
    if (std::isinf(value))
        return value < 0 ? "calc(-infinity)" : "calc(infinity)";
    if (std::isnan(value))
        return "calc(NaN)";
    return FormatNumber(value);
}

// A fraction as the percentage it is read from, to the last bit: the fraction
// times 100 is exact in double precision, and 17 digits give that double.
std::string PercentageText(float fraction)
{
    return FormatNumber(double(fraction) * 100.0, std::numeric_limits<double>::max_digits10) + "%";
}

std::string FunctionText(const Colour& colour, ColourTextPrecision precision)
{
    std::string text;
    if (HasLightnessFirst(colour.space) || (precision == ColourTextPrecision::Exact && IsLegacy(colour.space)))
        text = std::string(ColourSpaceName(colour.space)) + "(";
    else
        text = "color(" + std::string(ColourSpaceName(colour.space)) + " ";
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += ' ';
        const float value = colour.channels[std::size_t(i)];
        if (colour.missing[std::size_t(i)])
            text += "none";
        else if (precision == ColourTextPrecision::Exact && HasHueFirst(colour.space) && i > 0)
            text += PercentageText(value);
        else
            text += ChannelText(value, precision);
    }
    if (colour.alphaMissing)
        text += " / none";
    else if (colour.alpha != 1.0f)
        text += " / " + ChannelText(colour.alpha, precision);
    return text + ")";
}

}  // namespace

std::string FormatNumber(double value, int significantDigits)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : std::isnan(value) ? "NaN" : value < 0 ? "-infinity" : "infinity";
    const auto [digits, exponent] = SignificantDigits(value, significantDigits);
    std::string text = value < 0 ? "-" : "";
    if (exponent < -6 || exponent >= significantDigits) {
        text += digits.substr(0, 1);
        if (significantDigits > 1)
            text += "." + digits.substr(1);
        return text + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    if (exponent < 0) {
        text += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        text += digits.substr(0, std::size_t(exponent + 1));
        if (std::size_t(exponent + 1) < digits.size())
            text += "." + digits.substr(std::size_t(exponent + 1));
    }
    return TrimFraction(text);
}

std::string ColourText(const Colour& colour, ColourTextPrecision precision)
{
    if (precision == ColourTextPrecision::Browser && IsLegacy(colour.space))
        return LegacyText(colour);
    return FunctionText(colour, precision);
}

}  // namespace tavelin::css
