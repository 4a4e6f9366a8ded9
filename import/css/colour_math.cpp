#include "import/css/colour_math.h"

#include "import/css/ascii_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace tavelin::css {

// Sums and products hold all their terms, so that a long chain of
// operators makes a wide tree, not a deep one.
enum class MathExpression::Operation : std::uint8_t {
    Literal,
    Keyword,
    Sum,
    Negate,
    Product,
    Reciprocal,
    Min,
    Max,
    Clamp,
    Round,
    Mod,
    Rem,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Pow,
    Sqrt,
    Hypot,
    Log,
    Exp,
    Abs,
    Sign,
};

namespace {

using Operation = MathExpression::Operation;

enum class Rounding { Nearest, Up, Down, ToZero };

// How a function's arguments must be typed and what it gives.
enum class Typing {
    Same,          // all the same type; gives it
    NumberOnly,    // numbers; gives a number
    Trigonometry,  // a number (radians) or an angle; gives a number
    Inverse,       // a number; gives an angle
    SameToAngle,   // the same type; gives an angle
    AnyToNumber,   // any type; gives a number
};

struct FunctionInfo {
    std::string_view name;
    Operation operation;
    int minimumArguments;
    int maximumArguments;
    Typing typing;
};

constexpr int unbounded = std::numeric_limits<int>::max();

constexpr std::array<FunctionInfo, 21> functions = {{
    {"calc", Operation::Sum, 1, 1, Typing::Same},
    {"-webkit-calc", Operation::Sum, 1, 1, Typing::Same},
    {"min", Operation::Min, 1, unbounded, Typing::Same},
    {"max", Operation::Max, 1, unbounded, Typing::Same},
    {"clamp", Operation::Clamp, 3, 3, Typing::Same},
    {"round", Operation::Round, 1, 2, Typing::Same},
    {"mod", Operation::Mod, 2, 2, Typing::Same},
    {"rem", Operation::Rem, 2, 2, Typing::Same},
    {"sin", Operation::Sin, 1, 1, Typing::Trigonometry},
    {"cos", Operation::Cos, 1, 1, Typing::Trigonometry},
    {"tan", Operation::Tan, 1, 1, Typing::Trigonometry},
    {"asin", Operation::Asin, 1, 1, Typing::Inverse},
    {"acos", Operation::Acos, 1, 1, Typing::Inverse},
    {"atan", Operation::Atan, 1, 1, Typing::Inverse},
    {"atan2", Operation::Atan2, 2, 2, Typing::SameToAngle},
    {"pow", Operation::Pow, 2, 2, Typing::NumberOnly},
    {"sqrt", Operation::Sqrt, 1, 1, Typing::NumberOnly},
    {"hypot", Operation::Hypot, 1, unbounded, Typing::Same},
    {"log", Operation::Log, 1, 2, Typing::NumberOnly},
    {"exp", Operation::Exp, 1, 1, Typing::NumberOnly},
    {"abs", Operation::Abs, 1, 1, Typing::Same},
}};

const FunctionInfo* FunctionNamed(std::string_view name)
{
    if (MatchesKeyword(name, "sign")) {
        static constexpr FunctionInfo sign = {"sign", Operation::Sign, 1, 1, Typing::AnyToNumber};
        return &sign;
    }
    for (const FunctionInfo& f : functions) {
        if (MatchesKeyword(name, f.name))
            return &f;
    }
    return nullptr;
}

std::optional<double> ConstantNamed(std::string_view name)
{
    if (MatchesKeyword(name, "e"))
        return std::numbers::e;
    if (MatchesKeyword(name, "pi"))
        return std::numbers::pi;
    if (MatchesKeyword(name, "infinity"))
        return std::numeric_limits<double>::infinity();
    if (MatchesKeyword(name, "-infinity"))
        return -std::numeric_limits<double>::infinity();
    if (MatchesKeyword(name, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

std::optional<Rounding> RoundingNamed(std::string_view name)
{
    if (MatchesKeyword(name, "nearest"))
        return Rounding::Nearest;
    if (MatchesKeyword(name, "up"))
        return Rounding::Up;
    if (MatchesKeyword(name, "down"))
        return Rounding::Down;
    if (MatchesKeyword(name, "to-zero"))
        return Rounding::ToZero;
    return std::nullopt;
}

}  // namespace

double DegreesPerUnit(std::string_view unit)
{
    if (MatchesKeyword(unit, "deg"))
        return 1;
    if (MatchesKeyword(unit, "grad"))
        return 0.9;
    if (MatchesKeyword(unit, "rad"))
        return 180 / std::numbers::pi;
    if (MatchesKeyword(unit, "turn"))
        return 360;
    return 0;
}

// Builds an expression's nodes, children before their parent; every parse
// function returns the index of the node it made.
class MathParser {
public:
    MathParser(MathExpression& expression, std::span<const std::string_view> keywords, int depthLimit)
        : expression_(expression), keywords_(keywords), depthLimit_(depthLimit)
    {
    }

    std::optional<std::uint32_t> ParseFunction(TokenCursor& cursor, int depth);

private:
    using Index = std::optional<std::uint32_t>;

    MathType TypeOf(std::uint32_t node) const { return expression_.nodes_[node].type; }
    std::uint32_t Add(Operation operation, MathType type, double value, std::span<const std::uint32_t> arguments = {});
    Index ParseSum(TokenCursor& cursor, int depth);
    Index ParseProduct(TokenCursor& cursor, int depth);
    Index ParseValue(TokenCursor& cursor, int depth);
    Index ParseLeaf(const Token& token);
    Index Typed(const FunctionInfo& function, double rounding, std::span<const std::uint32_t> arguments);

    MathExpression& expression_;
    std::span<const std::string_view> keywords_;
    int depthLimit_;
};

std::uint32_t MathParser::Add(Operation operation, MathType type, double value,
                              std::span<const std::uint32_t> arguments)
{
    const auto first = std::uint32_t(expression_.arguments_.size());
    expression_.arguments_.insert(expression_.arguments_.end(), arguments.begin(), arguments.end());
    expression_.nodes_.push_back({operation, type, value, first, std::uint32_t(arguments.size())});
    return std::uint32_t(expression_.nodes_.size() - 1);
}

MathParser::Index MathParser::ParseSum(TokenCursor& cursor, int depth)
{
    std::vector<std::uint32_t> terms;
    Index term = ParseProduct(cursor, depth);
    if (!term)
        return std::nullopt;
    terms.push_back(*term);
    for (;;) {
        // "+" and "-" need white space on both sides; "1 -2" is two values.
        const bool spaceBefore = cursor.WhitespaceAfterLast();
        if (cursor.AtEnd())
            break;
        const bool minus = cursor.ConsumeDelim('-');
        if (!minus && !cursor.ConsumeDelim('+'))
            break;
        if (!spaceBefore || !cursor.WhitespaceAfterLast())
            return std::nullopt;
        term = ParseProduct(cursor, depth);
        if (!term || TypeOf(*term) != TypeOf(terms.front()))
            return std::nullopt;
        terms.push_back(minus ? Add(Operation::Negate, TypeOf(*term), 0, std::array{*term}) : *term);
    }
    if (terms.size() == 1)
        return terms.front();
    return Add(Operation::Sum, TypeOf(terms.front()), 0, terms);
}

MathParser::Index MathParser::ParseProduct(TokenCursor& cursor, int depth)
{
    std::vector<std::uint32_t> factors;
    Index factor = ParseValue(cursor, depth);
    if (!factor)
        return std::nullopt;
    factors.push_back(*factor);
    MathType type = TypeOf(*factor);
    for (;;) {
        // Looks ahead on a copy, so that the white space before a "+" or
        // "-" stays for the sum to see.
        TokenCursor next = cursor;
        const bool divide = next.ConsumeDelim('/');
        if (!divide && !next.ConsumeDelim('*'))
            break;
        cursor = next;
        factor = ParseValue(cursor, depth);
        if (!factor)
            return std::nullopt;
        const MathType factorType = TypeOf(*factor);
        // Only one factor may have a unit, and nothing divides by one.
        if (factorType != MathType::Number) {
            if (divide || type != MathType::Number)
                return std::nullopt;
            type = factorType;
        }
        factors.push_back(divide ? Add(Operation::Reciprocal, MathType::Number, 0, std::array{*factor}) : *factor);
    }
    if (factors.size() == 1)
        return factors.front();
    return Add(Operation::Product, type, 0, factors);
}

MathParser::Index MathParser::ParseValue(TokenCursor& cursor, int depth)
{
    const Token* token = cursor.Peek();
    if (!token)
        return std::nullopt;
    if (token->type == TokenType::Function)
        return ParseFunction(cursor, depth);
    if (token->type == TokenType::OpenParen) {
        if (depth >= depthLimit_)
            return std::nullopt;
        TokenCursor inner = cursor.ConsumeBlock();
        Index sum = ParseSum(inner, depth + 1);
        return sum && inner.AtEnd() ? sum : std::nullopt;
    }
    cursor.Skip();
    return ParseLeaf(*token);
}

MathParser::Index MathParser::ParseLeaf(const Token& token)
{
    switch (token.type) {
    case TokenType::Number:
        return Add(Operation::Literal, MathType::Number, token.number);
    case TokenType::Percentage:
        return Add(Operation::Literal, MathType::Percentage, token.number);
    case TokenType::Dimension:
        if (const double degrees = DegreesPerUnit(token.text); degrees != 0)
            return Add(Operation::Literal, MathType::Angle, token.number * degrees);
        return std::nullopt;
    case TokenType::Ident:
        for (std::size_t i = 0; i < keywords_.size(); ++i) {
            if (MatchesKeyword(token.text, keywords_[i])) {
                expression_.usesKeywords_ = true;
                return Add(Operation::Keyword, MathType::Number, double(i));
            }
        }
        if (const std::optional<double> constant = ConstantNamed(token.text))
            return Add(Operation::Literal, MathType::Number, *constant);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

MathParser::Index MathParser::Typed(const FunctionInfo& function, double rounding,
                                    std::span<const std::uint32_t> arguments)
{
    const MathType first = TypeOf(arguments.front());
    const bool same = std::all_of(arguments.begin(), arguments.end(),
                                  [&](std::uint32_t a) { return TypeOf(a) == first; });
    const bool numbers = same && first == MathType::Number;
    switch (function.typing) {
    case Typing::Same:
        // round(A) alone rounds to whole numbers, so A must be one.
        if (!same || (function.operation == Operation::Round && arguments.size() == 1 && !numbers))
            return std::nullopt;
        return Add(function.operation, first, rounding, arguments);
    case Typing::NumberOnly:
        return numbers ? Index(Add(function.operation, MathType::Number, 0, arguments)) : std::nullopt;
    case Typing::Trigonometry:
        if (first == MathType::Percentage)
            return std::nullopt;
        return Add(function.operation, MathType::Number, 0, arguments);
    case Typing::Inverse:
        return numbers ? Index(Add(function.operation, MathType::Angle, 0, arguments)) : std::nullopt;
    case Typing::SameToAngle:
        return same ? Index(Add(function.operation, MathType::Angle, 0, arguments)) : std::nullopt;
    case Typing::AnyToNumber:
        return Add(function.operation, MathType::Number, 0, arguments);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> MathParser::ParseFunction(TokenCursor& cursor, int depth)
{
    const Token* token = cursor.Peek();
    const FunctionInfo* function = token && token->type == TokenType::Function ? FunctionNamed(token->text) : nullptr;
    if (!function || depth >= depthLimit_)
        return std::nullopt;
    TokenCursor inner = cursor.ConsumeBlock();
    double rounding = double(Rounding::Nearest);
    if (function->operation == Operation::Round && inner.Peek() && inner.Peek()->type == TokenType::Ident) {
        if (const std::optional<Rounding> strategy = RoundingNamed(inner.Peek()->text)) {
            inner.Skip();
            if (!inner.ConsumeComma())
                return std::nullopt;
            rounding = double(*strategy);
        }
    }
    std::vector<std::uint32_t> arguments;
    do {
        const Index argument = ParseSum(inner, depth + 1);
        if (!argument || int(arguments.size()) == function->maximumArguments)
            return std::nullopt;
        arguments.push_back(*argument);
    } while (inner.ConsumeComma());
    if (!inner.AtEnd() || int(arguments.size()) < function->minimumArguments)
        return std::nullopt;
    if (function->operation == Operation::Sum)
        return arguments.front();
    return Typed(*function, rounding, arguments);
}

std::optional<MathExpression> MathExpression::Parse(TokenCursor& cursor, std::span<const std::string_view> keywords,
                                                    int depthLimit)
{
    MathExpression expression;
    TokenCursor attempt = cursor;
    MathParser parser(expression, keywords, depthLimit);
    if (!parser.ParseFunction(attempt, 0))
        return std::nullopt;
    cursor = attempt;
    return expression;
}

namespace {

double RoundToMultiple(double value, double step, Rounding rounding)
{
    if (step == 0 || (std::isinf(step) && std::isinf(value)))
        return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(step))
        return rounding == Rounding::Up && value > 0 ? step : rounding == Rounding::Down && value < 0 ? -step : 0.0;
    const double quotient = value / std::abs(step);
    double whole;
    switch (rounding) {
    case Rounding::Up:
        whole = std::ceil(quotient);
        break;
    case Rounding::Down:
        whole = std::floor(quotient);
        break;
    case Rounding::ToZero:
        whole = std::trunc(quotient);
        break;
    case Rounding::Nearest:
    default:
        // Half-way goes up, towards positive infinity.
        whole = std::floor(quotient + 0.5);
        break;
    }
    return whole * std::abs(step);
}

constexpr double radiansPerDegree = std::numbers::pi / 180;

}  // namespace

double MathExpression::Evaluate(std::span<const double> keywordValues) const
{
    return EvaluateNode(nodes_.size() - 1, keywordValues);
}

double MathExpression::EvaluateNode(std::size_t index, std::span<const double> keywordValues) const
{
    const Node& node = nodes_[index];
    const auto argument = [&](std::uint32_t i) {
        return EvaluateNode(arguments_[node.firstArgument + i], keywordValues);
    };
    const auto argumentType = [&](std::uint32_t i) { return nodes_[arguments_[node.firstArgument + i]].type; };
    const auto fold = [&](double start, auto combine) {
        double result = start;
        for (std::uint32_t i = 0; i < node.argumentCount; ++i)
            result = combine(result, argument(i));
        return result;
    };
    switch (node.operation) {
    case Operation::Literal:
        return node.value;
    case Operation::Keyword: {
        const auto i = std::size_t(node.value);
        return i < keywordValues.size() ? keywordValues[i] : 0.0;
    }
    case Operation::Sum:
        return fold(0.0, [](double a, double b) { return a + b; });
    case Operation::Negate:
        return -argument(0);
    case Operation::Product:
        return fold(1.0, [](double a, double b) { return a * b; });
    case Operation::Reciprocal:
        return 1.0 / argument(0);
    case Operation::Min:
        return fold(argument(0),
                    [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b); });
    case Operation::Max:
        return fold(argument(0),
                    [](double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b); });
    case Operation::Clamp: {
        const double low = argument(0), value = argument(1), high = argument(2);
        if (std::isnan(low) || std::isnan(value) || std::isnan(high))
            return NAN;
        return std::max(low, std::min(value, high));
    }
    case Operation::Round:
        return RoundToMultiple(argument(0), node.argumentCount > 1 ? argument(1) : 1.0, Rounding(int(node.value)));
    case Operation::Mod: {
        const double a = argument(0), b = argument(1);
        const double remainder = std::fmod(a, b);
        return remainder != 0 && (remainder < 0) != (b < 0) ? remainder + b : remainder;
    }
    case Operation::Rem:
        return std::fmod(argument(0), argument(1));
    case Operation::Sin:
    case Operation::Cos:
    case Operation::Tan: {
        const double radians = argumentType(0) == MathType::Angle ? argument(0) * radiansPerDegree : argument(0);
        return node.operation == Operation::Sin ? std::sin(radians)
            : node.operation == Operation::Cos  ? std::cos(radians)
                                                : std::tan(radians);
    }
    case Operation::Asin:
        return std::asin(argument(0)) / radiansPerDegree;
    case Operation::Acos:
        return std::acos(argument(0)) / radiansPerDegree;
    case Operation::Atan:
        return std::atan(argument(0)) / radiansPerDegree;
    case Operation::Atan2:
        return std::atan2(argument(0), argument(1)) / radiansPerDegree;
    case Operation::Pow:
        return std::pow(argument(0), argument(1));
    case Operation::Sqrt:
        return std::sqrt(argument(0));
    case Operation::Hypot:
        return std::sqrt(fold(0.0, [](double a, double b) { return a + b * b; }));
    case Operation::Log:
        return node.argumentCount > 1 ? std::log(argument(0)) / std::log(argument(1)) : std::log(argument(0));
    case Operation::Exp:
        return std::exp(argument(0));
    case Operation::Abs:
        return std::abs(argument(0));
    case Operation::Sign: {
        const double value = argument(0);
        return value > 0 ? 1.0 : value < 0 ? -1.0 : value;
    }
    }
    return 0;
}

}  // namespace tavelin::css
