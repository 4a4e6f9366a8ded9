#pragma once

#include "core/ascii.h"

#include <algorithm>
#include <string_view>

namespace tavelin::css {

// Whether a keyword of a style sheet (UTF-8) is lowerKeyword in any ASCII
// letter case, as CSS keywords match.
constexpr bool MatchesKeyword(std::string_view text, std::string_view lowerKeyword)
{
    return text.size() == lowerKeyword.size()
        && std::equal(text.begin(), text.end(), lowerKeyword.begin(),
                      [](char c, char lower) { return AsciiLower(c) == lower; });
}

}  // namespace tavelin::css
