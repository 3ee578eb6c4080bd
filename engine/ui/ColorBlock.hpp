#pragma once

#include "engine/math/Color.hpp"

namespace engine {

// The colours a control multiplies into its graphic in each state.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace engine
