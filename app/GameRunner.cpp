#include "app/GameRunner.hpp"

#include "app/AssetLocator.hpp"
#include "app/automation/ScriptError.hpp"
#include "app/automation/ScriptParser.hpp"
#include "app/automation/ScriptPlayer.hpp"
#include "app/bot/Autopilot.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/sdl/SdlMixerBackend.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FileLogSink.hpp"
#include "engine/core/SimulatedClock.hpp"
#include "engine/core/SystemClock.hpp"
#include "engine/core/StderrLogSink.hpp"
#include "engine/sdl/FrameClock.hpp"
#include "engine/sdl/SdlEvents.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/sdl/GamepadRumble.hpp"
#include "engine/services/JsonLinesAnalyticsSink.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/sdl/SdlPlatform.hpp"
#include "game/foundation/MessageText.hpp"
#include "game/foundation/SaveGame.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelLoader.hpp"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <memory>
#include <optional>
#include <system_error>

namespace app {

namespace {

constexpr const char* windowTitle = "Lockdown Patrol";

int fail(const std::string& message) {
    fmt::print(stderr, "lockdown-patrol: {}\n", message);
    return 2;
}

// The first scene the player sees: by build index, by name, or the first in the list. A name the
// list does not know is the user's mistake, reported by the caller (not logged here as well).
bool loadFirstScene(engine::Engine& engine, const std::string& scene) {
    if (scene.empty())
        return engine.loadScene(0);
    int index = 0;
    auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (error == std::errc{} && end == scene.data() + scene.size())
        return engine.sceneList().at(index) && engine.loadScene(index);
    const std::optional<int> named = engine.sceneList().indexOf(scene);
    return named && engine.loadScene(*named);
}

// Everything the window build adds to the engine: the window, its renderer and events, sound
// through SDL_mixer and a gamepad's rumble. Headless runs that want a screenshot get the same
// renderer on SDL's offscreen driver, and nothing else.
struct Presentation {
    std::shared_ptr<engine::SdlWindow> window;
    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::SdlEvents> events;
};

bool takesScreenshots(const std::optional<AutomationScript>& script) {
    return script &&
           std::any_of(script->commands.begin(), script->commands.end(),
                       [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Screenshot; });
}

bool present(engine::Engine& engine, const Options& options, bool screenshots, Presentation& presentation,
             std::string& error) {
    const bool wantsPicture = !options.headless || !options.screenshot.empty() || screenshots;
    if (!wantsPicture)
        return true;
    engine::SdlWindowSettings settings;
    settings.title = windowTitle;
    settings.width = options.width;
    settings.height = options.height;
    settings.offscreen = options.headless;
    presentation.window = engine::SdlWindow::open(settings, error);
    if (!presentation.window)
        return false;
    presentation.renderer = &engine.addSystem<engine::SdlRenderer>(
        engine, presentation.window, engine::SdlRendererSettings{engine.assetPath(), {}});
    if (!options.headless) {
        presentation.events = std::make_unique<engine::SdlEvents>(presentation.window, options.sizeChosen);
        engine.addSystem<engine::AudioSystem>(engine, std::make_unique<engine::SdlMixerBackend>());
        engine::PlatformServices::of(engine).vibration().setMotor(std::make_shared<engine::GamepadRumble>());
    }
    return true;
}

// The store's writer catches up before the game ends. A headless run whose saves failed says so
// and ends with status 3 (in a window the player has been told on screen, and the run ends as
// usual).
int finishSaves(engine::Engine& engine, const Options& options) {
    game::SaveGame save(engine.persistentDataPath(), engine.log());
    save.flush();
    const game::SaveTrouble trouble = save.trouble();
    if (trouble.failedSaves == 0 || !options.headless)
        return 0;
    fmt::print(stderr, "lockdown-patrol: {} save{} could not be written to {} ({}); progress was not kept\n",
               trouble.failedSaves, trouble.failedSaves == 1 ? "" : "s", engine.persistentDataPath().string(),
               trouble.lastReason);
    return 3;
}

} // namespace

int runGame(const Options& options) {
    // Everything the user handed in is checked before the save folder is touched, so bad input
    // writes nothing.
    std::optional<AutomationScript> script;
    if (!options.script.empty()) {
        try {
            script = ScriptParser::load(options.script);
        } catch (const ScriptError& e) {
            return fail(e.what());
        }
    }
    std::optional<scenes::LevelFile> level;
    if (!options.level.empty()) {
        try {
            level = scenes::LevelLoader::loadFile(options.level);
        } catch (const scenes::LevelError& e) {
            return fail(e.what());
        }
    }

    const AssetLocator::Found assets =
        AssetLocator::locate(options.assetsDir, AssetLocator::executableFolder(options.argv0.c_str()));
    if (!assets.folder)
        return fail(assets.problem);

    std::error_code error;
    std::filesystem::create_directories(options.saveDir(), error);
    if (error)
        return fail(
            fmt::format("cannot create the data folder {}: {}", options.saveDir().string(), error.message()));

    engine::EngineSettings settings;
    settings.persistentDataPath = options.saveDir();
    settings.assetPath = *assets.folder;
    settings.seed = options.seed;
    if (!options.headless)
        settings.platform = std::make_shared<engine::SdlPlatform>();
    // Headless, the calendar runs with the simulation: real time at start plus the stepped time.
    std::shared_ptr<engine::SimulatedClock> simulatedClock;
    if (options.headless)
        settings.clock = simulatedClock = std::make_shared<engine::SimulatedClock>(engine::SystemClock().now());
    engine::Engine engine(settings);
    if (simulatedClock)
        simulatedClock->follow(engine.time());
    engine.log().addSink(std::make_shared<engine::StderrLogSink>(engine::LogLevel::Error));
    if (!options.logFile.empty()) {
        auto file = std::make_shared<engine::FileLogSink>(options.logFile);
        if (!file->isOpen())
            return fail(fmt::format("cannot write the log file {}", options.logFile.string()));
        engine.log().addSink(file);
    }
    // Analytics live beside the save folder, never inside it, so clearing the save keeps them.
    engine::PlatformServices::of(engine).analytics().setSink(
        std::make_shared<engine::JsonLinesAnalyticsSink>(options.dataDir / "analytics.jsonl"));

    Presentation presentation;
    const bool screenshots = takesScreenshots(script);
    ScriptPlayer* player = nullptr;
    // Whatever plays on the player's behalf takes its turn before Input and the UI read the
    // frame's events: the autopilot first, then a script's timed input.
    if (options.bot)
        Autopilot::install(engine);
    if (script) {
        player = &ScriptPlayer::install(
            engine, std::move(*script), [&presentation](const std::filesystem::path& file) {
                return presentation.renderer && presentation.renderer->saveScreenshot(file);
            });
    }
    std::string windowError;
    if (!present(engine, options, screenshots, presentation, windowError))
        return fail("cannot open the window: " + windowError);

    scenes::registerBuildList(engine);
    if (level) {
        scenes::playLevel(engine, std::move(*level));
    } else if (!loadFirstScene(engine, options.scene)) {
        return fail(fmt::format("no scene \"{}\" in the build list", game::shownInMessage(options.scene)));
    }

    if (options.headless) {
        const float dt = static_cast<float>(options.dt);
        for (int frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame)
            engine.step(dt);
    } else {
        engine::FrameClock clock;
        for (int frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames);
             ++frame) {
            presentation.events->pump(engine);
            engine.step(clock.tick());
            if (!presentation.window->presentWaits())
                clock.waitForNextFrame(engine.screen().targetFrameRate);
        }
    }

    const int saved = finishSaves(engine, options);
    if (player && player->failed())
        return fail(player->error());
    if (!options.screenshot.empty() &&
        !(presentation.renderer && presentation.renderer->saveScreenshot(options.screenshot)))
        return fail(fmt::format("cannot write the screenshot {}", options.screenshot.string()));
    return saved;
}

} // namespace app
