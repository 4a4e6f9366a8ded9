#include "import/css/colour_parser.h"

#include "core/ascii.h"
#include "core/css_colour_names.h"
#include "import/css/ascii_match.h"
#include "import/css/colour_parsing.h"

#include <array>
#include <charconv>
#include <string>

namespace tavelin::css {

namespace {

// The colour of 3, 4, 6 or 8 hex digits (#rgb, #rgba, #rrggbb, #rrggbbaa).
std::optional<Colour> HexColour(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigitValue(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    std::array<int, 4> channels = {0, 0, 0, 255};
    const bool shortForm = digits.size() <= 4;
    for (std::size_t c = 0; c < digits.size() / (shortForm ? 1 : 2); ++c)
        channels[c] = shortForm ? values[c] * 17 : values[2 * c] * 16 + values[2 * c + 1];
    return MakeRgb(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Colour> NamedColour(std::string_view name)
{
    // The names are ASCII and the longest has 20 letters.
    std::array<char16_t, 24> wide{};
    if (name.size() > wide.size())
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return std::nullopt;
        wide[i] = char16_t(name[i]);
    }
    const QStringView line = CssColourValueLine(QStringView(wide.data(), qsizetype(name.size())));
    if (line.size() != 7)
        return std::nullopt;
    const std::string hex = line.mid(1).toString().toStdString();
    return HexColour(hex);
}

std::optional<ColourValue> KeywordColour(std::string_view name)
{
    if (MatchesKeyword(name, "currentcolor"))
        return ColourValue::CurrentColour();
    if (MatchesKeyword(name, "transparent"))
        return ColourValue(MakeRgb(0, 0, 0, 0));
    if (const std::optional<Colour> named = NamedColour(name))
        return ColourValue(*named);
    if (const std::optional<SystemColour> system = SystemColourNamed(name))
        return ColourValue::System(*system);
    return std::nullopt;
}

// The hashless hex colour quirk: an identifier as it is written; a number
// or dimension, which must be a whole number from 0 to 999999 written
// without a fraction or exponent, as its integer (the unit after it) with
// zeros in front up to six characters.
std::optional<Colour> QuirkyHexColour(const Token& token)
{
    std::string digits;
    if (token.type == TokenType::Ident) {
        digits = token.text;
    } else if (token.type == TokenType::Number || token.type == TokenType::Dimension) {
        if (!token.integer || token.number < 0 || token.number >= 1000000)
            return std::nullopt;
        digits = std::to_string(int(token.number));
        if (token.type == TokenType::Dimension)
            digits += token.text;
        if (digits.size() < 6)
            digits.insert(0, 6 - digits.size(), '0');
    } else {
        return std::nullopt;
    }
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    return HexColour(digits);
}

}  // namespace

std::optional<ColourValue> ConsumeColour(TokenCursor& cursor, int depth)
{
    const Token* token = cursor.Peek();
    if (!token || depth > maximumNesting)
        return std::nullopt;
    TokenCursor attempt = cursor;
    std::optional<ColourValue> colour;
    if (token->type == TokenType::Hash) {
        if (const std::optional<Colour> hex = HexColour(token->text))
            colour = ColourValue(*hex);
        attempt.Skip();
    } else if (token->type == TokenType::Ident) {
        colour = KeywordColour(token->text);
        attempt.Skip();
    } else if (token->type == TokenType::Function) {
        if (MatchesKeyword(token->text, "color-mix"))
            colour = ConsumeColourMix(attempt, depth + 1);
        else if (MatchesKeyword(token->text, "light-dark"))
            colour = ConsumeLightDark(attempt, depth + 1);
        else
            colour = ConsumeColourFunction(attempt, depth + 1);
    }
    if (colour)
        cursor = attempt;
    return colour;
}

bool IsQuirkyColourProperty(std::string_view property)
{
    for (const std::string_view name : {"color", "background-color", "border-color", "border-top-color",
                                        "border-right-color", "border-bottom-color", "border-left-color"}) {
        if (property == name)
            return true;
    }
    return false;
}

std::optional<ColourValue> ParseColour(ComponentValues value, ColourSyntax syntax)
{
    TokenCursor cursor(value);
    if (std::optional<ColourValue> colour = ConsumeColour(cursor, 0); colour && cursor.AtEnd())
        return colour;
    if (!syntax.hashlessHexQuirk)
        return std::nullopt;
    TokenCursor quirky(value);
    const Token* token = quirky.Peek();
    if (!token)
        return std::nullopt;
    quirky.Skip();
    if (!quirky.AtEnd())
        return std::nullopt;
    if (const std::optional<Colour> colour = QuirkyHexColour(*token))
        return ColourValue(*colour);
    return std::nullopt;
}

}  // namespace tavelin::css
