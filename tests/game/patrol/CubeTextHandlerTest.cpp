/*
 * Checks that a tip block takes its text from the tip manager and shows it only while the car or a
 * violator is near. The fixture builds a three-tile corridor, with or without the manager, and
 * each test then moves the car and steps frames before reading the label.
 */
#include "game/patrol/CubeTextHandler.hpp"

#include "engine/ui/Text.hpp"
#include "game/patrol/CubeTextManager.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

// A tip block just above the middle of a corridor.
class CubeTextHandlerTest : public patroltest::WorldFixture {
protected:
    // Without the manager, tips stays null, so a test that passes false must not use it.
    void start(bool withManager) {
        startWorld({"###"}, [&] {
            carAt({0, 0, 0});
            if (withManager) {
                tips = &engine.createObject("Tips").addComponent<game::CubeTextManager>();
                tips->TipsToShow = {"Stay home"};
            }
            auto& block = engine.createObject("TipBlock");
            block.transform().setPosition({2, 2.5f, 0});
            label = &block.addComponent<engine::Text>();
            block.addComponent<game::CubeTextHandler>().cubeText = label;
        });
    }

    game::CubeTextManager* tips = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CubeTextHandlerTest, TipShowsOnlyWhileSomeoneIsNear) {
    start(true);
    seconds(0.2f);
    EXPECT_FALSE(label->enabled()) << "the car is 3.2 units away";
    EXPECT_EQ(label->text(), "Stay\nhome");

    car->transform().setPosition({2, 0, 0});
    frames(1);
    EXPECT_TRUE(label->enabled());

    // The car is now about 4.7 units off, while the violator stands on tile 1 at x = 2, 2.5 units
    // below the block.
    car->transform().setPosition({6, 0, 0});
    scene([&] { violatorAt(1, 0, false); });
    frames(1);
    EXPECT_TRUE(label->enabled()) << "an enemy near shows it too";
}

TEST_F(CubeTextHandlerTest, BlockWithoutAManagerShowsNoText) {
    start(false);
    // Stale text shows that the handler empties the label itself: the block is enabled with "",
    // not left as it was.
    label->setText("left over");
    car->transform().setPosition({2, 0, 0});
    frames(1);
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text(), "");
}

} // namespace
