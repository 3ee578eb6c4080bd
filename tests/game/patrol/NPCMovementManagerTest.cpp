/*
 * Checks how a wanderer picks road tiles to walk to and when it drops a bomb. The start method
 * builds the corridor, hands over the candidate tiles by column and, if asked, adds a path mover
 * with a grid over all tiles. The wanderer moves a separate marker object to its chosen tile, and
 * the mover follows that marker. Most tests therefore read the marker or the bombs without any
 * walking, and only the last one lets the mover run.
 */
#include "game/patrol/NPCMovementManager.hpp"

#include "engine/pathfinding/GridGraph.hpp"
#include "engine/pathfinding/PathMover.hpp"
#include "engine/pathfinding/PathSystem.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A corridor of seven tiles along y = 0, from x = 0 to x = 12, and the wanderer on its second tile.
class NPCMovementManagerTest : public patroltest::WorldFixture {
protected:
    void start(const std::vector<int>& destinations, bool withMover = false, bool npcToMove = false) {
        startWorld({"#######"}, [&] {
            auto& character = engine.createObject("Wanderer");
            character.transform().setPosition(at(1, 0));
            auto& marker = engine.createObject("WandererTarget");
            // The marker begins on the wanderer's own tile, so a destination that still reads
            // at(1, 0) means that none was picked.
            marker.transform().setPosition(at(1, 0));
            wanderer = &character.addComponent<game::NPCMovementManager>();
            wanderer->targetPosition = &marker;
            // A factory stands in for the bomb; the object's name is how bombs() finds it later.
            wanderer->coronaBomb = [](engine::Engine& e) -> engine::GameObject& {
                return e.createObject("Bomb");
            };
            for (int column : destinations)
                wanderer->roads.emplace_back(tileObject(column, 0));
            // With this set, the wanderer picks nothing at the start.
            if (npcToMove)
                wanderer->NPCToMove = &character;
            if (withMover) {
                auto& mover = character.addComponent<engine::PathMover>();
                mover.target = &marker;
                mover.maxSpeed = 8;
                wanderer->aiPath = &mover;
                std::vector<engine::Vector2> walkable;
                for (auto& [cell, tile] : tiles)
                    walkable.push_back(tile->transform().position().xy());
                // The grid is built from the tile centres, which lie 2 units apart, and has to
                // exist before the mover can find a path.
                engine::PathSystem::of(engine).setGraph(engine::GridGraph::covering(walkable, 2));
            }
        });
    }
    engine::Vector3 destination() const { return wanderer->targetPosition->transform().position(); }
    std::vector<engine::GameObject*> bombs() const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : engine.allObjects())
            if (object->name() == "Bomb")
                found.push_back(object);
        return found;
    }

    game::NPCMovementManager* wanderer = nullptr;
};

// Columns 0 and 6 are the ends of the corridor, with one neighbour each, so they are moved from
// roads to endRoads. Both lists keep the order in which the tiles were given.
TEST_F(NPCMovementManagerTest, DeadEndsAreNeverDestinations) {
    start({6, 2, 0, 3});
    ASSERT_EQ(wanderer->endRoads.size(), 2u);
    EXPECT_EQ(wanderer->endRoads[0].get(), &tileObject(6, 0)) << "in list order";
    EXPECT_EQ(wanderer->endRoads[1].get(), &tileObject(0, 0));
    ASSERT_EQ(wanderer->roads.size(), 2u);
    EXPECT_EQ(wanderer->roads[0].get(), &tileObject(2, 0));
    EXPECT_EQ(wanderer->roads[1].get(), &tileObject(3, 0));
}

TEST_F(NPCMovementManagerTest, FirstDestinationIsPickedAtStartUnlessTheCharacterIsGiven) {
    start({5});
    EXPECT_EQ(destination(), at(5, 0));
}

TEST_F(NPCMovementManagerTest, GivenCharacterWaitsForItsMover) {
    start({5}, false, true);
    EXPECT_EQ(destination(), at(1, 0));
}

TEST_F(NPCMovementManagerTest, BombIsDroppedOnlyWhenSettingOffForAFarTile) {
    start({4}); // 6 units away
    EXPECT_TRUE(bombs().empty());
    // Leaving a single candidate makes the pick certain despite the random choice. The wanderer
    // has no mover and still stands at x = 2, so column 5 at x = 10 is 8 units away.
    wanderer->roads = {engine::Handle<engine::GameObject>(tileObject(5, 0))}; // 8 units away
    wanderer->updatePath();
    const auto dropped = bombs();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->transform().position(), at(1, 0)) << "where the wanderer stands";
    EXPECT_EQ(dropped[0]->transform().parent(), nullptr);
}

TEST_F(NPCMovementManagerTest, WandererGoesOnToANewTileEachTimeItArrives) {
    start({1, 5}, true);
    // Starting values outside the corridor, so that the first frame replaces both.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        lowest = std::min(lowest, wanderer->transform().position().x);
        highest = std::max(highest, wanderer->transform().position().x);
    }
    // Ten seconds at up to 8 units a second allow several trips. The extremes must match the
    // centres of columns 1 and 5, at x = 2 and x = 10: the wanderer gets to both and passes
    // neither by more than 0.3.
    EXPECT_NEAR(lowest, 2, 0.3f);
    EXPECT_NEAR(highest, 10, 0.3f);
    EXPECT_FALSE(bombs().empty()) << "the two tiles are 8 units apart";
}

} // namespace
