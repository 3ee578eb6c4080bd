#pragma once

// Shared by the tests of the patrol day's rules and of its world (road, car, contacts): please
// extend rather than copy it.

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>

namespace patroltest {

// A headless engine with a fixed 1/60 s step, a fixed seed, a log capture and a fresh data
// directory, plus the saved-state store over that directory. Fixtures that need the calendar
// under their control hand in a clock of their own.
class PatrolFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;

    explicit PatrolFixture(std::shared_ptr<engine::WallClock> clock = nullptr, std::filesystem::path assets = LP_ASSET_DIR)
        : engine{engine::EngineSettings{dataDir.path() / "save", 42, nullptr, std::move(clock), std::move(assets)}} {
        engine.log().addSink(capture);
    }

    void frames(int n) { engine.runFrames(n, dt); }
    // Steps frames until `seconds` of real time have passed (game time follows the time scale).
    void seconds(float s) { frames(static_cast<int>(s / dt + 0.5f)); }

    // Everything built inside `build` wakes together when it returns, as in a scene builder.
    template <class F>
    void scene(F&& build) {
        engine::Engine::CreationBatch batch(engine);
        build();
    }

    game::SaveGame& save() { return save_; }
    bool logged(const std::string& line) const { return capture->contains(line); }
    std::size_t loggedCount(const std::string& line) const { return capture->count(line); }

    test::TempDir dataDir;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    engine::Engine engine;

private:
    game::SaveGame save_{dataDir.path() / "save", engine.log()};
};

} // namespace patroltest
