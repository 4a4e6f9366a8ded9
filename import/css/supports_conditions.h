#pragma once

#include "import/css/css_token.h"
#include "import/css/selector_matching.h"

#include <optional>

namespace tavelin::css {

// Whether an @supports condition holds, nothing when it is invalid (which
// drops the rule). A declaration is supported when the browser would take
// it: one of the properties the page's colours depend on when its value
// reads as such here, a custom property always, and any other property the
// browser knows whatever its value, since those values are not read here.
// selector() asks whether the selector is valid; font-format() and
// font-tech() name what the browser supports; anything else is false.
std::optional<bool> EvaluateSupportsCondition(ComponentValues condition, const SelectorMatcher& selectors);

// The argument of an @import's supports(): a condition, or a declaration
// on its own.
bool EvaluateImportSupports(ComponentValues argument, const SelectorMatcher& selectors);

}  // namespace tavelin::css
