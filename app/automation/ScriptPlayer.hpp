#pragma once

#include "app/automation/AutomationScript.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/math/Vector2.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
} // namespace engine

namespace app {

// Plays an automation script into a running engine, as a person at the screen would.
//
// When: at the start of each frame (step 1) the player applies, in order, every command whose
// time T has been reached by the unscaled clock as the frame begins, that is, by the real
// seconds of all the frames before it. With a step of 0.5 s, frame 1 begins at 0, frame 2 at
// 0.5 and frame 3 at 1.0, so "at 1" is applied at the start of frame 3, and "at 0" at the start
// of frame 1. (A millionth of a second of slack absorbs the clock's rounding, so "at 1" with a
// 1/60 s step lands at the start of frame 61 however the sixtieths add up.) Nothing applies while
// the first scene is still waiting to be built (it is built in step 3 of the first frame), so a
// run that starts on a scene applies "at 0" at the start of frame 2, the first after that build.
//
// How: pointer, key and stick commands are pushed into the input queue, so Input and the UI
// route them in this same frame exactly as they would a person's; `click` taps a button at the
// centre of its rectangle, and `tap` turns a world point into a screen point with the main
// camera. `hold` presses a finger that stays down (a second `hold` drags it), `release` lifts it;
// scripted fingers have ids of their own (tapPointer, holdPointer) that no real finger gets.
// Controls with a value (`text`, `slider`, `toggle`, `dropdown`) are set through their public
// calls, which notify their listeners as the player's own edits do. `screenshot` calls the
// writer the app gave, which saves the last frame drawn (the one before this frame).
//
// Order: the player must take its turn before Input and the UiSystem drain the queue, or its
// events would wait a frame. Use install(), which adds the player first and those two after it.
//
// A command that cannot be carried out (it names a control that is not in the scene or that a
// player could not use, a button covered by something else, a file that cannot be written)
// stops the run: error() says what and where ("script.txt:7: no button named or labelled 'Go'
// in the scene"), nothing more is applied, and the engine is asked to quit. The app then exits
// with status 2.
class ScriptPlayer : public engine::EngineSystem {
public:
    static constexpr engine::FrameSlot frameSlot = engine::FrameSlot::ScriptedInput;
    // Saves the last drawn frame as a PNG; false when it could not.
    using ScreenshotWriter = std::function<bool(const std::filesystem::path&)>;

    static constexpr engine::PointerId tapPointer = 9001;
    static constexpr engine::PointerId holdPointer = 9002;

    // Adds a player for `script` to an engine that has no Input or UiSystem yet, then adds those
    // two behind it. Throws std::logic_error when either is already there (call it right after
    // making the engine, before any scene is built). Without a screenshot writer, a
    // `screenshot` command is an error.
    static ScriptPlayer& install(engine::Engine& engine, AutomationScript script,
                                 ScreenshotWriter screenshot = {});

    explicit ScriptPlayer(AutomationScript script, ScreenshotWriter screenshot = {});

    void beginFrame(engine::Engine& engine) override;

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Commands not yet applied; after an error or a `quit`, those that never will be.
    std::size_t remaining() const { return script_.commands.size() - next_; }
    const AutomationScript& script() const { return script_; }

private:
    void run(engine::Engine& engine, const ScriptCommand& command);
    void apply(engine::Engine& engine, const ScriptCommand& command);
    void click(engine::Engine& engine, const std::string& name);
    void hold(engine::Engine& engine, engine::Vector2 screen);
    void release(engine::Engine& engine);
    void joystick(engine::Engine& engine, engine::Vector2 stick);
    void setControl(engine::Engine& engine, const ScriptCommand& command);
    void screenshot(const std::string& file);
    static engine::Vector2 screenPoint(engine::Engine& engine, engine::Vector2 world);

    AutomationScript script_;
    ScreenshotWriter screenshot_;
    std::size_t next_ = 0;
    bool stopped_ = false;
    std::string error_;
    std::optional<engine::Vector2> held_; // where the holding finger is, on the screen
};

} // namespace app
