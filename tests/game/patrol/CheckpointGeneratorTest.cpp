/*
 * Taps on a small road map and checks when a tap turns a tile into a checkpoint, and how the
 * remaining count, the label and the icons follow. The fixture builds the map, camera, placer,
 * label, icons and canvas in one go; tests then open the placer and tap at world positions. A tap
 * must pass several conditions: the placer is open, no control takes the tap, the first thing hit
 * is a straight and free road tile, and a checkpoint is left.
 */
#include "game/patrol/CheckpointGenerator.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

// Two corridors crossing at (4, 4); its four arms are straight tiles. Three checkpoints, four
// icons (the last one stands for no checkpoint of this day).
class CheckpointGeneratorTest : public patroltest::WorldFixture {
protected:
    void SetUp() override {
        // Rows are listed from the top and tiles are 2 units apart, so column c of row r lies at
        // (2c, 8 - 2r). Column 1 of row 2 is therefore at (2, 4).
        startWorld({"..#..", "..#..", "#####", "..#..", "..#.."}, [&] {
            cameraOver({4, 4, 0});
            auto& object = engine.createObject("CheckpointPlacer");
            placer = &object.addComponent<game::CheckpointGenerator>();
            placer->boxSize = {0.5f, 0.5f};
            placer->cam2 = camera;
            label = &engine.createObject("RemainingCount").addComponent<engine::Text>();
            placer->RemainingCount = label;
            for (int i = 0; i < 4; ++i) {
                auto& icon = engine.createObject("Icon" + std::to_string(i));
                icon.addComponent<engine::Image>();
                placer->remainingCheckpoints.emplace_back(icon);
            }
            // The canvas is kept because buttonOver() hangs its buttons under it later.
            canvas = &engine.createObject("Canvas");
            canvas->addComponent<engine::Canvas>();
        });
    }

    void open() { placer->gameObject().setActive(true); }
    engine::GameObject& icon(int i) { return *placer->remainingCheckpoints[static_cast<std::size_t>(i)]; }
    float iconAlpha(int i) { return icon(i).getComponent<engine::Image>()->color().a; }

    // A button whose rectangle covers the screen point of `world`.
    engine::Button& buttonOver(engine::Vector3 world) {
        engine::Button* button = nullptr;
        scene([&] {
            auto& object = engine.createObject("CheckpointButton", &canvas->transform());
            auto& rect = engine::RectTransform::of(object);
            // With both anchors on the corner at (0, 0), the anchored position below is a plain
            // offset from that corner.
            rect.setAnchors({0, 0}, {0, 0});
            rect.setSizeDelta({200, 200});
            const engine::Vector2 screen = screenPointOf(world);
            // The vertical axis is turned over, because the screen point counts from the opposite
            // edge to the anchored position: a screen y of 500 becomes 1420.
            rect.setAnchoredPosition({screen.x, 1920 - screen.y});
            object.addComponent<engine::Image>();
            button = &object.addComponent<engine::Button>();
        });
        return *button;
    }

    game::Road& west() { return road(1, 2); }  // (2, 4)
    game::Road& east() { return road(3, 2); }  // (6, 4)
    game::Road& north() { return road(2, 1); } // (4, 6)
    game::Road& south() { return road(2, 3); } // (4, 2)

    game::CheckpointGenerator* placer = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(CheckpointGeneratorTest, StartsClosedShowingEveryCheckpointOfTheDay) {
    EXPECT_FALSE(placer->gameObject().activeSelf());
    // The counts belong to the class and not to one placer, so they are read without an instance
    // and need their starting values in each new world.
    EXPECT_EQ(game::CheckpointGenerator::checkpointCount, 0);
    EXPECT_EQ(game::CheckpointGenerator::remainingCheckpointCount, 3);
    EXPECT_EQ(label->text(), "3");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(icon(i).activeSelf()) << i;
    EXPECT_FALSE(icon(3).activeSelf()) << "an icon beyond the day's checkpoints stays hidden";

    tapWorld(west().transform().position());
    EXPECT_FALSE(west().isLocking) << "a closed placer places nothing";
}

TEST_F(CheckpointGeneratorTest, EachAcceptedTapUsesACheckpointAndDimsTheLastBrightIcon) {
    open();
    // Icons are used up from the right: the first tap leaves "2" and dims icon 2, the second
    // leaves "1" and dims icon 1, the third leaves "0" and dims icon 0. Dimmed icons keep their
    // object on and change only in alpha.
    struct Step {
        game::Road* tile;
        const char* shown;
        std::array<bool, 3> bright;
    };
    const std::array<Step, 3> steps{{
        {&west(), "2", {true, true, false}},
        {&east(), "1", {true, false, false}},
        {&north(), "0", {false, false, false}},
    }};
    for (const Step& step : steps) {
        tapWorld(step.tile->transform().position());
        EXPECT_TRUE(step.tile->isLocking);
        EXPECT_EQ(label->text(), step.shown);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(iconAlpha(i), step.bright[static_cast<std::size_t>(i)]
                                              ? 1.0f
                                              : game::CheckpointGenerator::usedIconAlpha)
                << "icon " << i << " after " << step.shown;
    }
    // The south tile is straight and untouched, so only the used-up supply can be the reason it is
    // refused.
    tapWorld(south().transform().position());
    EXPECT_FALSE(south().isLocking) << "no checkpoint left";
    EXPECT_EQ(game::CheckpointGenerator::checkpointCount, 3);
    EXPECT_EQ(game::CheckpointGenerator::remainingCheckpointCount, 0);
}

TEST_F(CheckpointGeneratorTest, TapsThatLockNothingUseNothing) {
    open();
    // Of these five taps only the third is accepted, so the label ends at 3 - 1 = 2.
    tapWorld(road(2, 2).transform().position()); // the crossing is not straight
    tapWorld({1, 1, 0});                         // off the roads
    tapWorld(west().transform().position());
    tapWorld(west().transform().position()); // already being built
    // The wait takes the tile from being built to being locked, so that the last tap meets the
    // second of the two states.
    seconds(2.1f);
    tapWorld(west().transform().position()); // already locked
    EXPECT_EQ(game::CheckpointGenerator::checkpointCount, 1);
    EXPECT_EQ(label->text(), "2");
}

TEST_F(CheckpointGeneratorTest, TapWhoseFirstHitIsNoRoadPlacesNothing) {
    scene([&] {
        auto& wall = engine.createObject("Wall");
        wall.setTag("Wall");
        // The wall spans y 4.4 to 4.8, so the tap at 4.5 lands on it, while the tile's centre is
        // at y 4.
        wall.transform().setPosition({2, 4.6f, 0});
        wall.addComponent<engine::BoxCollider2D>().setSize({0.4f, 0.4f});
    });
    open();
    // The larger box spans y 4 to 5 around the tap and so reaches the tile as well as the wall.
    // The tile must still not be picked as a substitute for the wall.
    placer->boxSize = {1, 1};
    tapWorld({2, 4.5f, 0}); // the wall covers the tap, the tile below it is only near
    EXPECT_FALSE(west().isLocking);
    EXPECT_EQ(game::CheckpointGenerator::checkpointCount, 0);
}

// --- A tap on a control belongs to the control --------------------------------------------

TEST_F(CheckpointGeneratorTest, TapOnAButtonOverARoadPlacesNoBarrierUnderIt) {
    // The button lies exactly over a tile that would accept a checkpoint, so one tap could serve
    // both. It has to count as a click and nothing else.
    engine::Button& sanitizer = buttonOver(west().transform().position());
    int clicks = 0;
    sanitizer.onClick.add([&] { ++clicks; });
    open();
    tapWorld(west().transform().position());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(west().isLocking);
    EXPECT_EQ(game::CheckpointGenerator::checkpointCount, 0);
}

TEST_F(CheckpointGeneratorTest, TapThatOpensThePlacerPlacesNoBarrierUnderItsButton) {
    engine::Button& checkpointButton = buttonOver(west().transform().position());
    // The placer becomes active in the middle of the tap, so being open is not enough: the tap
    // that opened it must not also be taken as a placement.
    checkpointButton.onClick.add([&] { open(); });
    tapWorld(west().transform().position());
    EXPECT_TRUE(placer->gameObject().activeSelf());
    EXPECT_FALSE(west().isLocking);

    tapWorld(east().transform().position()); // the next tap on the map places one
    EXPECT_TRUE(east().isLocking);
}

} // namespace
