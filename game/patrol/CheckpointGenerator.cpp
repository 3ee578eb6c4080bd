/*
 * A pointer press becomes a barrier order here. Each frame update projects a fresh press onto the
 * ground plane, and placeAt asks the roads found around that point to lock. A lock that is
 * accepted moves the counts, then redraws the number and the icons from them. The counts are
 * static and outlive the object, so start must reset them before a day's first tap.
 */
#include "game/patrol/CheckpointGenerator.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/patrol/Road.hpp"

#include <string>

namespace game {

void CheckpointGenerator::start() {
    checkpointCount = 0;
    remainingCheckpointCount = maxCheckpoints;
    showRemainingCount();
    showRemainingCheckpoints(true);
    // Closing comes last, once the counts and icons are ready for the first opening.
    gameObject().setActive(false);
}

void CheckpointGenerator::update() {
    const engine::Input& input = engine::Input::of(engine());
    mousePos = input.pointerPosition();
    if (!input.primaryDown() || !cam2)
        return;
    if (engine::UiSystem::of(engine()).isPointerOverUi())
        return;
    if (const auto ground = cam2->screenPointToGroundPlane(mousePos.xy()))
        placeAt(ground->xy());
}

void CheckpointGenerator::placeAt(engine::Vector2 world) {
    const auto hits = engine::Physics2D::of(engine()).overlapBoxAll(world, boxSize);
    // The limit is tested once per tap, before any hit is tried.
    if (hits.empty() || checkpointCount >= maxCheckpoints)
        return;
    for (engine::Collider2D* hit : hits) {
        Road* road = hit->gameObject().getComponent<Road>();
        if (!road)
            return;
        // Only an order the road accepts uses up a checkpoint.
        if (road->LockBarrier()) {
            ++checkpointCount;
            remainingCheckpointCount = maxCheckpoints - checkpointCount;
            showRemainingCount();
            showRemainingCheckpoints(false);
        }
    }
}

void CheckpointGenerator::showRemainingCount() {
    if (RemainingCount)
        RemainingCount->setText(std::to_string(remainingCheckpointCount));
}

void CheckpointGenerator::showRemainingCheckpoints(bool start) {
    // With a maximum of 3 and one used, left runs 2, 1, 0 along the row: two icons bright, the
    // third dimmed.
    int left = maxCheckpoints - checkpointCount;
    for (const auto& icon : remainingCheckpoints) {
        if (icon) {
            if (start) {
                icon->setActive(left > 0);
            } else if (auto* image = icon->getComponent<engine::Image>()) {
                engine::Color color = image->color();
                color.a = left > 0 ? 1.0f : usedIconAlpha;
                image->setColor(color);
            }
        }
        // An empty handle still takes its place in the row.
        --left;
    }
}

} // namespace game
