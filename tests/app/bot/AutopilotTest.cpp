#include "app/bot/Autopilot.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/ManualClock.hpp"
#include "engine/input/Input.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using app::Autopilot;
using scenes::SceneIndices;

constexpr float step = 1.0f / 60;
constexpr std::uint64_t seed = 2020;

// How a day ended under the autopilot: as the screen showed it, and as the rules recorded it.
struct Outcome {
    bool shown = false; // a panel came up within the frames allowed
    bool won = false;
    float secondsLeft = 0; // on the day's countdown when it ended
    int frames = 0;
};

// The whole game, headless, with the autopilot installed as the command line installs it: first,
// before anything else takes input. Days are loaded by build index and then left to the autopilot.
class AutopilotTest : public ::testing::Test {
protected:
    AutopilotTest() { scenes::registerBuildList(engine); }

    static engine::EngineSettings settings(const test::TempDir& dir) {
        engine::EngineSettings s;
        s.persistentDataPath = dir / "save";
        s.seed = seed;
        s.assetPath = LP_ASSET_DIR;
        s.clock = std::make_shared<engine::ManualClock>();
        return s;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(step);
    }

    // Steps until the autopilot has seen the day end, for at most its countdown and a margin.
    Outcome playDay(float countdownSeconds) {
        const int won = bot.daysWon(), lost = bot.daysLost();
        const int limit = static_cast<int>((countdownSeconds + 10) / step);
        Outcome outcome;
        for (int frame = 1; frame <= limit; ++frame) {
            engine.step(step);
            if (bot.daysWon() == won && bot.daysLost() == lost)
                continue;
            const auto* referee = engine.findObjectOfType<game::GameManager>();
            const auto* timer = engine.findObjectOfType<game::Timer>();
            outcome.shown = true;
            outcome.won = bot.daysWon() > won && referee && referee->won;
            outcome.secondsLeft = timer ? timer->CurrentTime : 0;
            outcome.frames = frame;
            break;
        }
        return outcome;
    }

    // Steps until the scene at `index` has been loaded.
    bool waitForScene(int index, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / step); ++i) {
            if (engine.activeSceneIndex() == index && !engine.sceneLoadPending())
                return true;
            engine.step(step);
        }
        return false;
    }

    static float countdownOf(int day) {
        return scenes::LevelLoader::loadFile(std::string(LP_ASSET_DIR) + "/levels/" +
                                             scenes::LevelLoader::dayFileName(day))
            .countdownSeconds;
    }

    test::TempDir dir;
    engine::Engine engine{settings(dir)};
    Autopilot& bot = Autopilot::install(engine);
};

TEST_F(AutopilotTest, WinsTheFirstTwoDaysFromTheirStartButtonsAndGoesOnToTheNext) {
    const int day1 = SceneIndices::firstDay, day2 = SceneIndices::firstDay + 1;
    engine.loadScene(day1);
    frames(10);
    ASSERT_EQ(engine.activeSceneIndex(), day1);
    // The day waits, frozen, for its start control: nothing but the autopilot's press moves it on.
    EXPECT_EQ(engine.time().timeScale, 0.0f);

    const Outcome first = playDay(countdownOf(1));
    ASSERT_TRUE(first.shown) << "day 1 neither won nor lost in its time";
    EXPECT_TRUE(first.won);
    EXPECT_GT(first.secondsLeft, 0.0f);

    ASSERT_TRUE(waitForScene(day2, 10)) << "the day-complete panel's NextDayButton leads to day 2";
    frames(10);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    const Outcome second = playDay(countdownOf(2));
    ASSERT_TRUE(second.shown) << "day 2 neither won nor lost in its time";
    EXPECT_TRUE(second.won);
    EXPECT_GT(second.secondsLeft, 0.0f);

    EXPECT_EQ(bot.daysWon(), 2);
    EXPECT_EQ(bot.daysLost(), 0);
    EXPECT_EQ(bot.framesPlayed(), engine.time().frameCount);
    const game::SaveGame save(dir / "save", engine.log());
    EXPECT_EQ(save.load<std::string>("level1Progress"), "T");
    EXPECT_EQ(save.load<std::string>("level2Progress"), "T");
    EXPECT_EQ(save.load<int>("maxDayCompleted"), 2);
}

// With its stick taken away, a day is driven by holding a finger on the road to go to.
TEST_F(AutopilotTest, WinsADaySteeredByTapsOnTheRoads) {
    engine.loadScene(SceneIndices::firstDay + 1);
    frames(1);
    engine::GameObject* stick = engine.find("Joystick");
    ASSERT_NE(stick, nullptr);
    engine.destroy(*stick);

    const Outcome outcome = playDay(countdownOf(2));
    ASSERT_TRUE(outcome.shown);
    EXPECT_TRUE(outcome.won);
    EXPECT_GT(outcome.secondsLeft, 0.0f);
}

TEST_F(AutopilotTest, PlaysTheSameDayTheSameWayUnderTheSameSeed) {
    engine.loadScene(SceneIndices::firstDay);
    const Outcome first = playDay(countdownOf(1));

    test::TempDir otherDir;
    engine::Engine other{settings(otherDir)};
    Autopilot& otherBot = Autopilot::install(other);
    scenes::registerBuildList(other);
    other.loadScene(SceneIndices::firstDay);
    int frames = 0;
    while (otherBot.daysWon() + otherBot.daysLost() == 0 && frames < first.frames + 600) {
        other.step(step);
        ++frames;
    }
    ASSERT_TRUE(first.shown);
    EXPECT_EQ(frames, first.frames) << "the same frame ends the day in both runs";
    EXPECT_EQ(otherBot.daysWon(), bot.daysWon());
}

// A day nobody can win: ten seconds on the clock, a slow car and a violator far down a long road
// that ends in dead ends both ways, so it either runs away or outlasts the clock.
TEST_F(AutopilotTest, RetriesADayItHasLost) {
    scenes::playLevel(engine, scenes::LevelLoader::parse("day: 1\n"
                                                         "type: CatchPeople\n"
                                                         "countdown: 10\n"
                                                         "checkpoints: 0\n"
                                                         "car-speed: 1\n"
                                                         "violator-speed: 0.5\n"
                                                         "map:\n"
                                                         "%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
                                                         "%C......................V%\n"
                                                         "%%%%%%%%%%%%%%%%%%%%%%%%%%\n",
                                                         "hopeless.level"));
    const int index = engine.sceneList().indexOf("CustomDay").value();
    EXPECT_EQ(engine.sceneList().at(engine.sceneList().count() - 1)->name, "Arena")
        << "a player's own day goes before the arena, which the menu's arena door finds last";
    const Outcome outcome = playDay(10);
    ASSERT_TRUE(outcome.shown);
    EXPECT_FALSE(outcome.won);
    EXPECT_EQ(bot.daysLost(), 1);

    // RetryButton loads the day afresh: a new referee, with the day still to play.
    const engine::Handle<game::GameManager> lostDay(engine.findObjectOfType<game::GameManager>());
    for (int i = 0; lostDay && i < static_cast<int>(5 / step); ++i)
        engine.step(step);
    EXPECT_FALSE(lostDay) << "the lost day is still on the screen";
    EXPECT_EQ(engine.activeSceneIndex(), index);
    const auto* referee = engine.findObjectOfType<game::GameManager>();
    ASSERT_NE(referee, nullptr);
    EXPECT_FALSE(referee->lost);
    EXPECT_EQ(bot.daysLost(), 1) << "a loss is counted once, on the day it happened";
}

TEST(AutopilotInstallTest, MustComeBeforeInputOrItsTouchesWaitAFrame) {
    engine::Engine engine;
    engine::Input::of(engine);
    EXPECT_THROW(Autopilot::install(engine), std::logic_error);
    engine::Engine fresh;
    Autopilot::install(fresh);
    EXPECT_THROW(Autopilot::install(fresh), std::logic_error);
}

} // namespace
