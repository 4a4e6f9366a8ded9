#include "import/css/background_values.h"

#include "import/css/colour_parser.h"
#include "import/css/component_reader.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavelin::css {

namespace {

template <std::size_t size> bool IsOneOf(const Token* token, const std::array<std::string_view, size>& names)
{
    if (!token || token->type != TokenType::Ident)
        return false;
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return MatchesKeyword(token->text, name); });
}

constexpr auto imageFunctions = std::to_array<std::string_view>({
    "url",
    "src",
    "linear-gradient",
    "repeating-linear-gradient",
    "radial-gradient",
    "repeating-radial-gradient",
    "conic-gradient",
    "repeating-conic-gradient",
    "-webkit-linear-gradient",
    "-webkit-repeating-linear-gradient",
    "-webkit-radial-gradient",
    "-webkit-repeating-radial-gradient",
    "-webkit-gradient",
    "image-set",
    "-webkit-image-set",
    "cross-fade",
    "-webkit-cross-fade",
    "paint",
});

constexpr auto mathFunctions = std::to_array<std::string_view>({
    "calc",
    "-webkit-calc",
    "min",
    "max",
    "clamp",
    "round",
    "mod",
    "rem",
    "abs",
    "sign",
    "anchor",
    "anchor-size",
});

constexpr auto lengthUnits = std::to_array<std::string_view>({
    "px",  "em",  "rem",   "ex",    "rex",   "ch",   "rch", "ic",  "ric", "cap",   "rcap",  "lh",    "rlh",
    "vw",  "vh",  "vi",    "vb",    "vmin",  "vmax", "svw", "svh", "svi", "svb",   "svmin", "svmax", "lvw",
    "lvh", "lvi", "lvb",   "lvmin", "lvmax", "dvw",  "dvh", "dvi", "dvb", "dvmin", "dvmax", "cqw",   "cqh",
    "cqi", "cqb", "cqmin", "cqmax", "cm",    "mm",   "q",   "in",  "pt",  "pc",
});

bool IsImage(const Token* token)
{
    if (!token)
        return false;
    if (token->type == TokenType::Url)
        return true;
    if (token->type != TokenType::Function)
        return false;
    return std::any_of(imageFunctions.begin(), imageFunctions.end(),
                       [&](std::string_view name) { return MatchesKeyword(token->text, name); });
}

bool IsLengthPercentage(const Token* token)
{
    if (!token)
        return false;
    switch (token->type) {
    case TokenType::Percentage:
        return true;
    case TokenType::Number:
        return token->number == 0;
    case TokenType::Dimension:
        return std::find(lengthUnits.begin(), lengthUnits.end(), std::string_view(LowerName(token->text)))
            != lengthUnits.end();
    case TokenType::Function:
        return std::any_of(mathFunctions.begin(), mathFunctions.end(),
                           [&](std::string_view name) { return MatchesKeyword(token->text, name); });
    default:
        return false;
    }
}

bool IsPositionPart(const Token* token)
{
    if (!token)
        return false;
    static constexpr auto keywords = std::to_array<std::string_view>({"left", "right", "top", "bottom", "center"});
    return IsOneOf(token, keywords) || IsLengthPercentage(token);
}

// What one layer of the shorthand has set so far; each part at most once.
struct LayerParts {
    bool image = false;
    bool hasImage = false;  // an image other than "none"
    bool position = false;
    bool repeat = false;
    bool attachment = false;
    int boxes = 0;
    std::optional<ColourValue> colour;
    bool any = false;
};

class LayerReader {
public:
    LayerReader(ComponentValues layer, bool finalLayer) : reader_(layer), finalLayer_(finalLayer) { }

    std::optional<LayerParts> Read()
    {
        while (const Token* token = reader_.PeekSkippingWhitespace()) {
            if (!ReadPart(token))
                return std::nullopt;
            parts_.any = true;
        }
        return parts_.any ? std::optional(parts_) : std::nullopt;
    }

private:
    bool ReadPart(const Token* token)
    {
        static constexpr auto repeats = std::to_array<std::string_view>(
            {"repeat-x", "repeat-y", "repeat", "space", "round", "no-repeat"});
        static constexpr auto attachments = std::to_array<std::string_view>({"scroll", "fixed", "local"});
        static constexpr auto boxes = std::to_array<std::string_view>({"border-box", "padding-box", "content-box"});
        if (IsImage(token) || IsIdent(token, "none")) {
            if (!Once(parts_.image))
                return false;
            parts_.hasImage = !IsIdent(reader_.Next(), "none");
            return true;
        }
        if (IsPositionPart(token))
            return Once(parts_.position) && ReadPositionAndSize();
        if (IsOneOf(token, repeats))
            return Once(parts_.repeat) && ReadRepeat();
        if (IsOneOf(token, attachments))
            return Once(parts_.attachment) && reader_.Next() != nullptr;
        if (IsOneOf(token, boxes))
            return ++parts_.boxes <= 2 && reader_.Next() != nullptr;
        return ReadColour();
    }

    static bool Once(bool& seen)
    {
        if (seen)
            return false;
        seen = true;
        return true;
    }

    bool ReadPositionAndSize()
    {
        int count = 0;
        while (count < 4 && IsPositionPart(reader_.PeekSkippingWhitespace())) {
            reader_.Next();
            ++count;
        }
        if (!IsDelim(reader_.PeekSkippingWhitespace(), '/'))
            return true;
        reader_.Next();
        const Token* size = reader_.NextSkippingWhitespace();
        if (IsIdent(size, "cover") || IsIdent(size, "contain"))
            return true;
        const auto isSize = [&](const Token* token) {
            return token && (IsIdent(token, "auto") || IsLengthPercentage(token));
        };
        if (!isSize(size))
            return false;
        if (isSize(reader_.PeekSkippingWhitespace()))
            reader_.Next();
        return true;
    }

    bool ReadRepeat()
    {
        const Token* first = reader_.Next();
        if (IsIdent(first, "repeat-x") || IsIdent(first, "repeat-y"))
            return true;
        static constexpr auto pairable = std::to_array<std::string_view>({"repeat", "space", "round", "no-repeat"});
        if (IsOneOf(reader_.PeekSkippingWhitespace(), pairable))
            reader_.Next();
        return true;
    }

    bool ReadColour()
    {
        if (!finalLayer_ || parts_.colour)
            return false;
        const std::size_t start = reader_.Position();
        const Token* token = reader_.Next();
        parts_.colour = ParseColour(ComponentValues(token, reader_.Position() - start));
        return parts_.colour.has_value();
    }

    ComponentReader reader_;
    bool finalLayer_;
    LayerParts parts_;
};

}  // namespace

std::optional<BackgroundValue> ReadBackgroundShorthand(ComponentValues value)
{
    std::size_t layers = 0;
    ForEachCommaSeparated(value, [&](ComponentValues) { return ++layers, true; });
    BackgroundValue background;
    std::size_t layer = 0;
    const bool valid = ForEachCommaSeparated(value, [&](ComponentValues part) {
        const std::optional<LayerParts> parts = LayerReader(part, ++layer == layers).Read();
        if (!parts)
            return false;
        background.image = background.image || parts->hasImage;
        if (parts->colour)
            background.colour = parts->colour;
        return true;
    });
    return valid ? std::optional(background) : std::nullopt;
}

std::optional<bool> ReadBackgroundImage(ComponentValues value)
{
    bool image = false;
    const bool valid = ForEachCommaSeparated(value, [&](ComponentValues part) {
        ComponentReader reader(part);
        const Token* token = reader.NextSkippingWhitespace();
        if (!(IsImage(token) || IsIdent(token, "none")) || !reader.OnlyWhitespaceLeft())
            return false;
        image = image || !IsIdent(token, "none");
        return true;
    });
    return valid ? std::optional(image) : std::nullopt;
}

}  // namespace tavelin::css
