#pragma once

#include <limits>

namespace game {

// a + b held within the int range: a counter at its largest stays there instead of wrapping
// round to a negative number (which, for a saved count, would also be undefined behaviour).
constexpr int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace game
