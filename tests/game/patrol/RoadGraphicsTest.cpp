/*
 * Checks how road tiles get their picture, trigger size and material from the sides on which they
 * join other tiles. The first test asks pictureFor directly for each combination of sides. The
 * others build a crossing with four arms and a lone tile, let the component run at start and read
 * the results from the tiles. Sprites are named after the field that holds them, so a picture can
 * be identified by comparing names.
 */
#include "game/patrol/RoadGraphics.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// Pointers to members let one loop fill the fifteen fields. Each sprite is named like its field,
// so a mixed-up choice shows as a wrong name.
void nameThePictures(game::RoadGraphics& g) {
    for (auto [field, name] : std::array<std::pair<engine::Sprite game::RoadGraphics::*, const char*>, 15>{{
             {&game::RoadGraphics::up, "up"},
             {&game::RoadGraphics::down, "down"},
             {&game::RoadGraphics::left, "left"},
             {&game::RoadGraphics::right, "right"},
             {&game::RoadGraphics::updown, "updown"},
             {&game::RoadGraphics::upleft, "upleft"},
             {&game::RoadGraphics::upright, "upright"},
             {&game::RoadGraphics::downleft, "downleft"},
             {&game::RoadGraphics::downright, "downright"},
             {&game::RoadGraphics::leftright, "leftright"},
             {&game::RoadGraphics::updownleft, "updownleft"},
             {&game::RoadGraphics::updownright, "updownright"},
             {&game::RoadGraphics::upleftright, "upleftright"},
             {&game::RoadGraphics::downleftright, "downleftright"},
             {&game::RoadGraphics::updownleftright, "updownleftright"},
         }})
        g.*field = engine::Sprite::shapes(name, {});
}

TEST(RoadGraphicsPictures, EveryNeighbourSetHasItsOwnPicture) {
    game::RoadGraphics graphics;
    nameThePictures(graphics);
    // The picture's name spells the joined sides in the order up, down, left, right.
    for (int mask = 0; mask < 16; ++mask) {
        // Each bit of the mask stands for one side. Mask 5 is 4 + 1, so down and right are set and
        // the expected name is "downright".
        const bool up = mask & 8, down = mask & 4, left = mask & 2, right = mask & 1;
        const std::string expected = std::string(up ? "up" : "") + (down ? "down" : "") +
                                     (left ? "left" : "") + (right ? "right" : "");
        const engine::Sprite* picture = graphics.pictureFor(up, down, left, right);
        // No side has no picture, so the result is null and its name must not be read.
        if (mask == 0) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_NE(picture, nullptr) << expected;
        EXPECT_EQ(picture->name(), expected);
    }
}

//   . # . .
//   # # # #      the crossing, its four arms (one of them straight) and a lone tile
//   . # . .
//   . . . #
class RoadGraphicsTest : public patroltest::WorldFixture {
protected:
    void SetUp() override {
        // The setup runs before the world starts, so pictures and materials are in place when the
        // component dresses the tiles.
        startWorld({".#..", "####", ".#..", "...#"}, [&] {
            graphics = &roadsParent->addComponent<game::RoadGraphics>();
            nameThePictures(*graphics);
            graphics->standardMaterial = std::make_shared<engine::Material>("standard");
            graphics->HighlightMaterial = std::make_shared<engine::Material>("highlight");
            // The tiles need a renderer before the start, both to receive a picture and for the
            // renderer helper below, which dereferences the result unchecked.
            for (auto& [cell, road] : tiles)
                road->gameObject().addComponent<engine::SpriteRenderer>();
            // The lone tile gets a picture of its own, so the test can tell whether it was left
            // alone.
            renderer(3, 3).sprite = engine::Sprite::shapes("set in the scene", {});
        });
    }

    engine::SpriteRenderer& renderer(int c, int r) {
        return *tileObject(c, r).getComponent<engine::SpriteRenderer>();
    }
    engine::Vector2 triggerSize(int c, int r) {
        return tileObject(c, r).getComponent<engine::BoxCollider2D>()->size();
    }
    const std::string& materialOf(int c, int r) { return renderer(c, r).sharedMaterial->name; }

    game::RoadGraphics* graphics = nullptr;
};

TEST_F(RoadGraphicsTest, TilesGetThePictureOfTheirSides) {
    // One tile in the top row, four in the second, one in the third and the lone one make seven.
    EXPECT_EQ(graphics->roads.size(), 7u);
    // An arm is named after the side that leads to its neighbour, so the left arm at (0, 1) is
    // "right". Tile (2, 1) lies between two others and is the straight one.
    const std::pair<std::pair<int, int>, const char*> expected[] = {
        {{1, 1}, "updownleftright"},
        {{0, 1}, "right"},
        {{2, 1}, "leftright"},
        {{3, 1}, "left"},
        {{1, 0}, "down"},
        {{1, 2}, "up"},
    };
    for (const auto& [cell, name] : expected)
        EXPECT_EQ(renderer(cell.first, cell.second).sprite.name(), name);
}

TEST_F(RoadGraphicsTest, TileWithoutSidesKeepsItsPictureAndIsReported) {
    EXPECT_EQ(renderer(3, 3).sprite.name(), "set in the scene");
    // The tile without sides logs this message once; the six joined ones do not.
    EXPECT_EQ(loggedCount("This type of road is not listed"), 1u);
}

TEST_F(RoadGraphicsTest, OnlyStraightTilesGetTheTinyTrigger) {
    // The straight tile's trigger shrinks to almost a point, while the crossing and the dead end
    // keep the size the fixture gave them.
    EXPECT_EQ(triggerSize(2, 1), (engine::Vector2{0.0025f, 0.0025f}));
    EXPECT_EQ(triggerSize(1, 1), (engine::Vector2{tileTrigger, tileTrigger}));
    EXPECT_EQ(triggerSize(0, 1), (engine::Vector2{tileTrigger, tileTrigger}));
}

TEST_F(RoadGraphicsTest, HighlightPicksOutTheTilesThatTakeABarrier) {
    // The standard material is already applied at start, before any highlighting, so the later
    // change can be put down to the call.
    EXPECT_EQ(materialOf(2, 1), "standard");
    graphics->HighlightSelectableRoads();
    EXPECT_EQ(materialOf(2, 1), "highlight");
    // The crossing and two dead ends stand for tiles that cannot take a barrier.
    for (auto cell : {std::pair{1, 1}, std::pair{0, 1}, std::pair{1, 0}})
        EXPECT_EQ(materialOf(cell.first, cell.second), "standard");
    graphics->StopHighlightingSelectableRoads();
    EXPECT_EQ(materialOf(2, 1), "standard");
}

} // namespace
