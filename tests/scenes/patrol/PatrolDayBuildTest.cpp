/*
 * Builds patrol days from level files and checks the result from three sides: the scene must match
 * its map, the clock must freeze and run at the right moments, and the controls must act on roads,
 * stock and counters. The fixture's day object gives access to the parts of the day last opened,
 * so it has to be read after that day is open. Most cases list the shipped days, open one and
 * press Start before playing, because a day begins frozen. The last cases load a file directly,
 * once broken and once valid.
 */
#include "engine/animation/CanvasGroup.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/CheckpointGenerator.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PowerUpHandler.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RoadSide.hpp"
#include "game/patrol/TextNotifier.hpp"
#include "game/patrol/Timer.hpp"
#include "game/services/AchievementsManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"
#include "scenes/level/LevelError.hpp"
#include "game/patrol/CheckpointPlacerToggle.hpp"
#include "scenes/patrol/PatrolHudBuilder.hpp"
#include "scenes/patrol/PatrolSceneFixture.hpp"

#include <algorithm>
#include <fstream>

namespace patrolscene {
namespace {

using DayBuild = PatrolSceneFixture;

// The count is cast to int so that it compares with the scene's own signed counters without mixing
// signed and unsigned values.
int tagged(const engine::Engine& engine, const char* tag) {
    return static_cast<int>(engine.findGameObjectsWithTag(tag).size());
}

TEST_F(DayBuild, EveryShippedDayBuildsWhatItsMapHolds) {
    listShippedDays();
    for (int number = 1; number <= SceneIndices::dayCount; ++number) {
        SCOPED_TRACE("day " + std::to_string(number));
        const LevelFile level = shippedDay(number);
        openDay(number);

        EXPECT_EQ(tagged(engine, "Road"), static_cast<int>(level.roadCells().size()));
        EXPECT_EQ(tagged(engine, "ToCatch"), static_cast<int>(level.violatorStarts.size()));
        EXPECT_EQ(tagged(engine, "Enemy"), static_cast<int>(level.violatorStarts.size()));
        EXPECT_EQ(tagged(engine, "Player"), 1);
        EXPECT_EQ(day.referee->NPCCount, static_cast<int>(level.violatorStarts.size()));
        EXPECT_EQ(day.days->currentDay, number);
        EXPECT_EQ(day.timer->StartTime, level.countdownSeconds);
        EXPECT_EQ(day.placer->maxCheckpoints, level.checkpoints);
        EXPECT_EQ(static_cast<bool>(day.wanderer), !level.wandererRoute.empty());
        ASSERT_NE(engine::Camera::main(engine), nullptr);
        EXPECT_EQ(engine::Camera::main(engine)->gameObject().tag(), "MainCamera");

        // The authoring step agrees with the map, and every tile got its picture.
        for (auto cell : level.roadCells()) {
            // Tiles are stored by the level's own cell index, so the same cell leads to both the
            // built road and the map's answer. A barrier must be present on straight tiles and
            // absent from the others.
            const game::Road& road = *day.tiles[level.index(cell)];
            const auto sides = level.roadSides(cell);
            EXPECT_EQ(road.left, sides[game::RoadSide::left]);
            EXPECT_EQ(road.right, sides[game::RoadSide::right]);
            EXPECT_EQ(road.up, sides[game::RoadSide::up]);
            EXPECT_EQ(road.down, sides[game::RoadSide::down]);
            EXPECT_EQ(road.isSraightRoad, level.isStraightRoad(cell));
            EXPECT_EQ(static_cast<bool>(road.barrier), level.isStraightRoad(cell));
            EXPECT_FALSE(road.gameObject().getComponent<engine::SpriteRenderer>()->sprite.empty());
            if (road.isSraightRoad) { // the checkpoint placer's box around its middle finds it
                const float box = scenes::PatrolHudBuilder::placerBox;
                const auto hits =
                    engine::Physics2D::of(engine).overlapBoxAll(level.worldPosition(cell).xy(), {box, box});
                EXPECT_TRUE(std::any_of(hits.begin(), hits.end(),
                                        [&](auto* hit) { return &hit->gameObject() == &road.gameObject(); }))
                    << "a tap misses straight tile " << cell.column << "," << cell.row;
            }
        }
        for (const char* control : {"StartButton", "PauseButton", "CheckpointButton", "SanitizerButton",
                                    "NextDayButton", "RetryButton", "MenuButton", "ResumeButton"})
            EXPECT_TRUE(exists(control)) << control;
        // The last day leads on to no other day.
        EXPECT_EQ(control("NextDayButton")->gameObject().activeSelf(), number < SceneIndices::dayCount);
    }
    // These run after the loop, so one such message from any of the days fails the case.
    EXPECT_FALSE(logged("This type of road is not listed"));
    EXPECT_FALSE(logged("error caught"));
}

TEST_F(DayBuild, TheDayOpensFrozenUntilStartIsPressed) {
    listShippedDays();
    openDay(1);
    // The freeze comes a frame after the start, so a few frames pass before the clock is read. The
    // timer is then compared exactly, as a frozen day must not lose even a fraction of a second.
    frames(3);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(day.startPanel->activeSelf());
    const float frozenAt = day.timer->CurrentTime;
    seconds(1);
    EXPECT_EQ(day.timer->CurrentTime, frozenAt);

    press("StartButton");
    seconds(1);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(day.startPanel->activeSelf());
    // The limit is 0.9 rather than a full second, leaving room for the frames around the press.
    EXPECT_LT(day.timer->CurrentTime, frozenAt - 0.9f);
    EXPECT_EQ(button("StartButton"), nullptr);
}

// The referee freezes the day one frame after it starts; a Start pressed before that must not be
// undone by it.
TEST_F(DayBuild, AStartPressedBeforeTheOpeningFreezeStillStartsTheDay) {
    listShippedDays();
    // The scene is loaded directly and given a single frame, so that the press gets in ahead of
    // the referee's freeze. The five frames afterwards give that freeze time to arrive, which is
    // when a lost start would show.
    ASSERT_TRUE(engine.loadScene(SceneIndices::firstDay));
    frames(1);
    press("StartButton");
    frames(5);
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(day.startPanel->activeSelf());
}

TEST_F(DayBuild, PauseFreezesTheDayAndResumeLetsItRunAgain) {
    listShippedDays();
    openDay(1);
    press("StartButton");
    frames(10);

    press("PauseButton");
    // Pausing stops the clock slightly after the press, so frames must pass before the frozen time
    // is noted; a value taken at once could still change.
    frames(2);
    EXPECT_TRUE(day.pausePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0);
    const float frozenAt = day.timer->CurrentTime;
    frames(30);
    EXPECT_EQ(day.timer->CurrentTime, frozenAt);

    press("ResumeButton");
    frames(30);
    EXPECT_FALSE(day.pausePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_LT(day.timer->CurrentTime, frozenAt);

    // Paused and resumed within one frame: the late freeze does not stick.
    press("PauseButton");
    press("ResumeButton");
    frames(5);
    EXPECT_EQ(engine.time().timeScale, 1);
}

// The intro already holds the day, so no pause opens over it; the day waits for its start.
TEST_F(DayBuild, LosingFocusBeforeTheStartOpensNoPauseAndTheDayKeepsWaiting) {
    listShippedDays();
    openDay(1);
    // Reports that the application has lost focus, which must neither open the pause panel nor let
    // the waiting day run.
    engine.postFocus(false);
    frames(2);
    EXPECT_FALSE(day.pausePanel->activeSelf());
    frames(5);
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_TRUE(day.startPanel->activeSelf());
    press("StartButton");
    frames(2);
    EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(DayBuild, TheKeysStartTheDayOpenThePlacerAndUseSanitizer) {
    // The stock is saved before the day opens so that the button's text starts at x2. Using one
    // lowers the saved value at once, but the text is checked again only when the button returns,
    // about five seconds later.
    save().save(game::keys::availableSanitizer, 2);
    listShippedDays();
    openDay(1);
    frames(2);
    auto key = [&](const char* name) {
        engine::Input::of(engine).queue().keyDown(name);
        engine::Input::of(engine).queue().keyUp(name);
        frames(1);
    };

    key("Space");
    EXPECT_FALSE(day.startPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 1);

    auto* stock =
        engine.find("SanitizerButton")->transform().find("Stock")->gameObject().getComponent<engine::Text>();
    EXPECT_EQ(stock->text(), "x2");
    key("S");
    EXPECT_EQ(save().load(game::keys::availableSanitizer), 1);
    EXPECT_FALSE(day.sanitizerButton->gameObject().activeSelf());
    seconds(5.1f); // the button is back, with the new stock
    EXPECT_TRUE(day.sanitizerButton->gameObject().activeSelf());
    EXPECT_EQ(stock->text(), "x1");

    key("C");
    EXPECT_TRUE(day.placerToggle->isOpen());
    // The trace is a string that grows as progress is reported. Its front shows what came first,
    // while a find only asks whether something was reported at all.
    EXPECT_EQ(day.trace->progress.front(), 's');
    EXPECT_NE(day.trace->progress.find(" c"), std::string::npos);
    key("C");
    EXPECT_FALSE(day.placerToggle->isOpen());
}

TEST_F(DayBuild, ATapOnAStraightRoadPutsUpABarrierAndCountsIt) {
    listShippedDays();
    openDay(2); // the first day with a barrier
    press("StartButton");
    frames(2);
    const LevelFile level = shippedDay(2);
    // The straight tile nearest the car, well inside the view.
    LevelFile::Cell straight{};
    // The search starts from a distance larger than any on the map, so the first straight tile is
    // accepted. Requiring d > 0 leaves out the tile the car stands on.
    float nearest = 1e9f;
    for (auto cell : level.roadCells()) {
        const float d = engine::Vector3::distance(level.worldPosition(cell), level.carStartPosition());
        if (level.isStraightRoad(cell) && d > 0 && d < nearest) {
            nearest = d;
            straight = cell;
        }
    }
    game::Road& road = *day.tiles[level.index(straight)];
    auto* remaining = engine.find("CheckpointButton")
                          ->transform()
                          .find("RemainingCount")
                          ->gameObject()
                          .getComponent<engine::Text>();
    EXPECT_EQ(remaining->text(), std::to_string(level.checkpoints));

    press("CheckpointButton");
    frames(1);
    // The tap is given in screen coordinates, so the tile's position goes through the day's
    // camera. The placer has to be open already, which is why its button is pressed first.
    const auto screen = day.camera->worldToScreenPoint(level.worldPosition(straight)).xy();
    engine::Input::of(engine).queue().tap(engine::mousePointerId, screen);
    frames(1);
    EXPECT_TRUE(road.isLocking);
    // The count drops as soon as the barrier is placed, while the road is still locking. Only
    // after about two seconds is the barrier shown and the tile left with no open direction.
    EXPECT_EQ(remaining->text(), std::to_string(level.checkpoints - 1));
    EXPECT_NE(day.trace->progress.find('u'), std::string::npos);
    seconds(2.1f);
    EXPECT_TRUE(road.barrierShown());
    EXPECT_EQ(road.GetDirections()[game::Road::openCountIndex], 0);
}

// Counts inactive objects as well, so a second copy of a service that is merely switched off would
// still be noticed.
template <class T>
int alive(const engine::Engine& engine) {
    return static_cast<int>(engine.findObjectsOfType<T>(true).size());
}

TEST_F(DayBuild, TheLongLivedServicesAreMadeOnceAndOutliveTheDays) {
    listShippedDays();
    openDay(1);
    auto* notifier = game::TextNotifier::instance.get();
    ASSERT_NE(notifier, nullptr);
    // Day 2 comes up twice, so returning to a day already visited is covered as well as moving on
    // to a new one.
    for (int next : {2, 3, 2}) {
        openDay(next);
        EXPECT_EQ(alive<game::LeaderboardsManager>(engine), 1);
        EXPECT_EQ(alive<game::AchievementsManager>(engine), 1);
        EXPECT_EQ(alive<game::AdsManager>(engine), 1);
        EXPECT_EQ(alive<game::TextNotifier>(engine), 1);
    }
    EXPECT_EQ(game::TextNotifier::instance.get(), notifier);

    // It pops up over the day with its text, then goes again.
    auto& shown = engine::CanvasGroup::of(notifier->gameObject());
    // The popup starts invisible, is fully shown one second after the call, and must be gone three
    // seconds later. The reference stays usable because the notifier outlives the days.
    EXPECT_EQ(shown.alpha(), 0);
    notifier->Notify("ZIQ Leaderboard +40");
    seconds(1);
    EXPECT_EQ(shown.alpha(), 1);
    EXPECT_EQ(notifier->notificationText->text(), "ZIQ Leaderboard +40");
    seconds(3);
    EXPECT_EQ(shown.alpha(), 0);
}

TEST_F(DayBuild, AMalformedLevelFileIsRefusedBeforeAnythingIsBuilt) {
    const auto file = dataDir / "broken.level";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file)
        << "day: 3\ntype: CatchPeople\ncountdown: 60\ncheckpoints: 2\nmap:\n%%%%%\n%CxV%\n%%%%%\n";
    const int scenesBefore = engine.sceneList().count();
    const std::size_t objectsBefore = engine.objectCount();
    try {
        scenes::loadPatrolDayFile(engine, file);
        FAIL() << "a broken file was accepted";
    } catch (const scenes::LevelError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.level:7:3"), std::string::npos) << error.what();
    }
    // A frame passes before counting, so that anything the refused load had left to do would show
    // up in the totals.
    frames(1);
    EXPECT_EQ(engine.sceneList().count(), scenesBefore);
    EXPECT_EQ(engine.objectCount(), objectsBefore);
}

TEST_F(DayBuild, APlayersOwnDayLoadsFromItsFile) {
    const auto file = dataDir / "mine.level";
    std::ofstream(file) << test::tutorialLevelText;
    // The returned index is that of the scene added for this file, and one frame later it must be
    // the active one. The text's map holds a single V, hence one violator to catch.
    const int index = scenes::loadPatrolDayFile(engine, file);
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), index);
    EXPECT_EQ(tagged(engine, "ToCatch"), 1);
    EXPECT_NE(engine.findObjectOfType<game::GameManager>(), nullptr);
    EXPECT_FALSE(control("NextDayButton")->gameObject().activeSelf()); // nothing follows a player's own day
}

} // namespace
} // namespace patrolscene
