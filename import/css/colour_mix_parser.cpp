#include "import/css/colour_math.h"
#include "import/css/colour_parsing.h"

#include <algorithm>
#include <cmath>

namespace tavelin::css {

namespace {

struct Interpolation {
    ColourSpace space = ColourSpace::Oklab;
    HueMethod method = HueMethod::Shorter;
};

// "in <space> [<method> hue]?"; without it, color-mix() mixes in Oklab.
std::optional<Interpolation> ConsumeInterpolation(TokenCursor& arguments)
{
    Interpolation interpolation;
    if (!arguments.ConsumeKeyword("in"))
        return interpolation;
    const Token* name = arguments.Peek();
    const std::optional<ColourSpace> space = name && name->type == TokenType::Ident
        ? InterpolationSpaceNamed(name->text)
        : std::nullopt;
    if (!space)
        return std::nullopt;
    arguments.Skip();
    interpolation.space = *space;
    const Token* method = arguments.Peek();
    if (HasHue(*space) && method && method->type == TokenType::Ident) {
        if (const std::optional<HueMethod> named = HueMethodNamed(method->text)) {
            arguments.Skip();
            if (!arguments.ConsumeKeyword("hue"))
                return std::nullopt;
            interpolation.method = *named;
        }
    }
    if (!arguments.ConsumeComma())
        return std::nullopt;
    return interpolation;
}

// A percentage from 0 to 100, written or computed; a computed one outside
// that range is brought within it.
std::optional<double> ConsumePercentage(TokenCursor& arguments, int depth, bool& found)
{
    found = false;
    const Token* token = arguments.Peek();
    if (!token)
        return std::nullopt;
    if (token->type == TokenType::Percentage) {
        found = true;
        arguments.Skip();
        if (token->number < 0 || token->number > 100)
            return std::nullopt;
        return token->number;
    }
    if (token->type != TokenType::Function)
        return std::nullopt;
    TokenCursor attempt = arguments;
    const std::optional<MathExpression> expression = MathExpression::Parse(attempt, {}, maximumNesting - depth);
    if (!expression || expression->Type() != MathType::Percentage)
        return std::nullopt;
    found = true;
    arguments = attempt;
    const double value = expression->Evaluate();
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0);
}

// A colour and an optional percentage, in either order.
bool ConsumeMixItem(TokenCursor& arguments, int depth, std::optional<ColourValue>& colour,
                    std::optional<double>& percentage)
{
    bool found = false;
    percentage = ConsumePercentage(arguments, depth, found);
    if (found && !percentage)
        return false;
    colour = ConsumeColour(arguments, depth + 1);
    if (!colour)
        return false;
    if (!found) {
        percentage = ConsumePercentage(arguments, depth, found);
        if (found && !percentage)
            return false;
    }
    return true;
}

}  // namespace

std::optional<ColourValue> ConsumeColourMix(TokenCursor& cursor, int depth)
{
    if (depth > maximumNesting)
        return std::nullopt;
    TokenCursor attempt = cursor;
    TokenCursor arguments = attempt.ConsumeBlock();
    const std::optional<Interpolation> interpolation = ConsumeInterpolation(arguments);
    std::optional<ColourValue> first, second;
    std::optional<double> firstPercentage, secondPercentage;
    if (!interpolation || !ConsumeMixItem(arguments, depth, first, firstPercentage) || !arguments.ConsumeComma()
        || !ConsumeMixItem(arguments, depth, second, secondPercentage) || !arguments.AtEnd())
        return std::nullopt;
    cursor = attempt;
    return ColourValue::Mix(interpolation->space, interpolation->method, std::move(*first), std::move(*second),
                            MixProportionsOf(firstPercentage, secondPercentage));
}

std::optional<ColourValue> ConsumeLightDark(TokenCursor& cursor, int depth)
{
    if (depth > maximumNesting)
        return std::nullopt;
    TokenCursor attempt = cursor;
    TokenCursor arguments = attempt.ConsumeBlock();
    std::optional<ColourValue> light = ConsumeColour(arguments, depth + 1);
    if (!light || !arguments.ConsumeComma())
        return std::nullopt;
    std::optional<ColourValue> dark = ConsumeColour(arguments, depth + 1);
    if (!dark || !arguments.AtEnd())
        return std::nullopt;
    cursor = attempt;
    return ColourValue::LightDark(std::move(*light), std::move(*dark));
}

}  // namespace tavelin::css
