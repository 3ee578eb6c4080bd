#include "game/patrol/ConfigureRoadDirections.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

// A row of three tiles along y = 0, with around it: a tile just off the grid spacing beyond
// the right end, a second tile above the middle a little off centre but within reach, and a wall
// above the left end.
class ConfigureRoadDirectionsTest : public patroltest::WorldFixture {
protected:
    void SetUp() override {
        buildWorld({"###"}, [&] {
            road(0, 0).up = road(0, 0).down = true; // stored flags the probe will correct
            makeTile({6.25f, 0, 0});
            makeTile({2, 2.05f, 0});
            auto& wall = engine.createObject("Wall");
            wall.setTag("Wall");
            wall.transform().setPosition({0, 2, 0});
            wall.addComponent<engine::BoxCollider2D>();
        });
    }
};

TEST_F(ConfigureRoadDirectionsTest, SidesJoinOnlyRoadTilesWithinReachOfTheNextGridPoint) {
    struct Expected {
        int column;
        bool left, right, up, down, straight, deadEnd;
    };
    const Expected cases[] = {
        {0, false, true, false, false, false, true}, // a wall is no road; stored flags corrected
        {1, true, true, true, false, false, false},  // the tile above is 0.05 off: still joined
        {2, true, false, false, false, false, true}, // the tile beyond is 0.25 off: not joined
    };
    for (const Expected& e : cases) {
        const game::Road& r = road(e.column, 0);
        EXPECT_EQ(r.left, e.left) << e.column;
        EXPECT_EQ(r.right, e.right) << e.column;
        EXPECT_EQ(r.up, e.up) << e.column;
        EXPECT_EQ(r.down, e.down) << e.column;
        EXPECT_EQ(r.isSraightRoad, e.straight) << e.column;
        EXPECT_EQ(r.endRoad, e.deadEnd) << e.column;
    }
}

} // namespace
