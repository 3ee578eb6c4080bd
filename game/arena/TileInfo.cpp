/*
 * Resolves a tap against state shared by the row, then passes the result to the GameManager and,
 * for a miss, to LevelProgression. Each tile has its own TileGroup copy, so the tapped flag is
 * read and written through the shared list in tile 0. Separately, each tile destroys itself once
 * the camera has left it behind.
 */
#include "game/arena/TileInfo.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/patrol/SoundManager.hpp"

namespace game::TapTiles {

void TileInfo::start() {
    if (!cam)
        cam = engine::Camera::main(engine());
    height_ = transform().position().y;
}

void TileInfo::update() {
    // A camera at height 20 removes a tile at 11, which is 9 below, but keeps one at 12, exactly 8
    // below.
    if (cam && cam->transform().position().y - height_ > cleanUpDistance)
        engine().destroy(gameObject());
}

TileInfo* TileInfo::firstOfRow() const {
    return tileGroup.tiles ? (*tileGroup.tiles)[0].get() : nullptr;
}

bool TileInfo::rowClicked() const {
    const TileInfo* first = firstOfRow();
    return (first ? first : this)->tileGroup.Clicked;
}

void TileInfo::paint(engine::Color color) {
    if (auto* picture = gameObject().getComponent<engine::SpriteRenderer>())
        picture->color = color;
}

void TileInfo::TileTapped() {
    LevelProgression* progression = LevelProgression::instance.get();
    TileInfo* first = firstOfRow();
    // Taken by reference, since a flag set on a copy would be lost to the other tiles. If tile 0
    // cannot be reached, this tile's own copy stands in.
    TileGroup& row = (first ? first : this)->tileGroup;
    if (row.Clicked || (progression && progression->GameOver))
        return;
    row.Clicked = true;

    GameManager* manager = GameManager::instance.get();
    if (isDark()) {
        paint(tappedColor);
        SoundManager::play(SoundManager::Cue::TileTap);
        if (manager) {
            ++manager->score;
            manager->UpdateUI();
        }
        return;
    }
    paint(missedColor);
    if (gameObject().transform().childCount() > 0)
        gameObject().transform().child(0).gameObject().setActive(true); // the miss mark
    SoundManager::play(SoundManager::Cue::TileMiss);
    if (progression) {
        progression->latestTap = &gameObject();
        // Set before the manager is told, so its GameOver() already finds the run ended and
        // latestTap pointing at this tile.
        progression->GameOver = true;
    }
    if (manager)
        manager->GameOver();
}

} // namespace game::TapTiles
