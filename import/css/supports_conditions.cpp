#include "import/css/supports_conditions.h"

#include "import/css/component_reader.h"
#include "import/css/known_properties.h"
#include "import/css/property_values.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavelin::css {

namespace {

// How deep parentheses may nest in a condition before it counts as invalid.
constexpr int maxNesting = 32;

// Properties whose values are keywords, often asked about with @supports,
// and the keywords the browser takes: a value of any other word is not
// supported, which a condition such as "not (display: grid)" depends on.
struct KeywordProperty {
    std::string_view name;
    std::array<std::string_view, 28> keywords;
    int maxWords = 1;
};

const auto keywordProperties = std::to_array<KeywordProperty>({
    {"display",
     {"none",
      "contents",
      "block",
      "inline",
      "inline-block",
      "flex",
      "inline-flex",
      "grid",
      "inline-grid",
      "flow-root",
      "flow",
      "table",
      "inline-table",
      "table-row",
      "table-cell",
      "table-column",
      "table-column-group",
      "table-header-group",
      "table-footer-group",
      "table-row-group",
      "table-caption",
      "list-item",
      "ruby",
      "ruby-text",
      "math",
      "-webkit-box",
      "-webkit-inline-box"},
     3},
    {"position", {"static", "relative", "absolute", "fixed", "sticky", "-webkit-sticky"}},
    {"text-wrap", {"wrap", "nowrap", "balance", "pretty", "stable"}, 2},
    {"content-visibility", {"visible", "auto", "hidden"}},
    {"field-sizing", {"fixed", "content"}},
    {"container-type", {"normal", "size", "inline-size", "scroll-state"}, 2},
    {"overflow", {"visible", "hidden", "clip", "scroll", "auto", "overlay"}, 2},
    {"box-sizing", {"content-box", "border-box"}},
});

// Whether a keyword property takes the value; nothing for other properties.
std::optional<bool> TakesKeywords(std::string_view lowerName, ComponentValues value)
{
    const auto property = std::find_if(keywordProperties.begin(), keywordProperties.end(),
                                       [&](const KeywordProperty& entry) { return entry.name == lowerName; });
    if (property == keywordProperties.end())
        return std::nullopt;
    if (CssWideKeywordOf(value) != CssWideKeyword::None || HoldsSubstitution(value).value_or(false))
        return true;
    ComponentReader reader(value);
    int words = 0;
    while (const Token* token = reader.NextSkippingWhitespace()) {
        if (token->type != TokenType::Ident || ++words > property->maxWords)
            return false;
        const LowerName word(token->text);
        if (std::find(property->keywords.begin(), property->keywords.end(), std::string_view(word))
            == property->keywords.end())
            return false;
    }
    return words > 0;
}

// "name: value", with "!important" allowed at its end; nothing when the
// tokens are no declaration.
std::optional<bool> SupportsDeclaration(ComponentValues contents, bool quirksMode)
{
    ComponentReader reader(contents);
    const Token* name = reader.NextSkippingWhitespace();
    const Token* colon = reader.NextSkippingWhitespace();
    if (!name || name->type != TokenType::Ident || !colon || colon->type != TokenType::Colon)
        return std::nullopt;
    reader.SkipWhitespace();
    ComponentValues value = reader.Rest();
    while (!value.empty() && value.back().type == TokenType::Whitespace)
        value = value.first(value.size() - 1);
    if (value.size() >= 2 && IsIdent(&value.back(), "important")) {
        std::size_t bang = value.size() - 1;
        while (bang > 0 && value[bang - 1].type == TokenType::Whitespace)
            --bang;
        if (bang > 0 && IsDelim(&value[bang - 1], '!')) {
            value = value.first(bang - 1);
            while (!value.empty() && value.back().type == TokenType::Whitespace)
                value = value.first(value.size() - 1);
        }
    }
    if (name->text.starts_with("--"))
        return true;
    const LowerName lowered(name->text);
    const std::string_view lowerName = lowered;
    if (value.empty())
        return false;
    if (IsPageColourProperty(lowerName))
        return ReadDeclaration(lowerName, value, quirksMode).has_value();
    return TakesKeywords(lowerName, value).value_or(IsKnownProperty(lowerName));
}

bool SupportsFontFunction(const Token& function, ComponentValues arguments)
{
    static constexpr auto formats = std::to_array<std::string_view>(
        {"collection", "opentype", "truetype", "woff", "woff2"});
    static constexpr auto techs = std::to_array<std::string_view>({"color-cbdt", "color-colrv0", "color-colrv1",
                                                                   "color-sbix", "features-opentype", "incremental",
                                                                   "palettes", "variations"});
    ComponentReader reader(arguments);
    const Token* name = reader.NextSkippingWhitespace();
    if (!name || name->type != TokenType::Ident || !reader.OnlyWhitespaceLeft())
        return false;
    const LowerName lowered(name->text);
    const std::string_view lower = lowered;
    if (IsFunction(&function, "font-format"))
        return std::find(formats.begin(), formats.end(), lower) != formats.end();
    return std::find(techs.begin(), techs.end(), lower) != techs.end();
}

class SupportsReader {
public:
    SupportsReader(ComponentValues condition, const SelectorMatcher& selectors, int depth)
        : reader_(condition), selectors_(selectors), depth_(depth)
    {
    }

    std::optional<bool> Condition()
    {
        if (IsIdent(reader_.PeekSkippingWhitespace(), "not")) {
            reader_.Next();
            const std::optional<bool> operand = InParens();
            return operand && reader_.OnlyWhitespaceLeft() ? std::optional(!*operand) : std::nullopt;
        }
        std::optional<bool> result = InParens();
        std::string_view joiner;
        while (result && !reader_.OnlyWhitespaceLeft()) {
            const Token* token = reader_.Next();
            const std::string_view word = IsIdent(token, "and") ? "and" : IsIdent(token, "or") ? "or" : "";
            if (word.empty() || (!joiner.empty() && joiner != word))
                return std::nullopt;
            joiner = word;
            const std::optional<bool> operand = InParens();
            if (!operand)
                return std::nullopt;
            result = word == "and" ? *result && *operand : *result || *operand;
        }
        return result;
    }

private:
    std::optional<bool> InParens()
    {
        const Token* token = reader_.NextSkippingWhitespace();
        if (token && token->type == TokenType::Function)
            return Function(*token, reader_.ContentsOf(token));
        if (!token || token->type != TokenType::OpenParen)
            return std::nullopt;
        const ComponentValues contents = reader_.ContentsOf(token);
        if (depth_ < maxNesting) {
            SupportsReader inner(contents, selectors_, depth_ + 1);
            const std::optional<bool> condition = inner.Condition();
            if (condition && inner.reader_.OnlyWhitespaceLeft())
                return condition;
        }
        return SupportsDeclaration(contents, selectors_.QuirksMode()).value_or(false);
    }

    bool Function(const Token& function, ComponentValues arguments)
    {
        if (IsFunction(&function, "selector"))
            return selectors_.IsValidComplexSelector(arguments);
        if (IsFunction(&function, "font-format") || IsFunction(&function, "font-tech"))
            return SupportsFontFunction(function, arguments);
        return false;
    }

    ComponentReader reader_;
    const SelectorMatcher& selectors_;
    int depth_;
};

}  // namespace

std::optional<bool> EvaluateSupportsCondition(ComponentValues condition, const SelectorMatcher& selectors)
{
    return SupportsReader(condition, selectors, 0).Condition();
}

bool EvaluateImportSupports(ComponentValues argument, const SelectorMatcher& selectors)
{
    if (const std::optional<bool> declaration = SupportsDeclaration(argument, selectors.QuirksMode()))
        return *declaration;
    return EvaluateSupportsCondition(argument, selectors).value_or(false);
}

}  // namespace tavelin::css
