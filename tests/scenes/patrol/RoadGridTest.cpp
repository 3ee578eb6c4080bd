#include "game/patrol/RoadGrid.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "scenes/patrol/PatrolSceneFixture.hpp"

#include <gmock/gmock.h>

namespace patrolscene {
namespace {

using RoadGridTest = PatrolSceneFixture;

std::vector<engine::Collider2D*> roadsFromPhysics(engine::Engine& engine, engine::Vector2 centre,
                                                  float radius) {
    std::vector<engine::Collider2D*> roads;
    for (engine::Collider2D* found : engine::Physics2D::of(engine).overlapCircleAll(centre, radius))
        if (found->gameObject().compareTag("Road"))
            roads.push_back(found);
    return roads;
}

std::vector<engine::Collider2D*> roadsFromGrid(engine::Engine& engine, engine::Vector2 centre, float radius) {
    std::vector<engine::Collider2D*> roads;
    for (const auto& touch : game::RoadGrid::of(engine).tilesTouching(centre, radius))
        roads.push_back(touch.trigger);
    return roads;
}

// The grid stands in for the physics where the violators look for tiles: over a shipped day in
// play (straight tiles with their narrower triggers, violators walking), it must name the same
// tiles in the same order, wherever and however wide the look.
TEST_F(RoadGridTest, AnswersAsThePhysicsDidOverAShippedDay) {
    listShippedDays();
    openDay(12);
    press("StartButton");
    const LevelFile level = shippedDay(12);
    EXPECT_EQ(game::RoadGrid::of(engine).size(), level.roadCells().size());

    int looks = 0, hits = 0;
    auto compare = [&](engine::Vector2 at, float radius) {
        const auto expected = roadsFromPhysics(engine, at, radius);
        ASSERT_EQ(roadsFromGrid(engine, at, radius), expected)
            << "at (" << at.x << ", " << at.y << ") r " << radius;
        ++looks;
        hits += expected.empty() ? 0 : 1;
    };
    // Across the whole town, on and between the tiles.
    for (float x = -1.5f; x < 2.0f * static_cast<float>(level.width); x += 0.173f)
        for (float y = -1.5f; y < 2.0f * static_cast<float>(level.height); y += 0.219f)
            for (float radius : {0.0f, 0.03f, 0.12f, 1.1f})
                compare({x, y}, radius);
    // Where the violators walk, frame after frame, at the reach of a frame's step and more.
    for (int frame = 0; frame < 600 && !decided(); ++frame) {
        frames(1);
        for (const auto& violator : day.violators)
            if (violator)
                for (float radius : {0.0f, 0.025f, 0.3f})
                    compare(violator->transform().position().xy(), radius);
    }
    EXPECT_GT(hits, 1000) << "the looks must find tiles, or they prove nothing";
    EXPECT_GT(looks, 10000);
}

TEST_F(RoadGridTest, TellsTheTileOfACellAndForgetsTilesThatGo) {
    listShippedDays();
    openDay(1);
    const LevelFile level = shippedDay(1);
    for (auto cell : level.roadCells()) {
        const engine::Vector3 centre = level.worldPosition(cell);
        EXPECT_EQ(game::RoadGrid::of(engine).tileAt(centre.xy() + engine::Vector2{0.9f, -0.9f}),
                  day.tiles[level.index(cell)].get());
    }
    engine.loadScene(SceneIndices::firstDay + 1); // the day after: the old tiles are gone
    frames(1);
    EXPECT_EQ(game::RoadGrid::of(engine).size(), shippedDay(2).roadCells().size());
}

} // namespace
} // namespace patrolscene
