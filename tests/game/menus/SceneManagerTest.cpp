/*
 * Loads scenes by build index through the manager placed in each scene, and checks which scene
 * ends up active, when, and with what time scale. The constructor only registers builders; open()
 * loads a scene, runs a frame and returns the manager built there. Loading takes effect on a later
 * frame, so tests run frames between a call and its check. withOverlay is read while a scene is
 * being built and so must be set before open().
 */
#include "game/menus/sceneManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// A build list shaped like the game's: start, menu, tutorial, twelve days, the lab, the arena.
// Every scene has a sceneManager, with a transition overlay when `withOverlay` is set.
class SceneManagerTest : public patroltest::PatrolFixture {
protected:
    // Three scenes come before the days, so day n has index n + 2: day 1 is 3, day 12 is 14. The
    // lab follows at 15 and the arena is last at 16.
    static constexpr int arena = 16;

    SceneManagerTest() {
        std::vector<std::string> names{"Start", "Menu", "Tutorial"};
        for (int day = 1; day <= 12; ++day)
            names.push_back(fmt::format("Day{}", day));
        names.insert(names.end(), {"ResearchLab", "Arena"});
        // The name is captured by value because the builder runs long after this vector is gone.
        // Capturing the fixture lets build() see withOverlay as it is at load time, not at
        // registration.
        for (const std::string& name : names)
            engine.sceneList().add(name, [this, name](engine::Engine& e) { build(e, name); });
    }

    void build(engine::Engine& e, const std::string& name) {
        auto& manager = e.createObject(name).addComponent<game::sceneManager>();
        if (!withOverlay)
            return;
        engine::AnimatorControllerBuilder cover;
        cover.addTrigger("Start").addState("Idle").addState("Cover");
        // "Cover" can be entered from any state, but not from itself, so a repeated "Start" does
        // not restart it.
        cover.addAnyStateTransition("Cover").whenTriggered("Start").canTransitionToSelf(false);
        auto& overlay = e.createObject("Overlay");
        manager.sceneTransitionAnim = &overlay.addComponent<engine::Animator>(cover.build());
        // The overlay begins switched off, so finding it active later proves that the manager
        // switched it on.
        overlay.setActive(false);
    }

    // Opens a scene and returns its manager.
    game::sceneManager& open(int index) {
        // The frame lets the load happen before the search, so that the manager found belongs to
        // the new scene. The returned reference is good only until the next load replaces that
        // scene.
        engine.loadScene(index);
        frames(1);
        auto* manager = engine.findObjectOfType<game::sceneManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    bool withOverlay = false;
};

TEST_F(SceneManagerTest, ContinueOpensTheSceneAfterTheFurthestWonDay) {
    // The stored value is a build index, not a day number: 5 is day 3, so 6 (day 4) opens, and 14
    // is day 12, so the lab at 15 opens. The row without a save must come first, as the later rows
    // write to the same save.
    const struct {
        std::optional<int> maxDayIndex;
        int expected;
    } cases[] = {{std::nullopt, 3}, {5, 6}, {14, 15}};
    for (const auto& c : cases) {
        if (c.maxDayIndex)
            save().save(game::keys::maxDayIndex, *c.maxDayIndex);
        open(1).ContinueScene();
        frames(1);
        EXPECT_EQ(engine.activeSceneIndex(), c.expected) << "maxDayIndex " << c.maxDayIndex.value_or(-1);
    }
}

TEST_F(SceneManagerTest, StartWritesTheSceneOffsetAndShowsTheOverlay) {
    withOverlay = true;
    game::sceneManager& manager = open(1);
    // The offset is the index of the first day. The fallback of 0 differs from it, so the check
    // fails if nothing was written.
    EXPECT_EQ(save().load(game::keys::sceneOffset, 0), 3);
    EXPECT_TRUE(manager.sceneTransitionAnim->gameObject().activeSelf());
}

TEST_F(SceneManagerTest, TheOverlayCoversTheSceneOneSecondBeforeTheLoad) {
    withOverlay = true;
    game::sceneManager& manager = open(1);
    manager.LoadScene(5);
    // One frame is enough for the animator to act on the trigger and enter "Cover", while the load
    // is still waiting.
    frames(1);
    EXPECT_TRUE(manager.sceneTransitionAnim->isInState("Cover"));
    // The two waits bracket the one-second delay: after 0.9 the old scene is still active, and
    // after 1.05 in all the new one is.
    seconds(0.9f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    seconds(0.15f);
    EXPECT_EQ(engine.activeSceneIndex(), 5);
}

TEST_F(SceneManagerTest, WithoutAnOverlayTheSceneChangesAtOnce) {
    open(1).LoadScene(5);
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 5);
}

// A paused day freezes time, and "back to the menu" is pressed while it is frozen.
TEST_F(SceneManagerTest, EveryLoadPutsTimeBackToNormal) {
    const struct {
        const char* what;
        bool overlay;
        bool covered; // the load waits behind the overlay for a (real) second
        std::function<void(game::sceneManager&)> load;
        int expected;
    } cases[] = {
        {"LoadScene", false, false, [](game::sceneManager& m) { m.LoadScene(1); }, 1},
        {"LoadNextLevel", false, false, [](game::sceneManager& m) { m.LoadNextLevel(); }, 5},
        {"LoadSceneNoAnim", true, false, [](game::sceneManager& m) { m.LoadSceneNoAnim(1); }, 1},
        {"ReloadScene", true, false, [](game::sceneManager& m) { m.ReloadScene(); }, 4},
        {"LoadScene behind the overlay", true, true, [](game::sceneManager& m) { m.LoadScene(1); }, 1},
        {"LoadNextLevel behind the overlay", true, true, [](game::sceneManager& m) { m.LoadNextLevel(); }, 5},
    };
    for (const auto& c : cases) {
        withOverlay = c.overlay;
        game::sceneManager& manager = open(4);
        // "Day2" is the scene at index 4, where each case starts. ReloadScene ends on the same
        // index, so only a changed object shows that the scene was really built again; after a
        // load of another scene the search finds nothing, which differs as well.
        const auto* before = engine.find("Day2");
        // Time is frozen only once the day is open, since the frames run by open() are meant to
        // pass at normal speed.
        engine.setTimeScale(0);
        c.load(manager);
        frames(1);
        // An uncovered load has replaced the object after a single frame; a covered one must still
        // show the old object.
        EXPECT_EQ(engine.find("Day2") != before, !c.covered) << c.what << ": loaded on the next frame";
        // The covered loads finish within this wait although the time scale is 0, so their delay
        // cannot depend on scaled time.
        seconds(game::sceneManager::transitionSeconds);
        EXPECT_EQ(engine.activeSceneIndex(), c.expected) << c.what;
        EXPECT_NE(engine.find("Day2"), before) << c.what;
        EXPECT_EQ(engine.time().timeScale, 1.0f) << c.what;
    }
}

TEST_F(SceneManagerTest, NextLevelAndArenaFollowTheBuildList) {
    // From the arena the next index would be 16 + 1 = 17, which the list does not hold: the scene
    // stays at 16 and the attempt is logged, as checked after the loop.
    const struct {
        const char* what;
        int from;
        std::function<void(game::sceneManager&)> load;
        int expected;
    } cases[] = {
        {"next after day 1", 3, [](game::sceneManager& m) { m.LoadNextLevel(); }, 4},
        {"next after day 12 is the lab", 14, [](game::sceneManager& m) { m.LoadNextLevel(); }, 15},
        {"next after the last scene", arena, [](game::sceneManager& m) { m.LoadNextLevel(); }, arena},
        {"arena", 1, [](game::sceneManager& m) { m.LoadArenaMode(); }, arena},
    };
    for (const auto& c : cases) {
        open(c.from);
        c.load(*engine.findObjectOfType<game::sceneManager>());
        frames(1);
        EXPECT_EQ(engine.activeSceneIndex(), c.expected) << c.what;
    }
    EXPECT_TRUE(logged("Scene with build index 17 is not in the build list"));
}

TEST_F(SceneManagerTest, ExitQuits) {
    open(1).Exit();
    // Exit leaves a request on the engine, which can be read here because the test process keeps
    // running.
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
