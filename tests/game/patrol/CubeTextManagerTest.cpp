/*
 * Checks when the tip manager publishes a tip and how it breaks the text into lines. Each test
 * makes a manager with its own tips, steps game time and reads currentText.
 */
#include "game/patrol/CubeTextManager.hpp"

#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>

namespace {

class CubeTextManagerTest : public patroltest::PatrolFixture {
protected:
    // The tips are set inside the batch, so they are in place before the manager wakes. The engine
    // owns the component; the reference is only borrowed.
    game::CubeTextManager& make(std::vector<std::string> tips) {
        game::CubeTextManager* made = nullptr;
        scene([&] {
            made = &engine.createObject("Tips").addComponent<game::CubeTextManager>();
            made->TipsToShow = std::move(tips);
        });
        return *made;
    }
};

TEST_F(CubeTextManagerTest, TipShowsOneWordALineShortlyAfterTheStart) {
    auto& tips = make({"Wash your hands"});
    frames(1);
    EXPECT_TRUE(tips.currentText.empty());
    seconds(0.15f);
    EXPECT_EQ(tips.currentText, "Wash\nyour\nhands");
}

TEST_F(CubeTextManagerTest, TipChangesEveryFiveSeconds) {
    auto& tips = make({"a", "b", "c", "d", "e", "f"});
    seconds(0.15f);
    for (int i = 0; i < 6; ++i) {
        // Clearing the text makes the next write visible even if the same tip is drawn again. Each
        // pass lasts 4.9 + 0.1 = 5 seconds, so the checks keep the same distance from each change.
        tips.currentText.clear();
        seconds(4.9f);
        EXPECT_TRUE(tips.currentText.empty()) << "not before the five seconds are up";
        seconds(0.1f);
        EXPECT_FALSE(tips.currentText.empty());
    }
}

TEST_F(CubeTextManagerTest, NoTipsLeaveNothingToShow) {
    auto& tips = make({});
    seconds(6);
    EXPECT_TRUE(tips.currentText.empty());
}

} // namespace
