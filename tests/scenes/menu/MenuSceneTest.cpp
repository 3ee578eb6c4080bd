/*
 * Drives the menu as a player would, by taps, keys and a gamepad button, and then reads the
 * outcome from the active scene index, the visible panels, the save and the log. Most cases write
 * the save first, open the menu, act, and let simulated time pass until a panel or the scene
 * transition has finished. Scene indices follow the fixture's build list, where the menu is 1 and
 * day n is n + 2. The waits are part of what is checked: a scene change takes a second of game
 * time under a cover.
 */
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/sceneManager.hpp"
#include "scenes/menu/MenuSceneFixture.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using MenuSceneTest = menutest::MenuSceneFixture;

// The saved value is a scene index, not a day number: 5 is day 3, so Continue opens 6, which is
// day 4. The save is not cleared between cases, so the case with nothing saved has to run first.
TEST_F(MenuSceneTest, ContinueCoversTheMenuAndOpensTheSceneAfterTheFurthestWonDayASecondLater) {
    const struct {
        std::optional<int> maxDayIndex;
        int expected;
    } cases[] = {{std::nullopt, 3}, {5, 6}};
    for (const auto& c : cases) {
        if (c.maxDayIndex)
            save().save(game::keys::maxDayIndex, *c.maxDayIndex);
        openMenu();
        ASSERT_TRUE(tap("ContinueButton"));
        EXPECT_TRUE(object("SceneTransition").getComponent<engine::Animator>()->isInState("Cover"));
        // The two waits bracket the one-second cover. After 0.9 s the menu must still be active,
        // and at about 1.05 s the next scene must be.
        seconds(0.9f);
        EXPECT_EQ(engine.activeSceneIndex(), 1) << "still covering";
        seconds(0.15f);
        EXPECT_EQ(engine.activeSceneIndex(), c.expected);
    }
}

// After the last day there is no day to continue to (nor, with a save from a build that let a
// player's own day write it, any scene at all): Continue opens the level select and says why.
TEST_F(MenuSceneTest, ContinueAfterTheLastDayOpensTheLevelSelectSayingEveryDayIsCleared) {
    // 14 is the scene of day 12, so the one after it exists but is the research lab, not a day. 17
    // lies past the arena at 16, so its successor is not in the list at all. Both must end in the
    // level select, with the active scene still the menu after the time a load would take.
    for (int maxDayIndex : {14, 17}) {
        save().save(game::keys::maxDayCompleted, 12);
        save().save(game::keys::maxDayIndex, maxDayIndex);
        openMenu();
        ASSERT_TRUE(tap("ContinueButton"));
        seconds(1.1f);
        EXPECT_EQ(engine.activeSceneIndex(), 1) << maxDayIndex;
        EXPECT_TRUE(shown("LevelSelectPanel")) << maxDayIndex;
        EXPECT_EQ(object("LevelSelectHint").getComponent<engine::Text>()->text(),
                  "Every day is cleared. Well done, officer!");
        EXPECT_TRUE(object("DayButton12").getComponent<engine::Button>()->interactable());
    }
}

// The transition waits a second of game time, and the load itself puts the clock back to normal.
TEST_F(MenuSceneTest, ASlowedMenuStillLoadsAfterOneGameSecondAndTheDayRunsAtNormalSpeed) {
    openMenu();
    // The clock is slowed only after the menu is open, because a load resets the scale and the
    // opening wait is meant to run at full speed. At half speed 1.8 s is 0.9 s of game time, short
    // of the second; another 0.3 s brings it to 1.05.
    engine.setTimeScale(0.5f);
    ASSERT_TRUE(tap("ContinueButton"));
    seconds(1.8f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    seconds(0.3f);
    EXPECT_EQ(engine.activeSceneIndex(), 3);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

// Play offers the day after the last one completed and stops at the final day: 4 completed gives
// day 5 at index 7, while 12 completed stays on day 12 at index 14.
TEST_F(MenuSceneTest, MainPanelButtonsOpenTheirScenes) {
    const struct {
        const char* button;
        std::optional<int> maxDayCompleted;
        const char* label;
        int expected;
    } cases[] = {
        {"PlayButton", std::nullopt, "Play day 1", 3},
        {"PlayButton", 4, "Play day 5", 7},
        {"PlayButton", 12, "Play day 12", 14},
        {"TutorialButton", std::nullopt, "How to play", 2},
    };
    for (const auto& c : cases) {
        // Without this, the 12 saved for the third case would still be there for the tutorial
        // case, which expects an empty save.
        save().clear();
        if (c.maxDayCompleted)
            save().save(game::keys::maxDayCompleted, *c.maxDayCompleted);
        openMenu();
        EXPECT_EQ(object(c.button).getComponentInChildren<engine::Text>()->text(), c.label);
        ASSERT_TRUE(tap(c.button));
        seconds(1.1f);
        EXPECT_EQ(engine.activeSceneIndex(), c.expected) << c.button << " " << c.label;
    }
}

TEST_F(MenuSceneTest, TheMenuAsksForAnUprightScreen) {
    // Landscape is set first so that the portrait check can pass only if building the menu really
    // asked for it.
    engine.screen().requestedOrientation = engine::Screen::Orientation::Landscape;
    openMenu();
    EXPECT_EQ(engine.screen().requestedOrientation, engine::Screen::Orientation::Portrait);
}

// Every panel of the menu answers the keyboard: the arrows pick a button, Enter presses it, and
// Escape (a gamepad's B) is the panel's way back.
TEST_F(MenuSceneTest, TheKeyboardPicksAndPressesButtonsAndEscapeGoesBack) {
    openMenu();
    // Each key gets a frame of its own, so that the selection has moved before the next key is
    // read.
    auto key = [&](const char* name) {
        engine::Input::of(engine).queue().keyPress(name);
        frames(1);
    };
    auto selected = [&] {
        engine::Selectable* s = engine::UiSystem::of(engine).selected();
        return s ? s->gameObject().name() : std::string();
    };
    // The first Down lands on the Play button itself, and two more reach Levels. The check after
    // the first press fixes the starting point, without which a changed button order would be
    // harder to trace.
    key("Down");
    EXPECT_EQ(selected(), "PlayButton");
    key("Down");
    key("Down");
    EXPECT_EQ(selected(), "LevelsButton");
    key("Return");
    EXPECT_TRUE(shown("LevelSelectPanel"));
    EXPECT_EQ(selected(), "DayButton1") << "the first open day of the panel that came";
    key("Escape");
    EXPECT_FALSE(shown("LevelSelectPanel"));
    EXPECT_TRUE(shown("MainPanel"));

    seconds(0.8f);
    // Selecting the button directly keeps this part independent of how many arrow presses lead to
    // it. Return then has to open the settings, with the selection moving to the first switch
    // there.
    engine::UiSystem::of(engine).select(object("SettingsButton").getComponent<engine::Button>());
    key("Return");
    seconds(1.4f);
    EXPECT_TRUE(shown("SettingsPanel"));
    EXPECT_EQ(selected(), "SoundToggle");
    // The gamepad's East button takes the place of Escape here, so both ways back are covered, one
    // on each panel.
    engine::Input::of(engine).queue().gamepadButtonPress(engine::GamepadButton::East);
    seconds(1.4f);
    EXPECT_FALSE(shown("SettingsPanel"));
    EXPECT_TRUE(shown("MainPanel"));
}

TEST_F(MenuSceneTest, QuitButtonQuits) {
    openMenu();
    ASSERT_TRUE(tap("QuitButton"));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuSceneTest, LevelsButtonShowsTheLevelSelectAndBackReturns) {
    openMenu();
    ASSERT_TRUE(tap("LevelsButton"));
    EXPECT_TRUE(shown("LevelSelectPanel"));
    EXPECT_FALSE(shown("MainPanel"));
    EXPECT_TRUE(logged("max day completed 1"));
    EXPECT_EQ(object("DayButton7").getComponentInChildren<engine::Text>()->text(), "7");

    ASSERT_TRUE(tap("BackButton"));
    EXPECT_FALSE(shown("LevelSelectPanel"));
    EXPECT_TRUE(shown("MainPanel"));
}

// With nothing saved, day 2 shows its lock and a tap leaves the menu, scene 1, active. With day 1
// won the lock is hidden and the tap leads to scene 4, day 2.
TEST_F(MenuSceneTest, ADayIsLockedUntilTheDayBeforeIsWon) {
    const struct {
        std::optional<int> maxDayCompleted;
        bool day2Open;
        int afterTappingDay2;
    } cases[] = {{std::nullopt, false, 1}, {1, true, 4}};
    for (const auto& c : cases) {
        save().clear();
        if (c.maxDayCompleted)
            save().save(game::keys::maxDayCompleted, *c.maxDayCompleted);
        openMenu();
        ASSERT_TRUE(tap("LevelsButton"));
        frames(1);
        EXPECT_EQ(object("DayButton2").getComponent<engine::Button>()->interactable(), c.day2Open);
        EXPECT_EQ(object("DayButton2").transform().find("Lock")->gameObject().activeSelf(), !c.day2Open);
        // The tap's result is not asserted because the loop also taps the locked button. What
        // decides is which scene is active after the transition time.
        tap("DayButton2");
        seconds(1.1f);
        EXPECT_EQ(engine.activeSceneIndex(), c.afterTappingDay2);
    }
}

TEST_F(MenuSceneTest, SettingsSlideInBehindThePoliceCarAndOutAgain) {
    openMenu();
    ASSERT_TRUE(tap("SettingsButton"));
    // At 0.4 s the slide is caught halfway, when the car is visible and the old panel is already
    // gone. By 1.3 s in all, the new panel must be up and the car hidden again, which is why other
    // cases wait 1.4 s before touching the settings.
    seconds(0.4f);
    EXPECT_TRUE(shown("SlidingPicture")) << "the car crosses between the panels";
    EXPECT_FALSE(shown("MainPanel"));
    seconds(0.9f);
    EXPECT_TRUE(shown("SettingsPanel"));
    EXPECT_FALSE(shown("SlidingPicture"));

    ASSERT_TRUE(tap("CloseSettingsButton"));
    seconds(0.4f);
    EXPECT_TRUE(shown("SlidingPicture"));
    EXPECT_FALSE(shown("SettingsPanel"));
    seconds(0.9f);
    EXPECT_TRUE(shown("MainPanel"));
    EXPECT_FALSE(shown("SlidingPicture"));
    EXPECT_TRUE(tap("LevelsButton")) << "the main panel takes taps again";
}

TEST_F(MenuSceneTest, TheSoundSwitchMutesForTheRestOfTheSession) {
    openMenu();
    ASSERT_TRUE(tap("SettingsButton"));
    seconds(1.4f);
    ASSERT_TRUE(tap("SoundToggle"));
    EXPECT_TRUE(engine::AudioSystem::of(engine).muted());
    EXPECT_EQ(object("SoundLabel").getComponent<engine::Text>()->text(), "Music and sounds: off");

    // Going through another scene and back builds a fresh menu, so the switch can show "off" only
    // by taking its state from the audio system, which outlives the scene.
    engine.loadScene(3);
    frames(1);
    openMenu();
    EXPECT_TRUE(engine::AudioSystem::of(engine).muted());
    // The switch sits on the settings panel, which is closed here, so the search has to include
    // inactive objects; a lookup by name finds only active ones.
    auto* toggle = engine.findObjectOfType<engine::Toggle>(true);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn()) << "the menu shows the sound as it stands";
}

// "Drive with": the joystick until the player picks tapping the road, which is saved at once and
// shown again by the next menu.
TEST_F(MenuSceneTest, TheDriveModeChoiceIsSavedAndShownAgain) {
    openMenu();
    ASSERT_TRUE(tap("SettingsButton"));
    seconds(1.4f);
    // The toggles are looked up afresh on each call, because opening the menu a second time
    // replaces the objects that an earlier pointer would refer to.
    auto toggle = [&](const char* name) { return object(name).getComponent<engine::Toggle>(); };
    EXPECT_TRUE(toggle("DriveJoystickToggle")->isOn());
    EXPECT_FALSE(toggle("DriveTapToggle")->isOn());
    ASSERT_TRUE(tap("DriveTapToggle"));
    EXPECT_EQ(save().load(game::keys::driveMode), "tap");
    EXPECT_FALSE(toggle("DriveJoystickToggle")->isOn());

    openMenu();
    ASSERT_TRUE(tap("SettingsButton"));
    seconds(1.4f);
    EXPECT_TRUE(toggle("DriveTapToggle")->isOn());
    ASSERT_TRUE(tap("DriveJoystickToggle"));
    EXPECT_EQ(save().load(game::keys::driveMode), "joystick");
}

// The two Play Games doors open local panels: the best score of each day won, and which
// achievements are unlocked and which are still to get; Back leads to the main panel again.
TEST_F(MenuSceneTest, BestScoresAndAchievementsOpenLocalPanelsFromTheSavedState) {
    save().save(game::keys::dayBestScore(2), 2410);
    save().save(game::keys::achievementUnlocked("level5Complete"), true);
    openMenu();
    // Reads one named text within a row. The rows share part names such as "Value", so the search
    // starts from the row rather than from the whole scene.
    auto text = [&](const std::string& row, const char* part) {
        return object(row).transform().find(part)->gameObject().getComponent<engine::Text>()->text();
    };

    ASSERT_TRUE(tap("BestScoresButton"));
    EXPECT_TRUE(shown("BestScoresPanel"));
    EXPECT_FALSE(shown("MainPanel"));
    EXPECT_EQ(text("BestScoreDay2", "Value"), "2410 XP");
    EXPECT_EQ(text("BestScoreDay1", "Value"), "not won yet");
    EXPECT_EQ(text("BestScoreDay12", "Caption"), "Day 12");
    ASSERT_TRUE(tap("CloseBestScoresButton"));
    EXPECT_FALSE(shown("BestScoresPanel"));
    EXPECT_TRUE(shown("MainPanel"));

    seconds(0.5f);
    ASSERT_TRUE(tap("AchievementsButton"));
    EXPECT_TRUE(shown("AchievementsPanel"));
    // Only one achievement was saved as unlocked, hence 1 of 5. A day without a saved score
    // likewise reads "not won yet" instead of showing a zero.
    EXPECT_EQ(object("AchievementsPanelHint").getComponent<engine::Text>()->text(), "1 of 5 unlocked");
    EXPECT_EQ(text("achievementLevel5Complete", "Value"), "Unlocked");
    EXPECT_EQ(text("achievementTutorialComplete", "Value"), "Still to get");
    ASSERT_TRUE(tap("CloseAchievementsButton"));
    EXPECT_TRUE(shown("MainPanel"));
}

TEST_F(MenuSceneTest, LinkButtonsOpenTheirAddresses) {
    openMenu();
    ASSERT_TRUE(tap("SettingsButton"));
    seconds(1.4f);
    const scenes::MenuLinks links;
    for (const char* button :
         {"PrivacyPolicyButton", "RateButton", "InstagramButton", "ContactButton", "EventEmailButton"})
        EXPECT_TRUE(tap(button)) << button;
    // The headless platform records addresses instead of opening them. The comparison is ordered,
    // so the list of buttons above and the list of links below must be kept in the same sequence.
    const auto& platform = dynamic_cast<engine::HeadlessPlatform&>(engine.platform());
    EXPECT_EQ(platform.openedUrls(),
              (std::vector<std::string>{links.privacyPolicy, links.storePage, links.instagramPage,
                                        links.contactEmail, links.eventEmail}));
}

// Tells whether the transition is hiding the scene, judged by the animator's state, since the
// overlay object can be found in the covered and the uncovered menu alike.
bool covering(engine::GameObject& overlay) {
    return overlay.getComponent<engine::Animator>()->isInState("Cover");
}

// Asked for by index with the pointer paused on the menu, or found missing only once the cover is
// up (the scene after the last one): either way the error names the scene, the menu shows again
// and takes taps, and a frozen clock stays frozen.
TEST_F(MenuSceneTest, ASceneNotInTheBuildListIsRefusedAndTheMenuStaysUsable) {
    openMenu();
    engine.setTimeScale(0);
    engine.findObjectOfType<game::sceneManager>()->LoadScene(40);
    frames(1);
    EXPECT_TRUE(logged("Scene with build index 40 is not in the build list"));
    EXPECT_FALSE(covering(object("SceneTransition")));
    EXPECT_EQ(engine.time().timeScale, 0.0f) << "a refused load leaves the clock alone";
    seconds(1.2f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_TRUE(tap("LevelsButton"));
    EXPECT_TRUE(shown("LevelSelectPanel"));

    // The cover runs on game time, so the clock has to move again before the second half, or the
    // transition would never reach the point where the scene is found missing.
    engine.setTimeScale(1);
    // Adding a menu as the last entry makes "next" point one past the end of the list. That
    // request is only refused after the cover is up, unlike index 40 above, which never raises it.
    const int last = engine.sceneList().add("MenuAtTheEnd", [](engine::Engine& e) { scenes::buildMenu(e); });
    engine.loadScene(last);
    seconds(0.8f);
    engine.findObjectOfType<game::sceneManager>()->LoadNextLevel();
    frames(1);
    EXPECT_TRUE(covering(object("SceneTransition")));
    seconds(1.1f);
    EXPECT_TRUE(logged(fmt::format("Scene with build index {} is not in the build list", last + 1)));
    seconds(0.6f);
    EXPECT_EQ(engine.activeSceneIndex(), last);
    EXPECT_FALSE(covering(object("SceneTransition")));
    EXPECT_TRUE(tap("LevelsButton")) << "the cover lets the taps through again";
    EXPECT_TRUE(shown("LevelSelectPanel"));
}

} // namespace
