#pragma once

#include <string_view>

namespace tavelin::css {

// Whether the browser knows a property of that name (in lower case), custom
// properties included: what @supports asks of the properties whose values
// are not read here.
bool IsKnownProperty(std::string_view lowerName);

}  // namespace tavelin::css
