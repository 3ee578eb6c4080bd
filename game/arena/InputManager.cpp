/*
 * Takes the frame's pointer presses, drops those over the UI, and turns each of the others into a
 * world point and a small circle query. A tile under the point enables the scroll and receives the
 * tap; the spawner is called whatever was hit. The scroll and the spawner are reached through
 * their static instances, and either may be absent.
 */
#include "game/arena/InputManager.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/arena/Spawner.hpp"
#include "game/arena/TileInfo.hpp"

namespace game::TapTiles {

namespace {

constexpr const char* tileTag = "Tile";

} // namespace

void InputManager::start() {
    if (!cam)
        cam = engine::Camera::main(engine());
}

void InputManager::update() {
    const engine::UiSystem* ui = engine().system<engine::UiSystem>();
    for (const engine::InputEvent& event : engine::Input::of(engine()).frameEvents()) {
        if (event.type != engine::InputEvent::Type::PointerDown)
            continue;
        if (ui && ui->isPointerOverUi(event.pointer))
            continue; // a control's press: the right revive answer must not tap the tile under it
        press(event.position);
    }
}

void InputManager::press(engine::Vector2 screen) {
    if (cam) {
        const engine::Vector2 world = cam->screenToWorldPoint(screen, 0).xy();
        engine::Collider2D* hit = engine::Physics2D::of(engine()).overlapCircle(world, pressRadius);
        if (hit && hit->gameObject().compareTag(tileTag)) {
            // Revive() leaves the progression disabled, so this is what sets the scroll going
            // again.
            if (LevelProgression* progression = LevelProgression::instance.get())
                progression->setEnabled(true);
            if (auto* tile = hit->gameObject().getComponent<TileInfo>())
                tile->TileTapped();
        }
    }
    // Kept outside the camera and hit checks, so a press on empty space still spawns.
    if (Spawner* spawner = Spawner::instance.get())
        spawner->Spawn();
}

} // namespace game::TapTiles
