/*
 * Keeps a path-following wanderer supplied with destinations by moving targetPosition to a random
 * road tile whenever aiPath reports arrival. Dead ends are taken out of roads before the first
 * choice, so they are not drawn. Choosing a destination can also drop a coronaBomb where the
 * wanderer stands.
 */
#include "game/patrol/NPCMovementManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/pathfinding/PathMover.hpp"
#include "game/patrol/Road.hpp"

#include <algorithm>

namespace game {

void NPCMovementManager::start() {
    setAsideDeadEnds();
    if (!NPCToMove)
        updatePath();
}

void NPCMovementManager::update() {
    if (aiPath && aiPath->reachedDestination())
        updatePath();
}

void NPCMovementManager::setAsideDeadEnds() {
    auto isDeadEnd = [](const engine::Handle<engine::GameObject>& tile) {
        const Road* road = tile ? tile->getComponent<Road>() : nullptr;
        return road && road->endRoad;
    };
    // The copy must come first, because remove_if leaves unspecified values behind the kept tiles.
    // A null tile is not a dead end and stays in roads.
    std::copy_if(roads.begin(), roads.end(), std::back_inserter(endRoads), isDeadEnd);
    roads.erase(std::remove_if(roads.begin(), roads.end(), isDeadEnd), roads.end());
}

void NPCMovementManager::updatePath() {
    if (targetPosition)
        targetPosition->transform().setPosition(getRandomRoadPosition());
}

engine::Vector3 NPCMovementManager::getRandomRoadPosition() {
    const engine::Vector3 here = transform().position();
    // Without a tile to go to (or with one removed) the wanderer stays where it is.
    if (roads.empty())
        return here;
    const auto& tile = roads[static_cast<std::size_t>(random().range(0, static_cast<int>(roads.size()) - 1))];
    if (!tile)
        return here;
    const engine::Vector3 destination = tile->transform().position();
    // A destination within bombDistance leaves nothing behind.
    if (engine::Vector3::distance(destination, here) > bombDistance && random().value() > 0.0f && coronaBomb)
        engine().instantiate(coronaBomb, here);
    return destination;
}

} // namespace game
