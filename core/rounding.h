#pragma once

namespace tavelin {

// Every stored channel value becomes a whole number through this one rule,
// wherever it turns into a scroll-bar position, a colour component or hex
// text: to the nearest whole number, a value exactly half-way going to the
// even neighbour (127.5 -> 128, 128.5 -> 128).
int RoundHalfEven(double value);

}  // namespace tavelin
