#pragma once

#include "engine/ui/LinearLayoutGroup.hpp"

namespace engine {

// Children side by side, left to right, in sibling order.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

} // namespace engine
