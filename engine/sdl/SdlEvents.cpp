/*
 * Carries SDL's waiting events into the engine: `pump` empties the queue and `handle` sorts each
 * event into input for the InputQueue, a focus, pause or quit call, or a fresh screen measurement
 * from SdlWindow. What is remembered between events (fingers down, the held mouse button, open
 * pads, sizes asked for) lets it drop strays and tell its own resizes from the player's. Within a
 * pump, text input is matched to the focused field before the events are read, and the orientation
 * is followed after them.
 */
#include "engine/sdl/SdlEvents.hpp"

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Keys.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <SDL.h>
#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Back is caught before SDL is asked, so it and Escape reach the game as one key. A key SDL has no
// name for gives an empty string, which `handle` drops.
std::string keyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK)
        return keys::escape;
    return SDL_GetKeyName(key);
}

// SDL's stick values run from -32768 to 32767 with y growing downwards.
float stickValue(Sint16 raw, bool flip) {
    // The negative side is one step longer: -32768 / 32767 is about -1.00003, which the max brings
    // back to -1, while 32767 gives exactly 1.
    const float value = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return flip ? -value : value;
}

// SDL names a pad's face buttons by the Xbox layout, which is where ours sit.
std::optional<GamepadButton> padButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt; // the guide button, stick presses, paddles
    }
}

// Asks only when no quit is pending, since closing the last window makes SDL send both a close
// event and SDL_QUIT.
void quit(Engine& engine) {
    if (!engine.quitRequested())
        engine.quit();
}

} // namespace

SdlEvents::SdlEvents(std::shared_ptr<SdlWindow> window, bool playerSized)
    : window_(std::move(window)), playerSized_(playerSized) {
    // A failed start is remembered but not fatal: mouse, keys and touch go on without pads. The
    // flag keeps the destructor from giving back a subsystem that was never taken.
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlEvents::~SdlEvents() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (controllersStarted_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::pump(Engine& engine) {
    if (!screenKnown_) {
        window_->updateScreen(engine.screen());
        screenKnown_ = true;
    }
    syncTextInput(engine);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(engine, event);
    // Last, so that a resize by the player waiting in the same batch has already set
    // `playerSized_` and is not undone here.
    followOrientation(engine);
}

// Compares the window's present shape with the wanted one and swaps the sides when they differ: a
// 1280 x 720 window asked for portrait becomes 720 x 1280.
void SdlEvents::followOrientation(Engine& engine) {
    const auto wanted = engine.screen().requestedOrientation;
    if (!wanted || playerSized_)
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    const bool portrait = h >= w;
    if (portrait == (*wanted == Screen::Orientation::Portrait))
        return;
    SDL_SetWindowSize(window_->window(), h, w);
    // The system may round the size to its limits (a smallest window): what it reports is ours.
    ownSizes_ = {{h, w}};
    SDL_GetWindowSize(window_->window(), &w, &h);
    // Both sizes are kept because a report may carry either: if 720 x 1280 was asked for and the
    // system allows only 1000 high, 720 x 1280 and 720 x 1000 both count as ours.
    ownSizes_.emplace_back(w, h);
    // Measured at once, so the coming step already sees the new size and need not wait for a
    // resize event in a later pump.
    window_->updateScreen(engine.screen());
}

void SdlEvents::handle(Engine& engine, const SDL_Event& event) {
    InputQueue& queue = Input::of(engine).queue();
    switch (event.type) {
    case SDL_QUIT:
        quit(engine);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(engine, event);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        setPaused(engine, true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(engine, false);
        break;
    case SDL_RENDER_DEVICE_RESET:
        window_->deviceReset();
        break;
    case SDL_MOUSEMOTION:
        // Leaving before `mousePosition_` changes keeps a touch from moving the point at which the
        // wheel scrolls.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        mousePosition_ =
            window_->toPixels({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        queue.pointerMove(mousePointerId, mousePosition_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Other buttons leave no trace: they change neither `mousePosition_` nor `mouseHeld_`, so
        // that flag speaks for the left button alone.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        mousePosition_ =
            window_->toPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
        if (mouseHeld_)
            queue.pointerDown(mousePointerId, mousePosition_);
        else
            queue.pointerUp(mousePointerId, mousePosition_);
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                            : event.wheel.preciseY;
        queue.scroll(mousePosition_, steps);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(engine, event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::string name = keyName(event.key.keysym.sym);
        // A held key thus gives one keyDown and one keyUp; repeated letters still arrive as text,
        // through SDL_TEXTINPUT.
        if (event.key.repeat || name.empty())
            break;
        if (event.type == SDL_KEYDOWN)
            queue.keyDown(name);
        else
            queue.keyUp(name);
        break;
    }
    case SDL_TEXTINPUT:
        queue.text(event.text.text);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
        handleController(engine, event);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = padButton(event.cbutton.button))
            Input::of(engine).queue().push(
                InputEvent::gamepadButtonEvent(*button, event.type == SDL_CONTROLLERBUTTONDOWN));
        break;
    default:
        break;
    }
}

void SdlEvents::handleWindow(Engine& engine, const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        quit(engine);
        break;
    // `std::erase` removes the matching sizes and returns how many there were, so a size of ours
    // is used up by its first report; the same size reported again later counts as the player's.
    case SDL_WINDOWEVENT_RESIZED:
        // Some systems report the size the game asked for as a resize too: only another size is
        // the player's (or their window manager's).
        if (std::erase(ownSizes_, std::pair{event.window.data1, event.window.data2}) == 0)
            playerSized_ = true;
        window_->updateScreen(engine.screen());
        break;
    // A size set by the program or a move to another display can alter the screen but says nothing
    // about the player, so `playerSized_` stays as it is.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        window_->updateScreen(engine.screen());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.postFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A button released in another window never comes back to this one; let go of the
        // press here, or the game would go on seeing it held.
        if (mouseHeld_) {
            Input::of(engine).queue().pointerUp(mousePointerId, mousePosition_);
            mouseHeld_ = false;
        }
        engine.postFocus(false);
        break;
    // Several of these can come for one change, and the app events in `handle` feed the same flag;
    // `setPaused` lets only a real change through.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setPaused(engine, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setPaused(engine, false);
        break;
    default:
        break;
    }
}

// Searches upward from 1, past the mouse's 0. With fingers on 1 and 2, lifting the first frees 1,
// so the next finger gets 1 while the other keeps 2.
PointerId SdlEvents::fingerPointer(std::int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    PointerId id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

void SdlEvents::handleFinger(Engine& engine, const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vector2 size = window_->pixelSize();
    const Vector2 position{touch.x * size.x, touch.y * size.y}; // SDL gives fractions of the window
    InputQueue& queue = Input::of(engine).queue();
    // Looked up before `fingers_[...]` is used, because that would quietly add an entry for an
    // unknown finger. A move or lift with no press before it is ignored.
    const bool known = fingers_.contains(touch.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        queue.pointerDown(fingerPointer(touch.fingerId), position);
    } else if (known && event.type == SDL_FINGERMOTION) {
        queue.pointerMove(fingers_[touch.fingerId], position);
    } else if (known && event.type == SDL_FINGERUP) {
        queue.pointerUp(fingers_[touch.fingerId], position);
        fingers_.erase(touch.fingerId);
    }
}

void SdlEvents::handleController(Engine& engine, const SDL_Event& event) {
    InputQueue& queue = Input::of(engine).queue();
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // On adding, `which` is a device index; on removal it is the joystick instance id. Keying
        // the map by instance id is what lets the removal find its pad. A pad that will not open
        // is passed over.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
        }
        // An unplugged pad sends no "back to centre" nor "let go": centre its sticks and release
        // its buttons here (a release of a button not held means nothing).
        for (GamepadAxis axis :
             {GamepadAxis::LeftX, GamepadAxis::LeftY, GamepadAxis::RightX, GamepadAxis::RightY})
            queue.gamepadAxis(axis, 0);
        // The cast needs GamepadButton to number its buttons from 0 without gaps, up to
        // gamepadButtonCount - 1.
        for (int button = 0; button < gamepadButtonCount; ++button)
            queue.gamepadButtonUp(static_cast<GamepadButton>(button));
    } else {
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            queue.gamepadAxis(GamepadAxis::LeftX, stickValue(event.caxis.value, false));
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            queue.gamepadAxis(GamepadAxis::LeftY, stickValue(event.caxis.value, true));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            queue.gamepadAxis(GamepadAxis::RightX, stickValue(event.caxis.value, false));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            queue.gamepadAxis(GamepadAxis::RightY, stickValue(event.caxis.value, true));
            break;
        default:
            break; // triggers
        }
    }
}

void SdlEvents::setPaused(Engine& engine, bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    engine.postPause(paused);
}

void SdlEvents::syncTextInput(Engine& engine) {
    const UiSystem* ui = engine.system<UiSystem>();
    InputField* field = ui ? ui->focusedField() : nullptr;
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (!field) {
        if (active)
            SDL_StopTextInput();
        return;
    }
    if (active)
        return;
    // Tell the system where the field is, so an input method's candidate box does not cover it.
    const UiRect rect = field->rectTransform().screenRect();
    // SDL wants the box in window points while the field's rectangle is in pixels: x 300 at 2
    // pixels per point is given as 150.
    const Vector2 scale = window_->pixelsPerPoint();
    SDL_Rect box{static_cast<int>(rect.x / scale.x), static_cast<int>(rect.y / scale.y),
                 static_cast<int>(rect.width / scale.x), static_cast<int>(rect.height / scale.y)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

} // namespace engine
