/*
 * Runs a level select scene against values put in the save beforehand and reads the outcome from
 * the buttons: clickable, locked, padlock shown, mark shown. LockdownLocksManager picks the looks
 * once the scene is loaded, from the furthest day won, the enrolment and the event's limit;
 * LevelSelectButton carries them out and, on a click, loads its day with the help of the scene
 * manager. Saved values must therefore be in place before openLevelSelect is called.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/LevelSelectButton.hpp"
#include "game/menus/LockdownLocksManager.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// A level select of twelve day buttons, each with a padlock whose first child is its mark; the
// scene leaves every padlock shown with its mark, the look of a plain lock.
class LevelSelectTest : public patroltest::PatrolFixture {
protected:
    static constexpr int days = 12;

    LevelSelectTest() {
        engine.sceneList().add("Menu", [this](engine::Engine& e) {
            // Read when the scene is built, not when it is registered, so a test can clear the
            // flag before it opens the level select.
            if (withSceneManager)
                e.createObject("SceneManager").addComponent<game::sceneManager>();
            auto& locks = e.createObject("LevelSelect").addComponent<game::LockdownLocksManager>();
            for (int day = 1; day <= days; ++day)
                locks.levelSelectButtons.emplace_back(&dayButton(e, day));
        });
        // Empty scenes fill indices 1 to 15, so a day button's load has somewhere to go: day 3
        // opens index 5.
        for (int index = 1; index <= days + 3; ++index)
            engine.sceneList().add("Scene" + std::to_string(index), [](engine::Engine&) {});
    }

    static game::LevelSelectButton& dayButton(engine::Engine& e, int day) {
        auto& object = e.createObject("Day" + std::to_string(day));
        auto& button = object.addComponent<engine::Button>();
        auto& select = object.addComponent<game::LevelSelectButton>();
        select.sceneNumber = day;
        select.levelNumber = &e.createObject("Number", &object.transform()).addComponent<engine::Text>();
        auto& lock = e.createObject("Lock", &object.transform());
        // The mark must be the padlock's first child, since stateOf finds it by that position.
        e.createObject("Mark", &lock.transform());
        select.lockImage = &lock;
        button.onClick.add([&select] { select.LoadSceneCustomSelect(); });
        return select;
    }

    void openLevelSelect() {
        engine.loadScene(0);
        frames(1);
    }

    // O open, L locked, R released; ? for a look the level select never gives.
    static char stateOf(const game::LevelSelectButton& b) {
        const bool clickable = b.gameObject().getComponent<engine::Button>()->interactable();
        const bool lockShown = b.lockImage->activeSelf();
        const bool markShown = b.lockImage->transform().child(0).gameObject().activeSelf();
        // The mark is not looked at for an open button, as unlockScene leaves it as it was under
        // the hidden padlock.
        if (clickable && !b.isLocked && !lockShown)
            return 'O';
        if (!clickable && b.isLocked && lockShown)
            return markShown ? 'L' : 'R';
        return '?';
    }

    std::string states() const {
        std::string all;
        for (auto& button : engine.findObjectOfType<game::LockdownLocksManager>()->levelSelectButtons)
            all += stateOf(*button);
        return all;
    }

    std::vector<std::string> countLines() const {
        std::vector<std::string> found;
        for (const auto& line : capture->lines())
            if (line.text.starts_with("max day completed"))
                found.push_back(line.text);
        return found;
    }

    bool withSceneManager = true;
};

TEST_F(LevelSelectTest, OpensOneDayMoreThanTheFurthestWonWithinTheEventLimit) {
    // The logged number is the days won plus one, cut to the event's limit if the player is
    // enrolled: 4 won with a limit of 3 gives 3, and 6 won with no limit saved gives 0. That many
    // buttons open, as far as there are buttons, so 20 won logs 21 but opens 12. Days past it up
    // to the limit look released: 1 won and a limit of 5 opens days 1 and 2 and releases 3 to 5,
    // enrolled or not.
    const struct {
        const char* what;
        std::optional<int> maxDayCompleted;
        bool enrolled;
        std::optional<int> maxRemoteLevel;
        const char* states;
        int logged;
    } cases[] = {
        {"new player", std::nullopt, false, std::nullopt, "OLLLLLLLLLLL", 1},
        {"day 3 won", 3, false, std::nullopt, "OOOOLLLLLLLL", 4},
        {"day 4 won", 4, false, std::nullopt, "OOOOOLLLLLLL", 5},
        {"event cap below the days won", 4, true, 3, "OOOLLLLLLLLL", 3},
        {"event releases days not yet reached", 1, true, 5, "OORRRLLLLLLL", 2},
        {"released look without enrolment", 1, false, 5, "OORRRLLLLLLL", 2},
        {"enrolled before the event's limit arrived", 6, true, std::nullopt, "LLLLLLLLLLLL", 0},
        {"more days won than buttons", 20, false, std::nullopt, "OOOOOOOOOOOO", 21},
    };
    for (const auto& c : cases) {
        // A value left by the case before would count here, since a case does not write the ones
        // it leaves unset.
        save().clear();
        if (c.maxDayCompleted)
            save().save(game::keys::maxDayCompleted, *c.maxDayCompleted);
        if (c.enrolled)
            save().save(game::keys::ziq2020Enrolled, true);
        if (c.maxRemoteLevel)
            save().save(game::keys::ziq2020MaxRemoteLevel, *c.maxRemoteLevel);
        openLevelSelect();
        EXPECT_EQ(states(), c.states) << c.what;
        EXPECT_EQ(countLines(), (std::vector<std::string>{"max day completed " + std::to_string(c.logged)}))
            << c.what;
        capture->clear();
    }
}

TEST_F(LevelSelectTest, TheButtonStatesOfTheTable) {
    // Each state change from two starting looks, so "untouched" shows: (lock, mark) before and after.
    const struct {
        const char* what;
        std::function<void(game::LevelSelectButton&)> change;
        bool lockBefore, markBefore;
        bool clickable, isLocked, lockAfter, markAfter;
    } cases[] = {
        {"open", &game::LevelSelectButton::unlockScene, true, true, true, false, false, true},
        {"locked", &game::LevelSelectButton::LockScene, false, false, false, true, false, false},
        {"locked", &game::LevelSelectButton::LockScene, true, true, false, true, true, true},
        {"released", &game::LevelSelectButton::UnlockSceneRemote, false, true, false, true, true, false},
        {"locked with padlock", &game::LevelSelectButton::LockSceneRemote, false, false, false, true, true,
         false},
        {"locked with padlock", &game::LevelSelectButton::LockSceneRemote, false, true, false, true, true,
         true},
    };
    openLevelSelect();
    game::LevelSelectButton& button =
        *engine.findObjectOfType<game::LockdownLocksManager>()->levelSelectButtons[5];
    engine::GameObject& mark = button.lockImage->transform().child(0).gameObject();
    for (const auto& c : cases) {
        // Only the padlock and mark are reset; isLocked and clickable carry over from the case
        // before. The order of the first two cases matters for that: day 6 starts locked and is
        // opened, then locked again, so both flags really change.
        button.lockImage->setActive(c.lockBefore);
        mark.setActive(c.markBefore);
        c.change(button);
        EXPECT_EQ(button.gameObject().getComponent<engine::Button>()->interactable(), c.clickable) << c.what;
        EXPECT_EQ(button.isLocked, c.isLocked) << c.what;
        EXPECT_EQ(button.lockImage->activeSelf(), c.lockAfter) << c.what;
        // activeSelf is the mark's own flag, so in the first case it stays true although the
        // padlock above it is hidden.
        EXPECT_EQ(mark.activeSelf(), c.markAfter) << c.what;
    }
}

TEST_F(LevelSelectTest, AnOpenDayButtonLoadsItsDayAndALockedOneDoesNothing) {
    save().save(game::keys::maxDayCompleted, 2);
    openLevelSelect();
    auto& locks = *engine.findObjectOfType<game::LockdownLocksManager>();
    EXPECT_EQ(locks.levelSelectButtons[4]->levelNumber->text(), "5");

    // Two days won open days 1 to 3, so index 3, day 4, is the first locked button.
    EXPECT_FALSE(locks.levelSelectButtons[3]->gameObject().getComponent<engine::Button>()->click());
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 0);

    EXPECT_TRUE(locks.levelSelectButtons[2]->gameObject().getComponent<engine::Button>()->click());
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 5) << "day 3 is at build index 5";
}

TEST_F(LevelSelectTest, WithoutASceneManagerADayButtonStaysPut) {
    withSceneManager = false;
    openLevelSelect();
    // Day 1 is open to a new player and this call bypasses the button, so only the absent scene
    // manager can stop the load.
    engine.findObjectOfType<game::LockdownLocksManager>()->levelSelectButtons[0]->LoadSceneCustomSelect();
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
}

} // namespace
