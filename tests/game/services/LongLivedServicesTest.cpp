/*
 * Checks that the three services outlive scene loads while the object they were built under does
 * not. The fixture registers one scene that creates a fresh holder and a fresh copy of each
 * service at every load, and the tests load it by index 0. Two frames follow each load before
 * anything is read, which leaves time for start-up and for the removal of copies.
 */
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/services/AchievementsManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/services/LeaderboardsManager.hpp"

#include <gtest/gtest.h>

namespace {

// Every scene of the build list brings all three services, each under a scene object, as a scene
// that can be opened first must.
class LongLivedServicesTest : public patroltest::PatrolFixture {
protected:
    LongLivedServicesTest() {
        engine.sceneList().add("scene", [](engine::Engine& e) {
            auto& holder = e.createObject("Services");
            e.createObject("Leaderboards", &holder.transform()).addComponent<game::LeaderboardsManager>();
            e.createObject("Achievements", &holder.transform()).addComponent<game::AchievementsManager>();
            e.createObject("Ads", &holder.transform()).addComponent<game::AdsManager>();
        });
    }

    template <class T>
    std::size_t live() const {
        return engine.findObjectsOfType<T>().size();
    }
};

TEST_F(LongLivedServicesTest, FirstServicesAreKeptAcrossLoadsAndCopiesGo) {
    engine.loadScene(0);
    frames(2);
    // Raw pointers are kept so that a service swapped for a later copy shows up as a different
    // address.
    auto* boards = game::LeaderboardsManager::instance.get();
    auto* achievements = game::AchievementsManager::instance.get();
    auto* ads = game::AdsManager::instance.get();
    ASSERT_TRUE(boards && achievements && ads);

    for (int load = 0; load < 3; ++load) {
        engine.loadScene(0);
        frames(2);
    }
    EXPECT_EQ(game::LeaderboardsManager::instance.get(), boards);
    EXPECT_EQ(game::AchievementsManager::instance.get(), achievements);
    EXPECT_EQ(game::AdsManager::instance.get(), ads);
    EXPECT_EQ(live<game::LeaderboardsManager>(), 1u);
    EXPECT_EQ(live<game::AchievementsManager>(), 1u);
    EXPECT_EQ(live<game::AdsManager>(), 1u);
}

TEST_F(LongLivedServicesTest, ServicesLeaveTheirParentBehindAtALoad) {
    engine.loadScene(0);
    frames(2);
    EXPECT_EQ(game::LeaderboardsManager::instance->transform().parent(), nullptr);
    engine.loadScene(0);
    frames(2);
    // Only this load's holder is left: the first one went with its scene.
    std::size_t holders = 0;
    // Each match adds 1, as the bool converts to a number; a holder kept alive along with its
    // services would make the total 2.
    for (engine::GameObject* object : engine.allObjects())
        holders += object->name() == "Services";
    EXPECT_EQ(holders, 1u);
}

TEST_F(LongLivedServicesTest, SavedLevelIsWhatTheLeaderboardKnows) {
    // Saved before the load, because the service built by that load is the one that must pick the
    // level up.
    save().save(game::keys::currentLevel, 4);
    engine.loadScene(0);
    frames(2);
    EXPECT_TRUE(game::LeaderboardsManager::instance->initLeaderBoardsValueUpdated);
    EXPECT_EQ(game::LeaderboardsManager::instance->levelReached, 4);
}

} // namespace
