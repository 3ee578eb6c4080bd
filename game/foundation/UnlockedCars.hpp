#pragma once

#include <vector>

namespace game {

// The garage's record of bought cars, kept in the store under "UnlockedCars".
struct UnlockedCars {
    std::vector<int> availableCars; // car numbers, in the order they were bought

    friend bool operator==(const UnlockedCars&, const UnlockedCars&) = default;
};

} // namespace game
