#include "import/css/media_features.h"

#include "import/css/component_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace tavelin::css {

namespace {

enum class ValueType : std::uint8_t { Length, Ratio, Resolution, Number, Integer, Keyword };

// A media feature and the value the window gives it; for keywords, the
// values the browser accepts, the window's first.
struct MediaFeature {
    std::string_view name;
    ValueType type;
    double value = 0;
    std::array<std::string_view, 8> keywords{};
    bool range = true;  // takes min-/max- prefixes and comparisons
};

constexpr double width = 1280;
constexpr double height = 800;

const auto mediaFeatures = std::to_array<MediaFeature>({
    {"-webkit-device-pixel-ratio", ValueType::Number, 1},
    {"-webkit-transform-3d", ValueType::Integer, 1, {}, false},
    {"any-hover", ValueType::Keyword, 0, {"hover", "none"}, false},
    {"any-pointer", ValueType::Keyword, 0, {"fine", "coarse", "none"}, false},
    {"aspect-ratio", ValueType::Ratio, width / height},
    {"color", ValueType::Integer, 8},
    {"color-gamut", ValueType::Keyword, 0, {"srgb", "p3", "rec2020"}, false},
    {"color-index", ValueType::Integer, 0},
    {"device-aspect-ratio", ValueType::Ratio, width / height},
    {"device-height", ValueType::Length, height},
    {"device-posture", ValueType::Keyword, 0, {"continuous", "folded"}, false},
    {"device-width", ValueType::Length, width},
    {"display-mode",
     ValueType::Keyword,
     0,
     {"browser", "fullscreen", "standalone", "minimal-ui", "window-controls-overlay", "picture-in-picture",
      "borderless", "tabbed"},
     false},
    {"dynamic-range", ValueType::Keyword, 0, {"standard", "high"}, false},
    {"forced-colors", ValueType::Keyword, 0, {"none", "active"}, false},
    {"grid", ValueType::Integer, 0, {}, false},
    {"height", ValueType::Length, height},
    {"horizontal-viewport-segments", ValueType::Integer, 1},
    {"hover", ValueType::Keyword, 0, {"hover", "none"}, false},
    {"monochrome", ValueType::Integer, 0},
    {"orientation", ValueType::Keyword, 0, {"landscape", "portrait"}, false},
    {"overflow-block", ValueType::Keyword, 0, {"scroll", "none", "paged"}, false},
    {"overflow-inline", ValueType::Keyword, 0, {"scroll", "none"}, false},
    {"pointer", ValueType::Keyword, 0, {"fine", "coarse", "none"}, false},
    {"prefers-color-scheme", ValueType::Keyword, 0, {"light", "dark"}, false},
    {"prefers-contrast", ValueType::Keyword, 0, {"no-preference", "more", "less", "custom"}, false},
    {"prefers-reduced-motion", ValueType::Keyword, 0, {"no-preference", "reduce"}, false},
    {"prefers-reduced-transparency", ValueType::Keyword, 0, {"no-preference", "reduce"}, false},
    {"resolution", ValueType::Resolution, 1},
    {"scripting", ValueType::Keyword, 0, {"none", "initial-only", "enabled"}, false},
    {"update", ValueType::Keyword, 0, {"fast", "slow", "none"}, false},
    {"vertical-viewport-segments", ValueType::Integer, 1},
    {"width", ValueType::Length, width},
});

// Keyword features whose value counts as false where the feature stands alone.
bool IsFalseInBooleanContext(std::string_view keyword)
{
    return keyword == "none" || keyword == "no-preference";
}

const MediaFeature* FeatureNamed(std::string_view lowerName)
{
    const auto found = std::find_if(mediaFeatures.begin(), mediaFeatures.end(),
                                    [&](const MediaFeature& feature) { return feature.name == lowerName; });
    return found == mediaFeatures.end() ? nullptr : &*found;
}

// CSS pixels per unit, for the lengths a media query may compare; font
// units after the browser's default font of 16 pixels.
std::optional<double> PixelsPerUnit(std::string_view lowerUnit)
{
    static constexpr std::array<std::pair<std::string_view, double>, 22> units = {{
        {"px", 1},
        {"em", 16},
        {"rem", 16},
        {"ex", 8},
        {"rex", 8},
        {"ch", 8},
        {"rch", 8},
        {"ic", 16},
        {"lh", 19.2},
        {"rlh", 19.2},
        {"in", 96},
        {"cm", 96 / 2.54},
        {"mm", 96 / 25.4},
        {"q", 96 / 101.6},
        {"pt", 96.0 / 72},
        {"pc", 16},
        {"vw", width / 100},
        {"vh", height / 100},
        {"vi", width / 100},
        {"vb", height / 100},
        {"vmin", height / 100},
        {"vmax", width / 100},
    }};
    for (const auto& [unit, pixels] : units) {
        if (unit == lowerUnit)
            return pixels;
    }
    if (lowerUnit.size() > 2 && (lowerUnit[0] == 's' || lowerUnit[0] == 'l' || lowerUnit[0] == 'd'))
        return PixelsPerUnit(lowerUnit.substr(1));
    return std::nullopt;
}

// A value of the feature's type, in pixels, dppx or as a number; nothing
// when the tokens are not one.
std::optional<double> ReadValue(ComponentValues tokens, ValueType type)
{
    ComponentReader reader(tokens);
    const Token* token = reader.NextSkippingWhitespace();
    if (!token)
        return std::nullopt;
    std::optional<double> value;
    switch (type) {
    case ValueType::Length:
        if (token->type == TokenType::Number && token->number == 0)
            value = 0;
        else if (token->type == TokenType::Dimension)
            if (const std::optional<double> pixels = PixelsPerUnit(LowerName(token->text)))
                value = token->number * *pixels;
        break;
    case ValueType::Resolution:
        if (token->type == TokenType::Dimension) {
            const LowerName lowered(token->text);
            const std::string_view unit = lowered;
            const double perDppx = unit == "dpi" ? 96
                : unit == "dpcm"                 ? 96 / 2.54
                : unit == "dppx" || unit == "x"  ? 1
                                                 : 0;
            if (perDppx > 0)
                value = token->number / perDppx;
        }
        break;
    case ValueType::Ratio:
        if (token->type == TokenType::Number && token->number >= 0) {
            value = token->number;
            if (IsDelim(reader.PeekSkippingWhitespace(), '/')) {
                reader.Next();
                const Token* denominator = reader.NextSkippingWhitespace();
                if (!denominator || denominator->type != TokenType::Number || denominator->number < 0)
                    return std::nullopt;
                value = denominator->number == 0 ? INFINITY : *value / denominator->number;
            }
        }
        break;
    case ValueType::Integer:
    case ValueType::Number:
        if (token->type == TokenType::Number && (token->integer || type == ValueType::Number))
            value = token->number;
        break;
    case ValueType::Keyword:
        break;
    }
    if (!value || !reader.OnlyWhitespaceLeft())
        return std::nullopt;
    return value;
}

bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// "(name: value)", with min- and max- for range features.
Truth PlainFeature(std::string_view lowerName, ComponentValues value)
{
    int bound = 0;
    if (lowerName.starts_with("min-") || lowerName.starts_with("max-")) {
        bound = lowerName[1] == 'i' ? -1 : 1;
        lowerName.remove_prefix(4);
    } else if (lowerName.starts_with("-webkit-min-") || lowerName.starts_with("-webkit-max-")) {
        bound = lowerName[9] == 'i' ? -1 : 1;
        lowerName = lowerName.substr(12) == "device-pixel-ratio" ? "-webkit-device-pixel-ratio" : "";
    }
    const MediaFeature* feature = FeatureNamed(lowerName);
    if (!feature || (bound && !feature->range))
        return Truth::Unknown;
    if (feature->type == ValueType::Keyword) {
        ComponentReader reader(value);
        const Token* keyword = reader.NextSkippingWhitespace();
        if (!keyword || keyword->type != TokenType::Ident || !reader.OnlyWhitespaceLeft())
            return Truth::Unknown;
        const LowerName lowered(keyword->text);
        const std::string_view lower = lowered;
        if (std::find(feature->keywords.begin(), feature->keywords.end(), lower) == feature->keywords.end())
            return Truth::Unknown;
        return TruthOf(lower == feature->keywords[0]);
    }
    const std::optional<double> wanted = ReadValue(value, feature->type);
    if (!wanted)
        return Truth::Unknown;
    if (bound < 0)
        return TruthOf(feature->value >= *wanted || NearlyEqual(feature->value, *wanted));
    if (bound > 0)
        return TruthOf(feature->value <= *wanted || NearlyEqual(feature->value, *wanted));
    return TruthOf(NearlyEqual(feature->value, *wanted));
}

Truth BooleanFeature(std::string_view lowerName)
{
    const MediaFeature* feature = FeatureNamed(lowerName);
    if (!feature)
        return Truth::Unknown;
    if (feature->type == ValueType::Keyword)
        return TruthOf(!IsFalseInBooleanContext(feature->keywords[0]));
    return TruthOf(feature->value != 0);
}

enum class Comparison : std::uint8_t { Less, LessOrEqual, Greater, GreaterOrEqual, Equal };

bool Compare(double a, Comparison comparison, double b)
{
    switch (comparison) {
    case Comparison::Less:
        return a < b && !NearlyEqual(a, b);
    case Comparison::LessOrEqual:
        return a < b || NearlyEqual(a, b);
    case Comparison::Greater:
        return a > b && !NearlyEqual(a, b);
    case Comparison::GreaterOrEqual:
        return a > b || NearlyEqual(a, b);
    case Comparison::Equal:
        return NearlyEqual(a, b);
    }
    return false;
}

Comparison Reversed(Comparison comparison)
{
    switch (comparison) {
    case Comparison::Less:
        return Comparison::Greater;
    case Comparison::LessOrEqual:
        return Comparison::GreaterOrEqual;
    case Comparison::Greater:
        return Comparison::Less;
    case Comparison::GreaterOrEqual:
        return Comparison::LessOrEqual;
    case Comparison::Equal:
        return Comparison::Equal;
    }
    return comparison;
}

// The parts of a range feature: the values and names between comparisons,
// and the comparisons; nothing if a comparison is malformed.
struct RangeParts {
    std::array<ComponentValues, 3> sides;
    std::array<Comparison, 2> comparisons{};
    int count = 0;
};

std::optional<RangeParts> SplitRange(ComponentValues contents)
{
    RangeParts parts;
    std::size_t start = 0;
    for (std::size_t at = 0; at < contents.size(); ++at) {
        const Token& token = contents[at];
        if (OpensBlock(token.type)) {
            at += token.closingOffset;
            continue;
        }
        if (token.type != TokenType::Delim || (token.delim != '<' && token.delim != '>' && token.delim != '='))
            continue;
        if (parts.count == 2)
            return std::nullopt;
        const bool orEqual = token.delim != '=' && at + 1 < contents.size() && IsDelim(&contents[at + 1], '=');
        parts.comparisons[parts.count] = token.delim == '=' ? Comparison::Equal
            : token.delim == '<'                            ? (orEqual ? Comparison::LessOrEqual : Comparison::Less)
                                 : (orEqual ? Comparison::GreaterOrEqual : Comparison::Greater);
        parts.sides[parts.count++] = contents.subspan(start, at - start);
        at += orEqual ? 1 : 0;
        start = at + 1;
    }
    if (parts.count == 0)
        return std::nullopt;
    parts.sides[parts.count] = contents.subspan(start);
    return parts;
}

// The name of a range feature standing alone on its side, or nothing.
const MediaFeature* RangeFeatureIn(ComponentValues side)
{
    ComponentReader reader(side);
    const Token* name = reader.NextSkippingWhitespace();
    if (!name || name->type != TokenType::Ident || !reader.OnlyWhitespaceLeft())
        return nullptr;
    const MediaFeature* feature = FeatureNamed(LowerName(name->text));
    return feature && feature->range ? feature : nullptr;
}

// "(width > 600px)", "(400px <= width < 1000px)" and the like.
Truth RangeFeature(ComponentValues contents)
{
    const std::optional<RangeParts> parts = SplitRange(contents);
    if (!parts)
        return Truth::Unknown;
    if (parts->count == 1) {
        const bool nameFirst = RangeFeatureIn(parts->sides[0]) != nullptr;
        const MediaFeature* feature = RangeFeatureIn(parts->sides[nameFirst ? 0 : 1]);
        const std::optional<double> value = feature ? ReadValue(parts->sides[nameFirst ? 1 : 0], feature->type)
                                                    : std::nullopt;
        if (!value)
            return Truth::Unknown;
        const Comparison comparison = nameFirst ? parts->comparisons[0] : Reversed(parts->comparisons[0]);
        return TruthOf(Compare(feature->value, comparison, *value));
    }
    const MediaFeature* feature = RangeFeatureIn(parts->sides[1]);
    const auto less = [](Comparison c) { return c == Comparison::Less || c == Comparison::LessOrEqual; };
    const auto greater = [](Comparison c) { return c == Comparison::Greater || c == Comparison::GreaterOrEqual; };
    const bool sameWay = (less(parts->comparisons[0]) && less(parts->comparisons[1]))
        || (greater(parts->comparisons[0]) && greater(parts->comparisons[1]));
    if (!feature || !sameWay)
        return Truth::Unknown;
    const std::optional<double> low = ReadValue(parts->sides[0], feature->type);
    const std::optional<double> high = ReadValue(parts->sides[2], feature->type);
    if (!low || !high)
        return Truth::Unknown;
    return TruthOf(Compare(*low, parts->comparisons[0], feature->value)
                   && Compare(feature->value, parts->comparisons[1], *high));
}

}  // namespace

Truth EvaluateMediaFeature(ComponentValues contents)
{
    ComponentReader reader(contents);
    const Token* first = reader.NextSkippingWhitespace();
    if (first && first->type == TokenType::Ident) {
        const std::size_t afterName = reader.Position();
        const Token* next = reader.NextSkippingWhitespace();
        if (!next)
            return BooleanFeature(LowerName(first->text));
        if (next->type == TokenType::Colon)
            return PlainFeature(LowerName(first->text), reader.Rest());
        reader.Rewind(afterName);
    }
    return RangeFeature(contents);
}

}  // namespace tavelin::css
