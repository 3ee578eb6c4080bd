#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Text;
}

namespace game {

class CubeTextManager;

// A tip block on a wall cell: shows the day's current tip while the car or an enemy is near.
class CubeTextHandler : public engine::Script {
public:
    // The block's label; hidden by disabling it, so it may share the block's object.
    engine::Handle<engine::Text> cubeText;
    float radiusOverlap = 2.5f;
    engine::Handle<CubeTextManager> textManager; // the scene's, found at start

    void start() override;
    void update() override;

private:
    bool someoneNear() const;
};

} // namespace game
