#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Sets its object's active state on its first frame: false hides an object that stays visible
// while the scene is laid out.
class EnableAtStart : public engine::Script {
public:
    bool enableAtStart = true;

    void start() override;
};

} // namespace game
