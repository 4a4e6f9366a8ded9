#include "import/css/ascii_match.h"
#include "import/css/colour_math.h"
#include "import/css/colour_parsing.h"
#include "import/css/relative_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tavelin::css {

namespace {

// The space a colour function's name gives; color() names its own.
std::optional<ColourSpace> FunctionSpace(std::string_view name, bool& isColorFunction)
{
    isColorFunction = MatchesKeyword(name, "color");
    if (isColorFunction)
        return ColourSpace::Srgb;
    if (MatchesKeyword(name, "rgb") || MatchesKeyword(name, "rgba"))
        return ColourSpace::LegacySrgb;
    if (MatchesKeyword(name, "hsl") || MatchesKeyword(name, "hsla"))
        return ColourSpace::Hsl;
    for (const ColourSpace space :
         {ColourSpace::Hwb, ColourSpace::Lab, ColourSpace::Lch, ColourSpace::Oklab, ColourSpace::Oklch}) {
        if (MatchesKeyword(name, ColourSpaceName(space)))
            return space;
    }
    return std::nullopt;
}

// The channel keywords of a relative colour in that space, alpha last.
std::array<std::string_view, 4> ChannelNames(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Hsl:
        return {"h", "s", "l", "alpha"};
    case ColourSpace::Hwb:
        return {"h", "w", "b", "alpha"};
    case ColourSpace::Lab:
    case ColourSpace::Oklab:
        return {"l", "a", "b", "alpha"};
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        return {"l", "c", "h", "alpha"};
    case ColourSpace::XyzD50:
    case ColourSpace::XyzD65:
        return {"x", "y", "z", "alpha"};
    default:
        return {"r", "g", "b", "alpha"};
    }
}

bool IsHueChannel(ColourSpace space, int index)
{
    return (index == 0 && HasHueFirst(space)) || (index == 2 && HasHueLast(space));
}

// Numbers beyond single precision are the largest there is, as the browser
// stores them.
double Representable(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? value : std::clamp(value, -largest, largest);
}

class FunctionParser {
public:
    FunctionParser(TokenCursor& arguments, int depth) : arguments_(arguments), depth_(depth) { }

    std::optional<ColourValue> Parse(std::string_view functionName);

private:
    bool ConsumeSpaceAndOrigin(std::string_view functionName);
    bool ConsumeChannel(int index, bool alpha);
    bool ConsumeSeparatorsAndAlpha();
    bool LegacyRulesHold() const;
    ColourValue AbsoluteColour() const;

    TokenCursor& arguments_;
    int depth_;
    ColourSpace space_ = ColourSpace::LegacySrgb;
    std::optional<ColourValue> origin_;
    std::array<RelativeChannel, 4> channels_;  // alpha 1 unless given
    bool alphaGiven_ = false;
    bool legacySyntax_ = false;
};

bool FunctionParser::ConsumeSpaceAndOrigin(std::string_view functionName)
{
    bool isColorFunction = false;
    const std::optional<ColourSpace> space = FunctionSpace(functionName, isColorFunction);
    if (!space)
        return false;
    if (arguments_.ConsumeKeyword("from")) {
        origin_ = ConsumeColour(arguments_, depth_ + 1);
        if (!origin_)
            return false;
    }
    space_ = *space;
    if (isColorFunction) {
        const Token* name = arguments_.Peek();
        const std::optional<ColourSpace> named = name && name->type == TokenType::Ident
            ? PredefinedSpaceNamed(name->text)
            : std::nullopt;
        if (!named)
            return false;
        arguments_.Skip();
        space_ = *named;
    }
    return true;
}

bool FunctionParser::ConsumeChannel(int index, bool alpha)
{
    RelativeChannel& channel = channels_[std::size_t(alpha ? 3 : index)];
    const Token* token = arguments_.Peek();
    if (!token)
        return false;
    const bool hue = !alpha && IsHueChannel(space_, index);
    channel = {};
    if (token->type == TokenType::Ident && MatchesKeyword(token->text, "none")) {
        arguments_.Skip();
        return true;
    }
    channel.kind = RelativeChannel::Kind::Literal;
    if (token->type == TokenType::Number || (token->type == TokenType::Percentage && !hue)) {
        channel.type = token->type == TokenType::Number ? MathType::Number : MathType::Percentage;
        channel.value = Representable(token->number);
        arguments_.Skip();
        return true;
    }
    if (token->type == TokenType::Dimension && hue && DegreesPerUnit(token->text) != 0) {
        channel.value = Representable(token->number * DegreesPerUnit(token->text));
        arguments_.Skip();
        return true;
    }
    const std::array<std::string_view, 4> names = ChannelNames(space_);
    const std::span<const std::string_view> keywords = origin_ ? std::span(names) : std::span<const std::string_view>();
    if (token->type == TokenType::Ident) {
        const auto found = std::find_if(keywords.begin(), keywords.end(),
                                        [&](std::string_view name) { return MatchesKeyword(token->text, name); });
        if (found == keywords.end())
            return false;
        channel.kind = RelativeChannel::Kind::Keyword;
        channel.value = double(found - keywords.begin());
        arguments_.Skip();
        return true;
    }
    std::optional<MathExpression> expression = MathExpression::Parse(arguments_, keywords, maximumNesting - depth_);
    if (!expression)
        return false;
    const MathType type = expression->Type();
    if (type == (hue ? MathType::Percentage : MathType::Angle))
        return false;
    channel.kind = RelativeChannel::Kind::Expression;
    channel.type = type;
    channel.expression = std::make_shared<const MathExpression>(std::move(*expression));
    return true;
}

bool FunctionParser::ConsumeSeparatorsAndAlpha()
{
    for (int i = 0; i < 3; ++i) {
        if (!ConsumeChannel(i, false))
            return false;
        if (i == 2)
            break;
        const bool comma = arguments_.ConsumeComma();
        if (i == 0 && comma) {
            // Commas are the legacy syntax, which relative colours lack.
            if (origin_ || !IsLegacy(space_))
                return false;
            legacySyntax_ = true;
        } else if (comma != legacySyntax_) {
            return false;
        }
    }
    alphaGiven_ = legacySyntax_ ? arguments_.ConsumeComma() : arguments_.ConsumeDelim('/');
    if (alphaGiven_ && !ConsumeChannel(3, true))
        return false;
    return arguments_.AtEnd();
}

bool FunctionParser::LegacyRulesHold() const
{
    if (!legacySyntax_)
        return true;
    if (space_ == ColourSpace::Hwb)
        return false;
    for (int i = 0; i < 4; ++i) {
        const RelativeChannel& channel = channels_[std::size_t(i)];
        if (channel.kind == RelativeChannel::Kind::None && (i < 3 || alphaGiven_))
            return false;
    }
    // rgb() is all numbers or all percentages; hsl() has percentages for
    // saturation and lightness.
    if (space_ == ColourSpace::LegacySrgb)
        return channels_[0].type == channels_[1].type && channels_[1].type == channels_[2].type;
    return channels_[1].type == MathType::Percentage && channels_[2].type == MathType::Percentage;
}

// A channel of an absolute colour: none, or its value in the space's units.
std::optional<double> AbsoluteChannel(const RelativeChannel& channel, ColourSpace space, int index)
{
    if (channel.kind == RelativeChannel::Kind::None)
        return std::nullopt;
    const double value = channel.kind == RelativeChannel::Kind::Expression ? channel.expression->Evaluate()
                                                                           : channel.value;
    if (channel.type == MathType::Percentage)
        return Representable(value) / 100.0 * PercentageBase(space, index);
    return value;
}

ColourValue FunctionParser::AbsoluteColour() const
{
    Components components{};
    std::array<bool, 3> missing{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> channel = AbsoluteChannel(channels_[std::size_t(i)], space_, i);
        missing[std::size_t(i)] = !channel;
        double value = channel.value_or(0);
        if (IsHueChannel(space_, i)) {
            value = std::isfinite(value) ? std::fmod(std::fmod(value, 360.0) + 360.0, 360.0) : 0.0;
        } else if (space_ == ColourSpace::LegacySrgb) {
            value = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 255.0);
        } else if (HasHueFirst(space_)) {
            value /= 100.0;
            value = legacySyntax_ ? std::clamp(value, 0.0, 1.0) : std::max(value, 0.0);
        }
        components[std::size_t(i)] = float(value);
    }
    std::optional<double> alpha = 1.0;
    if (alphaGiven_)
        alpha = AbsoluteChannel(channels_[3], space_, 3);
    if (alpha) {
        alpha = std::isnan(*alpha) ? 0.0 : std::clamp(*alpha, 0.0, 1.0);
        // rgb() with commas keeps its alpha in 8 bits, as the browser does.
        if (legacySyntax_ && space_ == ColourSpace::LegacySrgb)
            alpha = std::round(*alpha * 255.0) / 255.0;
    }
    return MakeColour(space_, components, float(alpha.value_or(0)), missing, !alpha);
}

std::optional<ColourValue> FunctionParser::Parse(std::string_view functionName)
{
    if (!ConsumeSpaceAndOrigin(functionName) || !ConsumeSeparatorsAndAlpha() || !LegacyRulesHold())
        return std::nullopt;
    if (!origin_)
        return AbsoluteColour();
    RelativeColour relative{*origin_, space_, channels_};
    if (!alphaGiven_)
        relative.channels[3] = {RelativeChannel::Kind::Keyword, MathType::Number, 3, nullptr};
    return ColourValue::Relative(std::move(relative));
}

}  // namespace

std::optional<ColourValue> ConsumeColourFunction(TokenCursor& cursor, int depth)
{
    const Token* token = cursor.Peek();
    if (!token || token->type != TokenType::Function || depth > maximumNesting)
        return std::nullopt;
    const std::string_view name = token->text;
    TokenCursor attempt = cursor;
    TokenCursor arguments = attempt.ConsumeBlock();
    std::optional<ColourValue> colour = FunctionParser(arguments, depth).Parse(name);
    if (colour)
        cursor = attempt;
    return colour;
}

}  // namespace tavelin::css
