/*
 * Opening and closing keep the placer, the road highlights and the camera view in step; whether it
 * is open is read from the placer object itself, not from a separate flag.
 */
#include "game/patrol/CheckpointPlacerToggle.hpp"

#include "game/patrol/GameManager.hpp"
#include "game/patrol/RoadGraphics.hpp"
#include "game/patrol/CameraFraming.hpp"

namespace game {

void CheckpointPlacerToggle::Toggle() {
    if (isOpen())
        Close();
    else
        Open();
}

void CheckpointPlacerToggle::Open() {
    // Opening twice would have the referee told twice.
    if (!placer || isOpen())
        return;
    placer->setActive(true);
    if (referee)
        referee->OpenedCheckpoints();
    if (roads)
        roads->HighlightSelectableRoads();
    if (view)
        view->ShowTown();
}

void CheckpointPlacerToggle::Close() {
    if (!placer)
        return;
    placer->setActive(false);
    if (roads)
        roads->StopHighlightingSelectableRoads();
    if (view)
        view->FollowCar();
}

} // namespace game
