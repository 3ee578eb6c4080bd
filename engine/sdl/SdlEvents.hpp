#pragma once

#include "engine/input/InputEvent.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Engine;
class SdlWindow;

// Turns SDL's events into the engine's: call pump() right before each Engine::step, so what the
// player did since the last frame is that frame's input. (It is not an EngineSystem on purpose:
// Input drains its queue in its own beginFrame, systems take turns in the order they were added,
// and events pushed by a system added after Input would wait a whole frame.)
//
// - The mouse (left button) is pointer 0; each finger on a touch screen is a pointer of its own
//   from 1 up, its position scaled to pixels. SDL's mouse events made up from touches (and the
//   touches made up from the mouse) are left out, so one tap is never two.
// - Keys go by the names of engine/input/Keys.hpp (SDL's key names: "Escape", "Space", "A" ...);
//   a phone's back button is "Escape". Auto-repeats are left out.
// - The mouse wheel is a scroll over the mouse's last position, in steps (fractions from smooth
//   wheels and touchpads), positive away from the player whatever the system's "natural" setting.
// - Typed text goes in as text. SDL's text input is on only while an input field has the focus,
//   so a phone shows its keyboard then and only then.
// - A gamepad's sticks are axes, y up, and its buttons are buttons by place (A is South); pads
//   are opened when plugged in.
// - Closing the window quits the engine; focus gained or lost goes to engine.postFocus; the
//   window minimised or hidden (or the app sent to the background) and back go to
//   engine.postPause, once per change.
// - The orientation a scene asks for (Screen::requestedOrientation) turns the window, its width
//   and height swapped, until the player sizes the window: from then on, or when `playerSized`
//   says the size was the player's from the start, the window stays as the player has it.
class SdlEvents {
public:
    explicit SdlEvents(std::shared_ptr<SdlWindow> window, bool playerSized = false);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    // Handles every event SDL has waiting.
    void pump(Engine& engine);
    void handle(Engine& engine, const SDL_Event& event);

private:
    void handleWindow(Engine& engine, const SDL_Event& event);
    void handleFinger(Engine& engine, const SDL_Event& event);
    void handleController(Engine& engine, const SDL_Event& event);
    void setPaused(Engine& engine, bool paused);
    void syncTextInput(Engine& engine);
    void followOrientation(Engine& engine);
    // The pointer id of a finger; new fingers take the lowest free id.
    PointerId fingerPointer(std::int64_t finger);

    std::shared_ptr<SdlWindow> window_;
    bool controllersStarted_ = false;
    std::map<int, SDL_GameController*> pads_; // by joystick instance id
    std::map<std::int64_t, PointerId> fingers_;
    bool mouseHeld_ = false;
    Vector2 mousePosition_;
    bool paused_ = false;
    bool screenKnown_ = false;
    bool playerSized_ = false;
    std::vector<std::pair<int, int>> ownSizes_; // the window size last asked for, until reported
};

} // namespace engine
