/*
 * Lays out a whole scene from a title and a message: a scene manager with its transition overlay,
 * a save notice, and a centred card that holds both texts and a button to the menu.
 */
#include "scenes/placeholder/PlaceholderSceneBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/BackKeyButton.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/common/FocusRing.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/common/SaveNotice.hpp"
#include "scenes/common/TransitionOverlay.hpp"

namespace scenes {

void buildPlaceholderScene(engine::Engine& engine, const std::string& title, const std::string& message) {
    using namespace widgets;
    // Made before the card because the button's handler needs the manager to load the menu.
    auto& flow = engine.createObject("SceneManager").addComponent<game::sceneManager>();
    flow.sceneTransitionAnim = &buildTransitionOverlay(engine);
    buildSaveNotice(engine);

    auto& canvas = makeCanvas(engine, "Canvas");
    auto& card = makeCard(engine, canvas.transform(), "Card", {900, 760}, 60);
    place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 760});
    makeLabel(engine, card.transform(), "Title", title, 84, palette::ink, {820, 120},
              engine::Alignment::MiddleCenter, true);
    makeLabel(engine, card.transform(), "Message", message, 52, palette::ink, {820, 300});
    auto& back =
        makeButton(engine, card.transform(), "MenuButton", "Back to the menu", primaryButton(), {640, 150});
    // The handler keeps a handle to the scene manager instead of a reference and tests it first,
    // so a click that comes once the manager is gone loads nothing.
    back.onClick.add([handle = engine::Handle<game::sceneManager>(flow)] {
        if (handle)
            handle->LoadScene(SceneIndices::menu);
    });
    back.gameObject().addComponent<game::BackKeyButton>();
    buildFocusRing(engine);
}

} // namespace scenes
