/*
 * Runs the SDL_mixer backend behind the engine's audio system, with and without a usable driver,
 * and checks that a source plays either way. AudioDriver sets the driver in the environment, and a
 * Speaker built after it opens the backend and holds one source ready to play. A non-null
 * recorder() tells the tests that the silent fallback is in use.
 */
#include "engine/sdl/SdlMixerBackend.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Chooses SDL's audio driver for one test, so no real sound device is ever opened.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // The value is copied, since setenv may overwrite the text that getenv points to.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            previous_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (previous_)
            ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty means the variable was not set, and the destructor then unsets it again.
    std::optional<std::string> previous_;
};

struct Speaker {
    engine::Engine engine;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    engine::AudioSystem* audio = nullptr;
    engine::AudioSource* source = nullptr;

    Speaker() {
        // The sink goes in before the audio system, so a warning logged while the device is being
        // opened is captured.
        engine.log().addSink(capture);
        audio = &engine.addSystem<engine::AudioSystem>(engine, std::make_unique<engine::SdlMixerBackend>());
        engine::Engine::CreationBatch batch(engine);
        source = &engine.createObject("Speaker").addComponent<engine::AudioSource>(
            engine::AudioClip::tone("beep", 440, 2.0f));
        source->setPlayOnAwake(false);
    }
};

TEST(SdlMixerBackendTest, PlaysOnTheDummyDriverOrFallsBackSoftly) {
    // Declared before the speaker and so destroyed after it: the old driver setting returns only
    // once the engine is gone.
    AudioDriver driver("dummy");
    Speaker speaker;
    const bool opened = speaker.audio->recorder() == nullptr;
    EXPECT_EQ(speaker.capture->count("No sound"), opened ? 0u : 1u);
    speaker.source->play();
    EXPECT_TRUE(speaker.source->isPlaying());
    speaker.source->playOneShot(0.5f);
    speaker.audio->setMasterVolume(0.5f);
    speaker.source->stop();
    EXPECT_FALSE(speaker.source->isPlaying());
}

TEST(SdlMixerBackendTest, MissingDeviceLogsOneWarningAndRecordsSilently) {
    AudioDriver driver("no-such-driver");
    Speaker speaker;
    EXPECT_EQ(speaker.capture->count("No sound: SDL_mixer could not open the audio device"), 1u);
    ASSERT_NE(speaker.audio->recorder(), nullptr);
    speaker.source->play();
    // Three steps of 0.25 s make 0.75 s, well within the 2 s tone, so it must still be playing.
    speaker.engine.runFrames(3, 0.25f);
    EXPECT_TRUE(speaker.source->isPlaying());
    EXPECT_EQ(speaker.audio->recorder()->plays("beep").size(), 1u);
    EXPECT_EQ(speaker.capture->count("No sound"), 1u);
}

} // namespace
