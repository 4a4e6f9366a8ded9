#pragma once

#include "import/css/css_token.h"

#include <cstdint>

namespace tavelin::css {

// What a condition comes to: a feature the browser does not know, or an
// expression it reads as no feature, is unknown, and stays unknown through
// "not"; a query that ends unknown does not match.
enum class Truth : std::uint8_t { False, True, Unknown };

inline Truth Not(Truth truth)
{
    return truth == Truth::Unknown ? Truth::Unknown : truth == Truth::True ? Truth::False : Truth::True;
}

inline Truth And(Truth a, Truth b)
{
    if (a == Truth::False || b == Truth::False)
        return Truth::False;
    return a == Truth::True && b == Truth::True ? Truth::True : Truth::Unknown;
}

inline Truth Or(Truth a, Truth b)
{
    if (a == Truth::True || b == Truth::True)
        return Truth::True;
    return a == Truth::False && b == Truth::False ? Truth::False : Truth::Unknown;
}

inline Truth TruthOf(bool value)
{
    return value ? Truth::True : Truth::False;
}

// What the window gives a media feature: the contents of its parentheses
// ("width >= 40em", "prefers-color-scheme: dark", "hover"). Features the
// browser does not know, and values it does not take, are unknown.
Truth EvaluateMediaFeature(ComponentValues contents);

}  // namespace tavelin::css
