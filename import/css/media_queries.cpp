#include "import/css/media_queries.h"

#include "import/css/component_reader.h"
#include "import/css/css_parser.h"
#include "import/css/media_features.h"
#include "import/css/style_sheet_decoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace tavelin::css {

namespace {
class MediaQueryReader {
public:
    explicit MediaQueryReader(ComponentValues query) : reader_(query) { }

    // Whether the query matches; nothing when it is invalid.
    std::optional<bool> Query()
    {
        const Token* token = reader_.PeekSkippingWhitespace();
        if (!token)
            return std::nullopt;
        if (token->type == TokenType::Ident && !IsTypeModifierBeforeCondition(*token))
            return TypedQuery();
        const std::optional<Truth> condition = Condition(true);
        if (!condition || !reader_.OnlyWhitespaceLeft())
            return std::nullopt;
        return *condition == Truth::True;
    }

private:
    // "not (…)" begins a condition, "not screen" a typed query.
    bool IsTypeModifierBeforeCondition(const Token& token)
    {
        if (!MatchesKeyword(token.text, "not"))
            return false;
        const std::size_t start = reader_.Position();
        reader_.Next();
        const Token* next = reader_.PeekSkippingWhitespace();
        reader_.Rewind(start);
        return !next || next->type != TokenType::Ident;
    }

    std::optional<bool> TypedQuery()
    {
        const Token* token = reader_.NextSkippingWhitespace();
        const bool negated = IsIdent(token, "not");
        if (negated || IsIdent(token, "only"))
            token = reader_.NextSkippingWhitespace();
        if (!token || token->type != TokenType::Ident)
            return std::nullopt;
        const LowerName lowered(token->text);
        const std::string_view type = lowered;
        if (type == "not" || type == "and" || type == "or" || type == "only" || type == "layer")
            return std::nullopt;
        Truth truth = TruthOf(type == "all" || type == "screen");
        if (!reader_.OnlyWhitespaceLeft()) {
            if (!IsIdent(reader_.Next(), "and"))
                return std::nullopt;
            const std::optional<Truth> condition = Condition(false);
            if (!condition || !reader_.OnlyWhitespaceLeft())
                return std::nullopt;
            truth = And(truth, *condition);
        }
        return (negated ? Not(truth) : truth) == Truth::True;
    }

    std::optional<Truth> Condition(bool orAllowed)
    {
        if (IsIdent(reader_.PeekSkippingWhitespace(), "not")) {
            reader_.Next();
            const std::optional<Truth> operand = InParens();
            return operand ? std::optional(Not(*operand)) : std::nullopt;
        }
        std::optional<Truth> truth = InParens();
        std::string_view joiner;
        while (truth) {
            const std::size_t start = reader_.Position();
            const Token* token = reader_.NextSkippingWhitespace();
            const bool isAnd = IsIdent(token, "and");
            if (!isAnd && !IsIdent(token, "or")) {
                reader_.Rewind(start);
                break;
            }
            if ((!isAnd && !orAllowed) || (!joiner.empty() && joiner != (isAnd ? "and" : "or")))
                return std::nullopt;
            joiner = isAnd ? "and" : "or";
            const std::optional<Truth> operand = InParens();
            if (!operand)
                return std::nullopt;
            truth = isAnd ? And(*truth, *operand) : Or(*truth, *operand);
        }
        return truth;
    }

    std::optional<Truth> InParens()
    {
        const Token* token = reader_.NextSkippingWhitespace();
        if (token && token->type == TokenType::Function)
            return Truth::Unknown;
        if (!token || token->type != TokenType::OpenParen)
            return std::nullopt;
        const ComponentValues contents = reader_.ContentsOf(token);
        if (depth_ < 32) {
            MediaQueryReader inner(contents);
            inner.depth_ = depth_ + 1;
            const std::optional<Truth> condition = inner.Condition(true);
            if (condition && inner.reader_.OnlyWhitespaceLeft())
                return condition;
        }
        return EvaluateMediaFeature(contents);
    }

    ComponentReader reader_;
    int depth_ = 0;
};

}  // namespace

bool MatchesMediaQueryList(ComponentValues queries)
{
    ComponentReader reader(queries);
    if (reader.OnlyWhitespaceLeft())
        return true;
    bool matches = false;
    ForEachCommaSeparated(queries, [&](ComponentValues query) {
        matches = MediaQueryReader(query).Query().value_or(false);
        return !matches;
    });
    return matches;
}

bool MatchesMediaAttribute(QStringView text)
{
    const std::string utf8 = StyleSheetText(text);
    StyleSheetParser parser(utf8);
    return MatchesMediaQueryList(parser.ParseComponentValueList());
}

}  // namespace tavelin::css
