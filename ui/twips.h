#pragma once

#include <QRect>

namespace tavelin {

// The layout is measured in twips; 15 twips make one pixel at 96 dpi, and
// Qt's device-independent pixels carry that over to other densities.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QRect TwipRect(int left, int top, int width, int height)
{
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

}  // namespace tavelin
