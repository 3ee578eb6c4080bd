/*
 * Checks what audio sources send to the sound backend, with a recording backend in place of a real
 * device. Tests create sources through the fixture, play clips, run frames of 1/8 s and then ask
 * the recorder which sounds are audible at the current time and at what volume. Stops and volume
 * changes are recorded too, so the order of calls can be checked. The last test looks at the
 * generated samples themselves and needs no engine.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/headless/RecordingAudioBackend.hpp"
#include "engine/core/EngineFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioRecord;
using engine::AudioSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioSourceTest : public enginetest::EngineFixture {
protected:
    static constexpr float step = 0.125f;
    void run(float seconds) { engine.runFrames(static_cast<int>(seconds / step + 0.5f), step); }
    // Unscaled time is the clock the records are compared with, so audible() has to be asked with
    // this value.
    double now() const { return engine.time().unscaledTime; }

    AudioSource& source(const char* name, std::shared_ptr<const AudioClip> clip, bool playOnAwake = false,
                        bool loop = false) {
        // The batch stays open until the function returns, so play-on-awake and loop are set
        // before the source comes to life. Set later, they would miss the automatic start.
        engine::Engine::CreationBatch batch(engine);
        auto& s = engine.createObject(name).addComponent<AudioSource>(std::move(clip));
        s.setPlayOnAwake(playOnAwake);
        s.setLoop(loop);
        return s;
    }

    // Declared before the recorder, which is taken from it. The recorder is dereferenced
    // unchecked, so the fixture's engine must use the recording backend.
    engine::AudioSystem& audio = engine::AudioSystem::of(engine);
    engine::RecordingAudioBackend& recorder = *audio.recorder();
    std::shared_ptr<const AudioClip> win = AudioClip::tone("win", 660, 1.0f);
    // A note of 0.25 s and a rest of 0.25 s, written as 0 Hz, make a loop of 0.5 s.
    std::shared_ptr<const AudioClip> music = AudioClip::tune("music", {{440, 0.25f}, {0, 0.25f}});
};

TEST_F(AudioSourceTest, OneShotsPlayOverWhatIsPlayingAndMusicLoops) {
    AudioSource& background = source("Music", music, true, true);
    AudioSource& effects = source("Sounds", win);
    run(0.125f);
    // This shot runs from 0.125 to 1.125 s and the next from 0.375 to 1.375 s, so at 1.25 s one
    // "win" is left.
    effects.playOneShot();
    run(0.25f);
    effects.playOneShot();
    EXPECT_THAT(recorder.audible(now()), ElementsAre("music", "win", "win"));
    EXPECT_FALSE(effects.isPlaying()) << "one-shots are not the source's own play";
    run(0.875f); // the first one-shot has ended, the second has 0.125 s to go
    EXPECT_THAT(recorder.audible(now()), ElementsAre("music", "win"));
    run(5.0f);
    EXPECT_THAT(recorder.audible(now()), ElementsAre("music")) << "the 0.5 s tune loops on";
    EXPECT_TRUE(background.isPlaying());
    // A loop is a single play with its loop flag set, not a new play for each round.
    ASSERT_EQ(recorder.plays("music").size(), 1u);
    EXPECT_TRUE(recorder.plays("music")[0].loop);
    EXPECT_EQ(recorder.plays("win").size(), 2u);
}

TEST_F(AudioSourceTest, PlayRestartsItsClipAndEndsAfterItsLength) {
    AudioSource& s = source("Sounds", win);
    s.play();
    run(0.5f);
    // The source has one voice for its own play, so the second call must stop the first before it
    // starts again: Play, Stop, Play.
    s.play();
    const auto& records = recorder.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].kind, AudioRecord::Kind::Stop);
    EXPECT_EQ(records[1].voice, records[0].voice);
    EXPECT_EQ(records[2].kind, AudioRecord::Kind::Play);
    EXPECT_DOUBLE_EQ(records[2].time, 0.5);
    // At 1.375 s the restarted clip is still playing, as it ends at 1.5 s. Counted from the first
    // play it would have ended at 1.0 s.
    run(0.875f);
    EXPECT_TRUE(s.isPlaying());
    run(0.25f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteReachEverySound) {
    AudioSource& background = source("Music", music, false, true);
    background.setVolume(0.5f);
    audio.setMasterVolume(0.5f);
    background.play();
    // Source and master volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(recorder.plays("music").at(0).volume, 0.25f);

    // A change reaches a sound that is already playing and shows up as a new record: 1.0 * 0.5 =
    // 0.5.
    background.setVolume(1.0f);
    EXPECT_FLOAT_EQ(recorder.records().back().volume, 0.5f);

    audio.setMuted(true);
    EXPECT_FLOAT_EQ(recorder.records().back().volume, 0.0f);
    source("Sounds", win).playOneShot(0.5f);
    EXPECT_FLOAT_EQ(recorder.plays("win").at(0).volume, 0.0f) << "a sound started while muted is silent";
    EXPECT_THAT(recorder.audible(now()), IsEmpty());

    // Muting silenced the sounds without stopping them, so both return. The one-shot gets its own
    // 0.5 times the source's 1.0 times the master's 0.5, which is 0.25.
    audio.setMuted(false);
    EXPECT_THAT(recorder.audible(now()), ElementsAre("music", "win"));
    EXPECT_FLOAT_EQ(recorder.volumeOf(recorder.plays("win").at(0).voice), 0.25f);
}

TEST_F(AudioSourceTest, SourcesFollowTheirObjectsLife) {
    AudioSource& background = source("Music", music, true, true);
    run(0.125f);
    background.playOneShot(win);
    background.gameObject().setActive(false);
    EXPECT_THAT(recorder.audible(now()), IsEmpty()) << "deactivating stops the clip and its one-shots";

    // Playing on an inactive object is refused with a warning, and the count of plays stays at 1.
    background.play();
    EXPECT_EQ(capture->count("Cannot play a disabled audio source on \"Music\""), 1u);
    EXPECT_EQ(recorder.plays("music").size(), 1u);

    background.gameObject().setActive(true); // plays on awake again
    EXPECT_EQ(recorder.plays("music").size(), 2u);
    // No frame runs before the check, so destroying the object must silence it at once.
    engine.destroy(background.gameObject());
    EXPECT_THAT(recorder.audible(now()), IsEmpty());
}

TEST(AudioClipTest, ToneAndTuneHaveTheirLengthLevelAndSoftEdges) {
    auto tone = AudioClip::tone("beep", 441, 0.5f, 0.5f, AudioClip::Waveform::Square, 22050);
    // 0.5 s at 22050 samples a second makes 11025 frames. A 441 Hz wave is 50 frames long, and
    // half level of the 16-bit range rounds to 16384.
    EXPECT_EQ(tone->frames(), 11025u);
    EXPECT_DOUBLE_EQ(tone->length(), 0.5);
    EXPECT_EQ(tone->samples().front(), 0) << "faded in";
    EXPECT_EQ(tone->samples().back(), 0) << "faded out";
    EXPECT_EQ(tone->samples()[5000], 16384) << "full level in the middle"; // 5000 % 50 < 25: high half

    auto tune = AudioClip::tune("tune", {{440, 0.25f}, {0, 0.5f}, {880, 0.25f}}, 0.5f);
    EXPECT_DOUBLE_EQ(tune->length(), 1.0);
    // The middle lies at 0.5 s, inside the rest that lasts from 0.25 to 0.75 s.
    EXPECT_EQ(tune->samples()[tune->frames() / 2], 0) << "the rest is silent";
}

} // namespace
