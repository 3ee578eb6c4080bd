/*
 * Registers two scenes as builder functions and checks that a load is only requested by loadScene
 * and carried out at the next frame. Objects of the old scene go then, except those marked to
 * outlive a load.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

class SceneLoadTest : public EngineFixture {
protected:
    void SetUp() override {
        // The order of adding gives the build index: "menu" is 0 and "day1" is 1.
        engine.sceneList().add("menu", [](Engine& e) {
            auto& music = e.createObject("music");
            e.dontDestroyOnLoad(music);
            e.createObject("menuPanel");
        });
        engine.sceneList().add("day1", [](Engine& e) { e.createObject("road"); });
    }
};

TEST_F(SceneLoadTest, LoadHappensAtTheNextFrameAndSurvivorsStay) {
    ASSERT_TRUE(engine.loadScene(0));
    EXPECT_EQ(engine.find("menuPanel"), nullptr) << "deferred";
    frames(1);
    EXPECT_EQ(engine.activeSceneName(), "menu");
    ASSERT_NE(engine.find("menuPanel"), nullptr);
    // Handles turn false once their object is gone, so they can be tested after the load, when
    // plain pointers could dangle.
    Handle<GameObject> music(engine.find("music")), panel(engine.find("menuPanel"));

    ASSERT_TRUE(engine.loadScene("day1"));
    EXPECT_TRUE(panel);
    frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(music);
    EXPECT_NE(engine.find("road"), nullptr);
}

TEST_F(SceneLoadTest, AnUnknownSceneIsRefusedAndLogged) {
    EXPECT_FALSE(engine.loadScene(7));
    EXPECT_FALSE(engine.loadScene("arena"));
    EXPECT_FALSE(engine.sceneLoadPending());
    EXPECT_TRUE(capture->contains("build index 7"));
    EXPECT_TRUE(capture->contains("\"arena\""));
}

TEST_F(SceneLoadTest, ReloadingTheSameSceneRebuildsIt) {
    engine.loadScene(1);
    frames(1);
    Handle<GameObject> first(engine.find("road"));
    engine.loadScene(1);
    frames(1);
    EXPECT_FALSE(first);
    // Just one object means the old road was removed and not joined by a second one.
    EXPECT_EQ(engine.findGameObjectsWithTag("Untagged").size(), 1u);
}

} // namespace
