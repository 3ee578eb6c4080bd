#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class CameraRig;
}

namespace game {

// The two views of a patrol day, both framed for the part of the screen the day's controls leave
// free: close behind the car while driving, and the whole town while the checkpoint placer is
// open, so that every straight road is there to be tapped. Switching hands the camera rig another
// target, offset and size; the rig eases the move.
class CameraFraming : public engine::Script {
public:
    struct View {
        engine::Handle<engine::GameObject> follow;
        engine::Vector3 offset;
        float size = 5; // half the view's height in world units
    };

    engine::Handle<engine::CameraRig> rig;
    View car;
    View town;

    void FollowCar() { use(car); }
    void ShowTown() { use(town); }

private:
    void use(const View& view);
};

} // namespace game
