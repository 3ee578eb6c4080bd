#pragma once

#include "engine/ui/LinearLayoutGroup.hpp"

namespace engine {

// Children one under the other, top to bottom, in sibling order.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace engine
