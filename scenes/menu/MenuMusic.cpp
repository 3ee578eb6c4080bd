/*
 * Makes the menu tune from a written score and builds the object that plays it. melody turns the
 * score into notes with lengths in seconds, menuTheme makes them into a clip, and
 * buildBackgroundMusic gives that shared clip to a looping source.
 */
#include "scenes/menu/MenuMusic.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/menus/BackgroundMusic.hpp"
#include "game/menus/DontDestroy.hpp"

#include <vector>

namespace scenes {

namespace {

constexpr float beat = 0.25f;
constexpr float musicVolume = 0.35f;

// Notes of the C major pentatonic scale, in hertz; a rest is 0.
constexpr float G4 = 392.00f, A4 = 440.00f, C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, G5 = 783.99f,
                A5 = 880.00f, rest = 0;

// The lengths should add up to whole bars so that the loop keeps its pulse: here 32 beats, or 8
// seconds at 0.25 each. The A4 held for 3 beats becomes 0.75 seconds.
std::vector<engine::AudioClip::Note> melody() {
    // Eight bars of four beats; a note held for longer is written with its length in beats.
    const std::vector<std::pair<float, int>> score{
        {E5, 1}, {G5, 1}, {A5, 1},   {G5, 1}, {E5, 1}, {D5, 1}, {C5, 2}, {D5, 1},   {E5, 1}, {D5, 1},
        {C5, 1}, {A4, 3}, {rest, 1}, {C5, 1}, {E5, 1}, {G5, 1}, {A5, 1}, {G5, 1},   {E5, 1}, {D5, 2},
        {C5, 1}, {D5, 1}, {E5, 1},   {D5, 1}, {C5, 1}, {G4, 1}, {C5, 1}, {rest, 1},
    };
    std::vector<engine::AudioClip::Note> notes;
    for (const auto& [frequency, beats] : score)
        notes.push_back({frequency, beat * static_cast<float>(beats)});
    return notes;
}

} // namespace

std::shared_ptr<const engine::AudioClip> menuTheme() {
    // Static, so the clip is made on the first call and later callers share it.
    static const auto theme =
        engine::AudioClip::tune("menu-theme", melody(), 0.5f, engine::AudioClip::Waveform::Triangle);
    return theme;
}

engine::GameObject& buildBackgroundMusic(engine::Engine& engine) {
    engine::GameObject& object = engine.createObject("BackgroundMusic");
    object.addComponent<game::BackgroundMusic>();
    auto& source = object.addComponent<engine::AudioSource>(menuTheme());
    source.setLoop(true);
    source.setVolume(musicVolume);
    object.addComponent<game::DontDestroy>();
    return object;
}

} // namespace scenes
