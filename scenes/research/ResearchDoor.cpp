/*
 * Adds a tile to the menu that loads the lab when clicked, with a badge on its corner. Two scripts
 * on the tile do the rest: the notification is given the badge to show, and the lock is given the
 * tile itself.
 */
#include "scenes/research/ResearchDoor.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/research/ResearchNotification.hpp"
#include "game/research/ServerLockResearch.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/menu/MenuPanels.hpp"
#include "scenes/patrol/PictureSketch.hpp"
#include "scenes/research/LabContent.hpp"

namespace scenes::research {

namespace {

constexpr engine::Vector2 badgeSize{58, 58};

engine::Sprite badgeDot() {
    return patrol::drawnOnce([] {
        patrol::PictureSketch sketch({100, 100});
        sketch.disc({50, 50}, 48, palette::onBlue).disc({50, 50}, 40, palette::policeRed);
        return sketch.sprite("research-badge");
    });
}

} // namespace

void addResearchDoor(const menu::MenuWiring& wiring) {
    engine::Button& door = menu::addFeatureTile(wiring, "ResearchButton", "Research lab");
    door.onClick.add(engine::Handle(wiring.scenes), &game::sceneManager::LoadScene, BuildList::researchLab);

    engine::GameObject& badge =
        widgets::makeImage(wiring.engine, door.transform(), "ResearchBadge", badgeDot(), badgeSize);
    // The badge's centre lies 6 units right of and above the tile's top right corner, so with a
    // half size of 29 it reaches 23 units into the tile.
    widgets::place(badge, {1, 1}, {0.5f, 0.5f}, {6, 6}, badgeSize);
    // The badge overlaps the tile, and would otherwise take the taps meant for the button there.
    badge.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& mark =
        widgets::makeLabel(wiring.engine, badge.transform(), "Mark", "!", 40, palette::onBlue, badgeSize,
                           engine::Alignment::MiddleCenter, true);
    widgets::fill(mark.gameObject());
    badge.setActive(false);

    auto& notification = door.gameObject().addComponent<game::ResearchNotification>();
    notification.toEnableOnNotify = {&badge};
    notification.questionCount = content::questionCount(wiring.engine);
    // The lock's panel is the object it sits on, so what it does to the tile reaches the badge and
    // both scripts as well.
    door.gameObject().addComponent<game::ServerLockResearch>().availablePanel = &door.gameObject();
}

} // namespace scenes::research
