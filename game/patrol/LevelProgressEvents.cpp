/*
 * Builds two strings, events and distances, that pair up entry by entry. update adds up the
 * straight-line moves between frames, and each event closes the running distance. Other code
 * reaches the object through instance, which awake sets.
 */
#include "game/patrol/LevelProgressEvents.hpp"

#include "game/patrol/ScoreManager.hpp"
#include "game/patrol/Timer.hpp"

#include <fmt/format.h>

namespace game {

engine::Handle<LevelProgressEvents> LevelProgressEvents::instance;

void LevelProgressEvents::awake() {
    instance = this;
}

void LevelProgressEvents::onDestroy() {
    // A later object may have taken over instance, so only the current holder clears it.
    if (instance.get() == this)
        instance.reset();
}

void LevelProgressEvents::start() {
    // Without this the first update would count the way from the default prevPosition to the car
    // as driven.
    prevPosition = playerPosition();
}

void LevelProgressEvents::update() {
    const engine::Vector2 now = playerPosition();
    distTravelled += engine::Vector2::distance(prevPosition, now);
    prevPosition = now;
}

engine::Vector2 LevelProgressEvents::playerPosition() const {
    if (!player)
        return prevPosition; // no car (or no longer one): no distance
    const engine::Vector3 p = player->transform().position();
    return {p.x, p.y};
}

void LevelProgressEvents::AddProgress(const std::string& progChar) {
    // The seconds are those of the countdown the scoring holds; without one, the trace still keeps
    // the order of events.
    const Timer* timer = ScoreManager::instance ? ScoreManager::instance->timer.get() : nullptr;
    const int secondsLeft = timer ? static_cast<int>(timer->CurrentTime) : 0;
    progress += fmt::format("{}{} ", progChar, secondsLeft);
    RecordDistanceTravelled();
}

void LevelProgressEvents::UsedCheckpoint(float coorX, float coorY) {
    progress += fmt::format("u{},{} ", static_cast<int>(coorX), static_cast<int>(coorY));
    RecordDistanceTravelled();
}

void LevelProgressEvents::RecordDistanceTravelled() {
    // Tenths are truncated: 12.37 units give "123 ", and the rest is dropped with the reset.
    distTravProgress += fmt::format("{} ", static_cast<int>(distTravelled * 10));
    distTravelled = 0;
}

} // namespace game
