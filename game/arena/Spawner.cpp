/*
 * Builds rows at the spawner's own position and then moves the spawner up one gap, so its
 * transform is the only record of where the next row goes. The first rows are made in awake(), and
 * from start() on every frame tops them up against the camera's view.
 */
#include "game/arena/Spawner.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "game/arena/TileInfo.hpp"

#include <memory>

namespace game::TapTiles {

engine::Handle<Spawner> Spawner::instance;

void Spawner::awake() {
    instance = this;
    // Has to precede the first Spawn. Four tiles 1.25 apart span 3.75, so starting 1.875 to the
    // left puts them at -1.875, -0.625, 0.625 and 1.875 around the original x.
    transform().translate({-leftShift, 0, 0});
    for (int i = 0; i < firstRows; ++i)
        Spawn();
}

void Spawner::start() {
    camera_ = engine::Camera::main(engine());
    keepAheadOfView();
}

void Spawner::update() {
    keepAheadOfView();
}

void Spawner::onDestroy() {
    // The handle is cleared only while it still points here, so a spawner that has since taken
    // over stays registered.
    if (instance.get() == this)
        instance.reset();
}

float Spawner::topRowHeight() const {
    return transform().position().y - nextSpawnDistance;
}

void Spawner::keepAheadOfView() {
    // With a gap of zero or less, Spawn would never raise the top row and the loop below would not
    // end.
    if (!camera_ || nextSpawnDistance <= 0)
        return;
    const float viewTop = camera_->transform().position().y + camera_->view().halfHeightAt(0);
    // With the view's top at 5 and a gap of 2, rows are added until the newest stands at 7 or
    // higher.
    while (topRowHeight() < viewTop + nextSpawnDistance)
        Spawn();
}

void Spawner::Spawn() {
    // The row's tiles wake together, with their row already set.
    engine::Engine::CreationBatch batch(engine());
    const int dark = random().range(0, TileGroup::width - 1);
    const engine::Vector3 origin = transform().position();
    auto tiles = std::make_shared<TileGroup::Tiles>();
    engine::Transform* holder = tileHolder ? &tileHolder->transform() : nullptr;
    for (int i = 0; i < TileGroup::width; ++i) {
        const engine::Prefab& prefab = i == dark ? blackTile : whiteTile;
        if (!prefab)
            continue;
        engine::GameObject& copy = engine().instantiate(
            prefab, origin + engine::Vector3{tileSpacing * static_cast<float>(i), 0, 0}, holder);
        TileInfo* info = copy.getComponent<TileInfo>();
        if (!info)
            info = &copy.addComponent<TileInfo>();
        info->tile = &copy;
        info->TileNumber = i;
        (*tiles)[static_cast<std::size_t>(i)] = info;
    }
    // A second pass, so that the list is complete before the tiles receive it; a slot whose prefab
    // is not set stays empty and is skipped.
    for (const auto& info : *tiles)
        if (info)
            info->tileGroup = TileGroup{tiles, dark, false};
    transform().translate({0, nextSpawnDistance, 0});
    ++rows_;
}

} // namespace game::TapTiles
