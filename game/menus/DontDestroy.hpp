#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Keeps its object across scene loads. Only whole top-level objects survive a load, so the object
// is first taken out from under its parent, unless `isChild` says it is meant to stay a child
// (then its top-level ancestor is what is kept).
class DontDestroy : public engine::Script {
public:
    bool isChild = false;

    void start() override;
};

} // namespace game
