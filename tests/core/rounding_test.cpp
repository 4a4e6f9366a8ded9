#include "core/rounding.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{127.5, 128}, {128.5, 128}, {0.5, 0},     {2.5, 2},  {1.5, 2},
                                            {254.5, 254}, {255.0, 255}, {0.0, 0},     {0.49, 0}, {0.51, 1},
                                            {126.5, 126}, {100.2, 100}, {100.7, 101}, {-0.5, 0}, {-1.5, -2}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace tavelin
