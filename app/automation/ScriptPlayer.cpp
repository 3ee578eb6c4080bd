#include "app/automation/ScriptPlayer.hpp"

#include "app/automation/ControlFinder.hpp"
#include "app/automation/SceneDump.hpp"
#include "app/automation/ScriptError.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/foundation/MessageText.hpp"

#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// The unscaled clock adds one float step a frame; this much slack keeps "at 1" on the frame
// that begins at one second, whichever way the sum rounds.
constexpr double clockSlack = 1e-6;

std::string shown(engine::Vector2 p) {
    return fmt::format("({}, {})", p.x, p.y);
}

} // namespace

ScriptPlayer& ScriptPlayer::install(engine::Engine& engine, AutomationScript script,
                                    ScreenshotWriter screenshot) {
    if (engine.system<ScriptPlayer>())
        throw std::logic_error("the engine already plays a script");
    if (engine.system<engine::Input>() || engine.system<engine::UiSystem>())
        throw std::logic_error(
            "install the script player before Input and the UI, or its input waits a frame");
    ScriptPlayer& player = engine.addSystem<ScriptPlayer>(std::move(script), std::move(screenshot));
    engine::UiSystem::of(engine); // adds Input, then the UI
    return player;
}

ScriptPlayer::ScriptPlayer(AutomationScript script, ScreenshotWriter screenshot)
    : script_(std::move(script)), screenshot_(std::move(screenshot)) {}

void ScriptPlayer::beginFrame(engine::Engine& engine) {
    // The first scene is built later in the first frame: a command has nothing to act on before.
    if (engine.activeSceneIndex() < 0 && engine.sceneLoadPending())
        return;
    const double frameStart = engine.time().unscaledTime;
    // Controls may build objects in their callbacks; those wake when the frame's commands are in.
    engine::Engine::CreationBatch batch(engine);
    while (!stopped_ && next_ < script_.commands.size() &&
           script_.commands[next_].time <= frameStart + clockSlack)
        run(engine, script_.commands[next_++]);
}

void ScriptPlayer::run(engine::Engine& engine, const ScriptCommand& command) {
    const std::string where = script_.where(command);
    engine.log().info("Script {}: {}", where, game::shownInMessage(command.source, 200));
    try {
        apply(engine, command);
    } catch (const ScriptError& e) {
        error_ = fmt::format("{}: {}", where, e.what());
        stopped_ = true;
        engine.quit();
    } catch (const std::exception& e) {
        // A listener of the control threw: the game's fault, not the script's. Like the engine's
        // own calls into scripts, log it and go on.
        engine.log().error("Exception while applying {}: {}", where, e.what());
    }
}

void ScriptPlayer::apply(engine::Engine& engine, const ScriptCommand& command) {
    engine::InputQueue& queue = engine::Input::of(engine).queue();
    switch (command.kind) {
    case Kind::Click:
        click(engine, command.name);
        break;
    case Kind::Tap:
        queue.tap(tapPointer, screenPoint(engine, command.point));
        break;
    case Kind::TapScreen:
        queue.tap(tapPointer, command.point);
        break;
    case Kind::Hold:
        hold(engine, screenPoint(engine, command.point));
        break;
    case Kind::HoldScreen:
        hold(engine, command.point);
        break;
    case Kind::Release:
        release(engine);
        break;
    case Kind::Joystick:
        joystick(engine, command.point);
        break;
    case Kind::Key:
        queue.keyPress(command.name);
        break;
    case Kind::Focus:
        engine.postFocus(command.on);
        break;
    case Kind::Pause:
        engine.postPause(command.on);
        break;
    case Kind::Text:
    case Kind::Slider:
    case Kind::Toggle:
    case Kind::Dropdown:
        setControl(engine, command);
        break;
    case Kind::Screenshot:
        screenshot(command.name);
        break;
    case Kind::Dump:
        if (!SceneDump::write(engine, command.name))
            throw ScriptError(fmt::format("cannot write the dump '{}'", game::shownInMessage(command.name)));
        break;
    case Kind::Quit:
        stopped_ = true;
        engine.quit();
        break;
    }
}

// A tap at the button's centre, routed by the UI like a person's. The tap must reach this very
// button: one covered by a panel, or slid off the screen, is one a person could not press, and
// tapping anyway would press whatever lies on top.
void ScriptPlayer::click(engine::Engine& engine, const std::string& name) {
    engine::Button& button = ControlFinder(engine).button(name);
    engine::UiSystem& ui = engine::UiSystem::of(engine);
    ui.layout();
    const engine::Vector2 centre = button.rectTransform().screenRect().center();
    const engine::Screen& screen = engine.screen();
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
        centre.y > static_cast<float>(screen.height))
        throw ScriptError(fmt::format("the button '{}' is off the screen, at {}", game::shownInMessage(name), shown(centre)));
    const engine::Selectable* reached = ui.controlAt(centre);
    if (reached != &button) {
        const engine::GameObject* front = ui.raycast(centre);
        throw ScriptError(fmt::format("the button '{}' is covered by '{}' at {}", game::shownInMessage(name),
                                      front ? front->name() : std::string("nothing on a canvas"),
                                      shown(centre)));
    }
    engine::Input::of(engine).queue().tap(tapPointer, centre);
}

void ScriptPlayer::hold(engine::Engine& engine, engine::Vector2 screen) {
    engine::InputQueue& queue = engine::Input::of(engine).queue();
    if (held_)
        queue.pointerMove(holdPointer, screen);
    else
        queue.pointerDown(holdPointer, screen);
    held_ = screen;
}

void ScriptPlayer::release(engine::Engine& engine) {
    if (!held_) {
        engine.log().warning("Script: 'release' with nothing held");
        return;
    }
    engine::Input::of(engine).queue().pointerUp(holdPointer, *held_);
    held_.reset();
}

// The stick keeps the values until the next joystick command, as a thumb resting on it would.
// The dead zone goes to zero so that small scripted values arrive as written.
void ScriptPlayer::joystick(engine::Engine& engine, engine::Vector2 stick) {
    engine::Input& input = engine::Input::of(engine);
    input.setGamepadDeadZone(0);
    input.queue().gamepadAxis(engine::GamepadAxis::LeftX, stick.x);
    input.queue().gamepadAxis(engine::GamepadAxis::LeftY, stick.y);
}

void ScriptPlayer::setControl(engine::Engine& engine, const ScriptCommand& command) {
    const ControlFinder find(engine);
    switch (command.kind) {
    case Kind::Text:
        find.control<engine::InputField>(command.name, "input field").submit(command.text);
        break;
    case Kind::Slider:
        find.control<engine::Slider>(command.name, "slider").setValue(command.value);
        break;
    case Kind::Toggle:
        find.control<engine::Toggle>(command.name, "toggle").setIsOn(command.on);
        break;
    default: {
        auto& dropdown = find.control<engine::Dropdown>(command.name, "drop-down");
        const auto count = dropdown.options().size();
        if (static_cast<std::size_t>(command.index) >= count)
            throw ScriptError(fmt::format("the drop-down '{}' has {} option{}, so no option {}",
                                          game::shownInMessage(command.name),
                                          count, count == 1 ? "" : "s", command.index));
        dropdown.setValue(command.index);
        break;
    }
    }
}

void ScriptPlayer::screenshot(const std::string& file) {
    if (!screenshot_)
        throw ScriptError("screenshots need a renderer, and this run has none");
    if (!screenshot_(file))
        throw ScriptError(fmt::format("cannot write the screenshot '{}'", game::shownInMessage(file)));
}

engine::Vector2 ScriptPlayer::screenPoint(engine::Engine& engine, engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::main(engine);
    if (!camera)
        throw ScriptError(fmt::format("no camera to see the world point {}", shown(world)));
    const engine::Vector3 screen = camera->worldToScreenPoint(engine::Vector3(world));
    if (screen.z <= 0)
        throw ScriptError(fmt::format("the world point {} is behind the camera", shown(world)));
    return screen.xy();
}

} // namespace app
