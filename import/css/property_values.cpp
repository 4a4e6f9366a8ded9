#include "import/css/property_values.h"

#include "import/css/background_values.h"
#include "import/css/colour_parser.h"
#include "import/css/component_reader.h"

#include <span>

namespace tavelin::css {

namespace {

const Token* SoleToken(ComponentValues value)
{
    ComponentReader reader(value);
    const Token* token = reader.NextSkippingWhitespace();
    return reader.OnlyWhitespaceLeft() ? token : nullptr;
}

void NoteHowWritten(DeclaredValue& declared, ComponentValues value)
{
    const Token* token = SoleToken(value);
    declared.writtenAsInherit = IsIdent(token, "inherit") || IsIdent(token, "unset") || IsIdent(token, "currentcolor");
    declared.writtenAsRevert = IsIdent(token, "revert") || IsIdent(token, "revert-layer");
}

std::optional<DeclaredValue> ReadLonghand(Property property, ComponentValues value, bool quirksMode)
{
    DeclaredValue declared;
    switch (property) {
    case Property::Color:
    case Property::BackgroundColor:
        declared.colour = ParseColour(value, {quirksMode});
        if (!declared.colour)
            return std::nullopt;
        break;
    case Property::BackgroundImage:
        if (const std::optional<bool> image = ReadBackgroundImage(value))
            declared.image = *image;
        else
            return std::nullopt;
        break;
    case Property::ColorScheme:
        if (const std::optional<ColourSchemes> schemes = ReadColourSchemes(value))
            declared.schemes = *schemes;
        else
            return std::nullopt;
        break;
    }
    return declared;
}

// background sets both longhands that count: its final colour
// (transparent when it names none) and whether it has an image.
std::optional<DeclaredValue> ReadFromBackground(Property property, ComponentValues value)
{
    const std::optional<BackgroundValue> background = ReadBackgroundShorthand(value);
    if (!background)
        return std::nullopt;
    DeclaredValue declared;
    if (property == Property::BackgroundColor)
        declared.colour = background->colour.value_or(ColourValue(MakeRgb(0, 0, 0, 0)));
    else
        declared.image = background->image;
    return declared;
}

struct NamedProperty {
    std::string_view name;
    std::array<Property, PropertyCount> longhands;
    int longhandCount;
    ValueSyntax syntax;

    std::span<const Property> Longhands() const { return std::span(longhands).first(longhandCount); }
};

LonghandValues Longhands(const NamedProperty& property, const DeclaredValue& value)
{
    LonghandValues longhands;
    for (Property longhand : property.Longhands())
        longhands.values[longhands.count++] = {longhand, value};
    return longhands;
}

const NamedProperty* PropertyNamed(std::string_view lowerName)
{
    static constexpr NamedProperty properties[] = {
        {"color", {Property::Color}, 1, ValueSyntax::Longhand},
        {"background-color", {Property::BackgroundColor}, 1, ValueSyntax::Longhand},
        {"background-image", {Property::BackgroundImage}, 1, ValueSyntax::Longhand},
        {"color-scheme", {Property::ColorScheme}, 1, ValueSyntax::Longhand},
        {"background", {Property::BackgroundColor, Property::BackgroundImage}, 2, ValueSyntax::Background},
        {"all",
         {Property::Color, Property::BackgroundColor, Property::BackgroundImage, Property::ColorScheme},
         4,
         ValueSyntax::All},
    };
    for (const NamedProperty& property : properties) {
        if (property.name == lowerName)
            return &property;
    }
    return nullptr;
}

}  // namespace

bool IsPageColourProperty(std::string_view lowerName)
{
    return PropertyNamed(lowerName) != nullptr;
}

std::optional<LonghandValues> ReadDeclaration(std::string_view lowerName, ComponentValues value, bool quirksMode)
{
    const NamedProperty* property = PropertyNamed(lowerName);
    if (!property)
        return std::nullopt;
    DeclaredValue declared;
    NoteHowWritten(declared, value);
    declared.keyword = CssWideKeywordOf(value);
    if (declared.keyword != CssWideKeyword::None)
        return Longhands(*property, declared);
    const std::optional<bool> substitution = HoldsSubstitution(value);
    if (!substitution)
        return std::nullopt;
    if (*substitution) {
        declared.unsubstituted = SourceText(value);
        declared.syntax = property->syntax;
        return Longhands(*property, declared);
    }
    if (property->syntax == ValueSyntax::All)
        return std::nullopt;
    LonghandValues longhands;
    for (Property longhand : property->Longhands()) {
        std::optional<DeclaredValue> read = ReadSubstitutedValue(longhand, property->syntax, value, quirksMode);
        if (!read)
            return std::nullopt;
        read->writtenAsInherit = declared.writtenAsInherit;
        read->writtenAsRevert = declared.writtenAsRevert;
        longhands.values[longhands.count++] = {longhand, *read};
    }
    return longhands;
}

std::optional<DeclaredValue> ReadSubstitutedValue(Property property, ValueSyntax syntax, ComponentValues value,
                                                  bool quirksMode)
{
    if (const CssWideKeyword keyword = CssWideKeywordOf(value); keyword != CssWideKeyword::None) {
        DeclaredValue declared;
        declared.keyword = keyword;
        return declared;
    }
    switch (syntax) {
    case ValueSyntax::Longhand:
        return ReadLonghand(property, value, quirksMode);
    case ValueSyntax::Background:
        return ReadFromBackground(property, value);
    case ValueSyntax::All:
        break;
    }
    return std::nullopt;
}

CssWideKeyword CssWideKeywordOf(ComponentValues value)
{
    const Token* token = SoleToken(value);
    if (IsIdent(token, "initial"))
        return CssWideKeyword::Initial;
    if (IsIdent(token, "inherit"))
        return CssWideKeyword::Inherit;
    if (IsIdent(token, "unset"))
        return CssWideKeyword::Unset;
    if (IsIdent(token, "revert"))
        return CssWideKeyword::Revert;
    if (IsIdent(token, "revert-layer"))
        return CssWideKeyword::RevertLayer;
    return CssWideKeyword::None;
}

std::optional<bool> HoldsSubstitution(ComponentValues value)
{
    bool holds = false;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const Token& token = value[at];
        const bool var = IsFunction(&token, "var");
        if (!var && !IsFunction(&token, "env") && !IsFunction(&token, "attr"))
            continue;
        ComponentReader arguments(value.subspan(at + 1, token.closingOffset ? token.closingOffset - 1 : 0));
        const Token* name = arguments.NextSkippingWhitespace();
        if (!name || name->type != TokenType::Ident || (var && !name->text.starts_with("--")))
            return std::nullopt;
        const Token* after = arguments.NextSkippingWhitespace();
        if (after && (var ? after->type != TokenType::Comma : false))
            return std::nullopt;
        holds = true;
    }
    return holds;
}

std::string_view SourceText(ComponentValues value)
{
    if (value.empty())
        return {};
    const char* start = value.front().source.data();
    const char* end = value.back().source.data() + value.back().source.size();
    return end > start ? std::string_view(start, std::size_t(end - start)) : std::string_view();
}

std::optional<ColourSchemes> ReadColourSchemes(ComponentValues value)
{
    ComponentReader reader(value);
    ColourSchemes schemes{false, false, false};
    bool only = false;
    bool any = false;
    while (const Token* token = reader.NextSkippingWhitespace()) {
        if (token->type != TokenType::Ident)
            return std::nullopt;
        if (IsIdent(token, "normal")) {
            if (any || !reader.OnlyWhitespaceLeft())
                return std::nullopt;
            return ColourSchemes{};
        }
        if (IsIdent(token, "only")) {
            if (only || (any && !reader.OnlyWhitespaceLeft()))
                return std::nullopt;
            only = true;
            continue;
        }
        if (IsIdent(token, "none") || IsIdent(token, "default"))
            return std::nullopt;
        schemes.light = schemes.light || IsIdent(token, "light");
        schemes.dark = schemes.dark || IsIdent(token, "dark");
        any = true;
    }
    if (!any)
        return std::nullopt;
    return schemes;
}

ColourScheme UsedColourScheme(const ColourSchemes& element, const ColourSchemes& page)
{
    const ColourSchemes& chosen = element.normal || (!element.light && !element.dark) ? page : element;
    return !chosen.normal && chosen.dark && !chosen.light ? ColourScheme::Dark : ColourScheme::Light;
}

}  // namespace tavelin::css
