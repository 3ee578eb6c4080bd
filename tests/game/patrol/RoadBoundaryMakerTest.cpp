/*
 * Checks the tools that fence off the roads: boxes on free cells beside tiles, cubes made from
 * those boxes, and the resizing and removal of both. The tests call these commands directly on a
 * maker attached to its own object. Box offsets and cube positions share the same order, which
 * lets results be compared by index. MakeCubes, ResizeCubes and removeBoxColliders each handle at
 * most 100 items per call.
 */
#include "game/patrol/RoadBoundaryMaker.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

class RoadBoundaryMakerTest : public patroltest::WorldFixture {
protected:
    game::RoadBoundaryMaker& makeMaker() {
        auto& walls = engine.createObject("Walls");
        maker = &walls.addComponent<game::RoadBoundaryMaker>();
        maker->roads = roadsParent;
        maker->cubeTextTemplate = [](engine::Engine& e) -> engine::GameObject& {
            auto& cube = e.createObject("TipBlock");
            // Turned by 30 degrees so that zero angles on the finished cubes prove the rotation
            // was reset.
            cube.transform().setLocalEulerAngles({0, 0, 30});
            return cube;
        };
        return *maker;
    }

    std::vector<engine::BoxCollider2D*> boxes() const {
        return maker->gameObject().getComponents<engine::BoxCollider2D>();
    }

    // Spaces the boxes 2 units apart, so box i sits at x = 2i and its cube can be recognised by
    // position.
    void addBoxes(int count) {
        for (int i = 0; i < count; ++i)
            maker->gameObject().addComponent<engine::BoxCollider2D>().setOffset(
                {static_cast<float>(2 * i), -2});
    }

    game::RoadBoundaryMaker* maker = nullptr;
};

TEST_F(RoadBoundaryMakerTest, BoxesGoOnEveryFreeCellBesideARoad) {
    //   # #     a wall stands right of the top-right tile
    //   # .
    buildWorld({"##", "#."}, [&] {
        makeMaker();
        auto& wall = engine.createObject("Wall");
        // The tag marks the cell at (4, 2) as taken, which is why no box is expected there.
        wall.setTag("Wall");
        wall.transform().setPosition({4, 2, 0});
        wall.addComponent<engine::BoxCollider2D>();
    });
    maker->makeBoundaries();
    EXPECT_EQ(maker->left, (engine::Vector3{-2, 0, 0}));
    EXPECT_EQ(maker->down, (engine::Vector3{0, -2, 0}));

    // Tiles in child order, sides in the order left, right, up, down. The cell below the top
    // right tile is reached from two tiles, and this maker is not tagged "Wall": two boxes.
    const std::vector<engine::Vector2> expected{{-2, 2}, {0, 4}, {2, 4}, {2, 0}, {-2, 0}, {2, 0}, {0, -2}};
    // Seven boxes come from three tiles: the top left has two free sides, the top right two and
    // the bottom one three. A side that leads to another tile gets none.
    const auto made = boxes();
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->offset(), expected[i]) << i;
        EXPECT_EQ(made[i]->size(), (engine::Vector2{1.9f, 1.9f}));
    }
}

TEST_F(RoadBoundaryMakerTest, CommandsStopAfterAHundred) {
    buildWorld({"#"}, [&] { makeMaker(); });
    // Twenty more than one call handles, so the limit shows in the number of cubes.
    addBoxes(120);

    maker->MakeCubes();
    // A reference to the live child list: after the extra children are added below, the same name
    // covers 120 entries.
    const auto& cubes = maker->transform().children();
    ASSERT_EQ(cubes.size(), 100u);
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        EXPECT_EQ(cubes[i]->position(), (engine::Vector3{2.0f * static_cast<float>(i), -2, 0}));
        EXPECT_EQ(cubes[i]->eulerAngles(), (engine::Vector3{})) << "unrotated";
        // MakeCubes picks a depth from 1.5 to 3, while ResizeCubes picks one from 1 to 2. Both are
        // checked as ranges because the value varies.
        EXPECT_GE(cubes[i]->localScale().z, 1.5f);
        EXPECT_LE(cubes[i]->localScale().z, 3.0f);
        EXPECT_EQ(cubes[i]->localScale().x, 1.0f);
    }

    scene([&] {
        // A depth of 5 lies outside the range ResizeCubes uses, so a resized extra would be
        // noticed.
        for (int i = 0; i < 20; ++i)
            engine.createObject("Extra", &maker->transform()).transform().setLocalScale({1, 1, 5});
    });
    maker->ResizeCubes();
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        const float z = cubes[i]->localScale().z;
        if (i < 100) {
            EXPECT_GE(z, 1.0f);
            EXPECT_LE(z, 2.0f);
        } else {
            EXPECT_EQ(z, 5.0f) << i;
        }
    }

    maker->removeBoxColliders();
    // 120 boxes less the 100 removed by one call.
    EXPECT_EQ(boxes().size(), 20u);
}

} // namespace
