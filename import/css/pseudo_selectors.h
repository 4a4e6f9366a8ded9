#pragma once

#include "import/css/selector_model.h"

#include <optional>
#include <string_view>

namespace tavelin::css {

// A pseudo-class written without arguments, as the browser knows it.
struct PlainPseudoClass {
    // The model elements it matches.
    ElementSet elements = NoElements;
    // Those of scroll bars (":horizontal", …), valid only after a pseudo-element.
    bool onlyAfterPseudoElement = false;
};

// The pseudo-class of that name (in lower case), or nothing when the
// browser does not know it, which makes the selector invalid.
std::optional<PlainPseudoClass> PlainPseudoClassNamed(std::string_view lowerName);

// Whether the browser knows a pseudo-element of that name (in lower case),
// written as a function or not. Unknown names with the "-webkit-" prefix are
// taken, as the browser takes them.
bool IsPseudoElementName(std::string_view lowerName, bool function);

// The pseudo-elements that may still be written with one colon.
bool IsLegacyPseudoElementName(std::string_view lowerName);

}  // namespace tavelin::css
