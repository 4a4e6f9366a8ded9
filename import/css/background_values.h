#pragma once

#include "import/css/colour_value.h"
#include "import/css/css_token.h"

#include <optional>

namespace tavelin::css {

// What the background shorthand sets of the two longhands that decide a
// page's canvas: the colour of its final layer (transparent when it gives
// none) and whether any layer has an image.
struct BackgroundValue {
    std::optional<ColourValue> colour;
    bool image = false;
};

// The background shorthand as the browser reads it, every layer checked
// (image, position with size, repeat, attachment, boxes; a colour only in
// the final layer); nothing when it is invalid. Neither hex colours without
// "#" nor unitless lengths are taken here, even in quirks mode, as the
// browser does not take them in the shorthand.
std::optional<BackgroundValue> ReadBackgroundShorthand(ComponentValues value);

// background-image: whether any of its layers is an image rather than
// "none"; nothing when the value is invalid.
std::optional<bool> ReadBackgroundImage(ComponentValues value);

}  // namespace tavelin::css
