#pragma once

#include "import/css/token_cursor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavelin::css {

enum class MathType : std::uint8_t { Number, Percentage, Angle };

// A math function in a colour channel (calc(), min(), clamp(), round(),
// sin(), …) on numbers, percentages and angles, kept as a tree so that the
// channel keywords of a relative colour can be given values later.
class MathExpression {
public:
    // The math function at the cursor, which then moves past it; nothing
    // if it is none or is not valid. keywords are the channel names it may
    // use ("r", "alpha", …), in lower case; nesting deeper than depthLimit
    // is not valid.
    static std::optional<MathExpression> Parse(TokenCursor& cursor, std::span<const std::string_view> keywords,
                                               int depthLimit);

    MathType Type() const { return nodes_.back().type; }
    bool UsesKeywords() const { return usesKeywords_; }

    // The value, keywords given the values of the same index: numbers as
    // they are, angles in degrees, percentages in percent. It may be
    // infinite or not a number.
    double Evaluate(std::span<const double> keywordValues = {}) const;

    enum class Operation : std::uint8_t;
    struct Node {
        Operation operation;
        MathType type;
        double value;  // a literal's value, a keyword's index, a rounding strategy
        std::uint32_t firstArgument;
        std::uint32_t argumentCount;
    };

private:
    friend class MathParser;
    double EvaluateNode(std::size_t index, std::span<const double> keywordValues) const;

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> arguments_;
    bool usesKeywords_ = false;
};

// Degrees in one unit of an angle dimension (deg, grad, rad, turn in any
// letter case), or 0 for any other unit.
double DegreesPerUnit(std::string_view unit);

}  // namespace tavelin::css
