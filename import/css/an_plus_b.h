#pragma once

#include "import/css/component_reader.h"

#include <optional>

namespace tavelin::css {

// The An+B of :nth-child() and its kin.
struct AnPlusB {
    long long a = 0;
    long long b = 0;

    // Whether the element at that place (1 for the first) is one of them.
    bool Matches(long long index) const;
    // Whether every place from first on is one of them.
    bool MatchesAllFrom(long long first) const;
};

// Reads An+B as CSS Syntax defines it ("odd", "-n+3", "2n- 1", …) from the
// reader on, up to white space or the end; nothing if it is not one.
std::optional<AnPlusB> ReadAnPlusB(ComponentReader& reader);

}  // namespace tavelin::css
