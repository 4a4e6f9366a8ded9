#pragma once

#include "core/rgb.h"
#include "import/css/css_colour.h"

namespace tavelin::css {

// The colour with its channels as precise as its computed-value text: whole
// channels 0 to 255 (in LegacySrgb) for legacy colours and their alpha in
// hundredths or thousandths, six significant digits for the others. What a
// browser reports, and so what is drawn when its report is drawn again, is
// this colour.
Colour ComputedColour(const Colour& colour);

// An 8-bit pixel with alpha not premultiplied.
struct Rgba8 {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// The pixel the computed colour gives when drawn on a transparent canvas:
// clipped to sRGB, premultiplied and stored in 8 bits, then read back
// unpremultiplied, rounded the way a browser's canvas rounds.
Rgba8 DrawnPixel(const Colour& colour);

// The computed colour drawn over an opaque base colour, as a canvas blends.
Rgb CompositeOver(const Colour& colour, Rgb base);

}  // namespace tavelin::css
