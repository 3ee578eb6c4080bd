#include "app/bot/ViolatorWatch.hpp"

#include "engine/core/Engine.hpp"

#include <cmath>
#include <unordered_map>

namespace app {

namespace {

constexpr const char* violatorTag = "ToCatch";
// Less than this between two looks is standing still (a violator pauses a frame on each tile).
constexpr float stillDistance = 0.05f;

int headingOf(engine::Vector2 moved) {
    if (std::abs(moved.x) >= std::abs(moved.y))
        return moved.x < 0 ? 0 : 1;
    return moved.y > 0 ? 2 : 3;
}

} // namespace

void ViolatorWatch::look(engine::Engine& engine, double now) {
    std::unordered_map<const engine::GameObject*, const Watched*> before;
    for (const Watched& watched : watched_)
        if (watched.object)
            before.emplace(watched.object.get(), &watched);
    std::vector<Watched> seen;
    for (engine::GameObject* object : engine.findGameObjectsWithTag(violatorTag)) {
        const engine::Vector2 position = object->transform().position().xy();
        const auto known = before.find(object);
        if (known == before.end()) {
            seen.push_back({object, now, {position, RoadPlanner::noSide, 0}});
            continue;
        }
        seen.push_back(*known->second);
        update(seen.back(), position, now);
    }
    watched_ = std::move(seen);
}

void ViolatorWatch::update(Watched& watched, engine::Vector2 position, double now) const {
    const engine::Vector2 moved = position - watched.sighting.position;
    const double elapsed = now - watched.seenAt;
    // Walkers go along one axis at a time, so the distance walked round a corner is the sum of both.
    const float walked = std::abs(moved.x) + std::abs(moved.y);
    if (walked > stillDistance && elapsed > 0) {
        watched.sighting.heading = headingOf(moved);
        watched.sighting.speed = static_cast<float>(walked / elapsed);
    }
    watched.sighting.position = position;
    watched.seenAt = now;
}

std::vector<ViolatorWatch::Sighting> ViolatorWatch::sightings() const {
    std::vector<Sighting> all;
    all.reserve(watched_.size());
    for (const Watched& watched : watched_)
        all.push_back(watched.sighting);
    return all;
}

} // namespace app
