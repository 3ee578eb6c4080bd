#include "game/patrol/CameraFraming.hpp"

#include "engine/camera/CameraRig.hpp"

namespace game {

void CameraFraming::use(const View& view) {
    if (!rig)
        return;
    rig->follow = view.follow;
    rig->followOffset = view.offset;
    rig->orthographicSize = view.size;
}

} // namespace game
