/*
 * Checks which music survives as scenes change. Each scene with music builds a fresh object for
 * it, and BackgroundMusic settles it against the one held in instance: the newcomer goes or, if it
 * may take over and has another clip, replaces the old one. After a load the tests look at the
 * objects left, the starts recorded for a clip, and the clips audible at that moment.
 */
#include "game/menus/BackgroundMusic.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "game/menus/DontDestroy.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Scenes: 0 a menu with the theme, 1 a day without music, 2 a scene whose music is another tune
// that may take over, 3 a scene with the theme again that may take over.
class BackgroundMusicTest : public patroltest::PatrolFixture {
protected:
    // The order of these calls gives the scenes the indices that load takes.
    BackgroundMusicTest() {
        engine.sceneList().add("Menu", [this](engine::Engine& e) { music(e, theme, false); });
        engine.sceneList().add("Day", [](engine::Engine& e) { e.createObject("Road"); });
        engine.sceneList().add("Arena", [this](engine::Engine& e) { music(e, arenaTune, true); });
        engine.sceneList().add("Menu again", [this](engine::Engine& e) { music(e, theme, true); });
    }

    static void music(engine::Engine& e, std::shared_ptr<const engine::AudioClip> clip, bool takeOver) {
        auto& object = e.createObject("Music");
        object.addComponent<game::BackgroundMusic>().OverrideExistingMusic = takeOver;
        object.addComponent<engine::AudioSource>(std::move(clip)).setLoop(true);
        object.addComponent<game::DontDestroy>();
    }

    void load(int index) {
        engine.loadScene(index);
        frames(1);
    }

    engine::RecordingAudioBackend& recorder() { return *engine::AudioSystem::of(engine).recorder(); }
    std::vector<std::string> audible() { return recorder().audible(engine.time().unscaledTime); }

    // Scenes 0 and 3 are given this same clip object, so their music is the same tune by identity
    // as well as by name.
    std::shared_ptr<const engine::AudioClip> theme = engine::AudioClip::tone("theme", 440, 2);
    std::shared_ptr<const engine::AudioClip> arenaTune = engine::AudioClip::tone("arena", 660, 2);
};

TEST_F(BackgroundMusicTest, TheFirstMusicPlaysOnAndLaterCopiesNeverSound) {
    load(0);
    game::BackgroundMusic* first = game::BackgroundMusic::instance.get();
    ASSERT_NE(first, nullptr);
    // Each return to scene 0 builds another copy of the theme, two in this loop; both must be gone
    // afterwards, without a start of their own.
    for (int index : {1, 0, 1, 0})
        load(index);

    EXPECT_EQ(game::BackgroundMusic::instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<game::BackgroundMusic>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(recorder().plays("theme").size(), 1u);
    EXPECT_EQ(audible(), std::vector<std::string>{"theme"});
}

TEST_F(BackgroundMusicTest, ANewTuneMayTakeOverButTheSameTuneNeverRestarts) {
    load(0);
    load(3);
    EXPECT_EQ(recorder().plays("theme").size(), 1u) << "the same tune is not started again";

    load(2);
    EXPECT_EQ(engine.findObjectsOfType<game::BackgroundMusic>().size(), 1u);
    EXPECT_EQ(game::BackgroundMusic::instance->gameObject().getComponent<engine::AudioSource>()->clip(),
              arenaTune);
    EXPECT_EQ(audible(), std::vector<std::string>{"arena"});

    // Scene 1 has no music of its own, so what is heard can only be the arena tune carried over.
    load(1);
    EXPECT_EQ(audible(), std::vector<std::string>{"arena"}) << "the new music outlives loads in its turn";
}

} // namespace
