/*
 * Follows the start screen into the menu, once by waiting and once by a tap, and then checks that
 * the music begun there carries on through later loads. Both cases load scene 0 first.
 */
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "game/menus/BackgroundMusic.hpp"
#include "scenes/menu/MenuSceneFixture.hpp"

#include <gtest/gtest.h>

namespace {

using StartScreenTest = menutest::MenuSceneFixture;

TEST_F(StartScreenTest, MovesOnToTheMenuByItselfOrOnATap) {
    engine.loadScene(0);
    // Left alone, the screen changes between 3.0 and 3.6 s. A tap cuts the wait short but not the
    // one-second cover.
    seconds(3.0f);
    EXPECT_EQ(engine.activeSceneIndex(), 0) << "a moment on screen, then a second's cover";
    seconds(0.6f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);

    engine.loadScene(0);
    seconds(0.5f);
    ASSERT_TRUE(tap("StartScreenButton"));
    seconds(1.05f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
}

TEST_F(StartScreenTest, OneMusicPlaysOnFromTheStartScreenThroughEveryLoad) {
    engine.loadScene(0);
    frames(1);
    game::BackgroundMusic* music = game::BackgroundMusic::instance.get();
    ASSERT_NE(music, nullptr);
    for (int scene : {1, 3, 1}) {
        engine.loadScene(scene);
        frames(1);
        EXPECT_EQ(game::BackgroundMusic::instance.get(), music);
        EXPECT_EQ(engine.findObjectsOfType<game::BackgroundMusic>().size(), 1u);
    }
    auto* recorder = engine::AudioSystem::of(engine).recorder();
    // A single recorded start shows that the theme was never restarted by a load.
    EXPECT_EQ(recorder->plays("menu-theme").size(), 1u);
    EXPECT_EQ(recorder->audible(engine.time().unscaledTime), std::vector<std::string>{"menu-theme"});
}

} // namespace
