#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <vector>

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace game {

// The checkpoint placer: while its object is active, each tap on a straight road tile orders a
// barrier there, until the day's checkpoints are used up. A row of icons and a number show how
// many are left.
//
// The builder creates it active: at its start it resets the counts, shows them and closes itself
// until a control of the day opens (activates) it. Taps that land on a UI control (the button
// that opened the placer, the sanitizer button) belong to that control and place nothing.
class CheckpointGenerator : public engine::Script {
public:
    // Opacity of the icon of a checkpoint already used.
    static constexpr float usedIconAlpha = 50.0f / 255.0f;

    // Shared by the class, reset when a day's placer starts; the tutorial reads the remaining count.
    inline static int checkpointCount = 0;
    inline static int remainingCheckpointCount = 0;

    // --- Set by the scene -----------------------------------------------------------------
    int maxCheckpoints = 3;
    engine::Vector2 boxSize; // the box tested around a tap, in world units
    engine::Handle<engine::Text> RemainingCount;
    std::vector<engine::Handle<engine::GameObject>> remainingCheckpoints; // icons, each with an Image
    engine::Handle<engine::Camera> cam2;

    // --- Code-set -------------------------------------------------------------------------
    engine::Vector3 mousePos; // the last pointer position

    void start() override;
    void update() override;

    // Refreshes the icons: shown or hidden at the first display, bright or dimmed afterwards.
    void showRemainingCheckpoints(bool start);

private:
    void placeAt(engine::Vector2 world);
    void showRemainingCount();
};

} // namespace game
