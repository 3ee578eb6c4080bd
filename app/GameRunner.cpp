#include "app/GameRunner.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FileLogSink.hpp"
#include "engine/core/StderrLogSink.hpp"

#include <fmt/core.h>

#include <charconv>
#include <memory>
#include <system_error>

namespace app {

namespace {

// The first scene the player sees: by build index, by name, or the first in the list.
bool loadFirstScene(engine::Engine& engine, const std::string& scene) {
    if (scene.empty())
        return engine.sceneList().count() == 0 || engine.loadScene(0);
    int index = 0;
    auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (error == std::errc{} && end == scene.data() + scene.size())
        return engine.loadScene(index);
    return engine.loadScene(scene);
}

} // namespace

int runGame(const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.saveDir(), error);
    if (error) {
        fmt::print(stderr, "lockdown-patrol: cannot create the data folder {}: {}\n", options.saveDir().string(),
                   error.message());
        return 2;
    }
    engine::EngineSettings settings;
    settings.persistentDataPath = options.saveDir();
    settings.seed = options.seed;
    engine::Engine engine(settings);
    engine.log().addSink(std::make_shared<engine::StderrLogSink>(engine::LogLevel::Warning));
    if (!options.logFile.empty()) {
        auto file = std::make_shared<engine::FileLogSink>(options.logFile);
        if (!file->isOpen()) {
            fmt::print(stderr, "lockdown-patrol: cannot write the log file {}\n", options.logFile.string());
            return 2;
        }
        engine.log().addSink(file);
    }

    if (!loadFirstScene(engine, options.scene)) {
        fmt::print(stderr, "lockdown-patrol: no scene \"{}\" in the build list\n", options.scene);
        return 2;
    }

    const float dt = static_cast<float>(options.dt);
    for (int frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame)
        engine.step(dt);
    return 0;
}

} // namespace app
