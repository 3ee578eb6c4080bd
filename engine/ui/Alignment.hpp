#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

// Where content sits inside a rectangle: text in its label, children in a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
constexpr Vector2 alignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2.0f, static_cast<float>(index / 3) / 2.0f};
}

} // namespace engine
