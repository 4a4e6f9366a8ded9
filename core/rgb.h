#pragma once

#include <array>

namespace tavelin {

// Channels: 0 red, 1 green, 2 blue.
inline constexpr int ChannelCount = 3;

// A colour as the screen shows it: three whole components 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The same three components by channel number, as colour texts are read
// into them one channel after the other.
using Channels = std::array<int, ChannelCount>;

}  // namespace tavelin
