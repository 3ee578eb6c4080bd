#pragma once

#include "engine/camera/Camera.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ManualClock.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/arena/Spawner.hpp"
#include "game/arena/TileInfo.hpp"
#include "game/foundation/SaveGame.hpp"
#include "scenes/arena/ArenaBuilder.hpp"
#include "scenes/menu/MenuBuilder.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace arenatest {

using game::TapTiles::TileInfo;

// The arena as the game builds it, headless, with a fixed 1/60 s step and a fixed seed, over an
// asset folder of its own that holds copies of the shipped question files (a test may replace
// one before the scene is built), and a wall clock that stands at 10:00 on 1 May 2024 (+02:00)
// until a test moves it. The build list is a stand-in start screen (0), the game's menu (1) and
// the arena (2), so the arena is last as in the game. Presses go in as a player's would: screen
// points pushed into the input queue.
class ArenaSceneFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;
    static constexpr int arenaIndex = 2;

    ArenaSceneFixture() {
        std::filesystem::create_directories(assets.path() / "arena");
        for (const char* file : {"revive-questions.json", "quiz-questions.json"})
            std::filesystem::copy_file(std::filesystem::path(LP_ASSET_DIR) / "arena" / file,
                                       assets.path() / "arena" / file);
        engine.log().addSink(capture);
        engine.sceneList().add("Start", [](engine::Engine& e) { e.createObject("StartStandIn"); });
        engine.sceneList().add("Menu", [](engine::Engine& e) { scenes::buildMenu(e); });
        engine.sceneList().add("Arena", [this](engine::Engine& e) { run = scenes::ArenaBuilder(e).build(); });
    }

    void writeAsset(const std::string& name, const std::string& text) {
        std::ofstream(assets.path() / "arena" / name, std::ios::trunc) << text;
    }

    // Loads the arena and waits until its cover has faded and the camera has settled.
    void openArena() {
        engine.loadScene(arenaIndex);
        seconds(1);
    }
    // Opens the menu and waits until its cover has faded and the main panel has grown in.
    void openMenu() {
        engine.loadScene(1);
        seconds(1);
    }
    bool arenaShown() const { return engine.activeSceneIndex() == arenaIndex; }

    void frames(int n) { engine.runFrames(n, dt); }
    void seconds(float s) { frames(static_cast<int>(s / dt + 0.5f)); }

    game::TapTiles::GameManager& manager() { return *run.manager; }
    game::TapTiles::LevelProgression& progression() { return *run.progression; }

    // The tiles of every live row, bottom to top, each left to right.
    std::vector<std::vector<TileInfo*>> rows() const {
        std::map<int, std::vector<TileInfo*>> byHeight;
        for (TileInfo* tile : engine.findObjectsOfType<TileInfo>())
            byHeight[static_cast<int>(std::lround(tile->transform().position().y * 100))].push_back(tile);
        std::vector<std::vector<TileInfo*>> all;
        for (auto& [height, tiles] : byHeight) {
            std::sort(tiles.begin(), tiles.end(),
                      [](TileInfo* a, TileInfo* b) { return a->TileNumber < b->TileNumber; });
            all.push_back(tiles);
        }
        return all;
    }
    TileInfo& dark(const std::vector<TileInfo*>& row) const {
        return **std::find_if(row.begin(), row.end(), [](TileInfo* t) { return t->isDark(); });
    }
    TileInfo& light(const std::vector<TileInfo*>& row) const {
        return **std::find_if(row.begin(), row.end(), [](TileInfo* t) { return !t->isDark(); });
    }
    // The first row that no one has tapped, from the bottom.
    std::vector<TileInfo*> untappedRow() const {
        for (const auto& row : rows())
            if (!row.front()->rowClicked() && row.front()->transform().position().y > cameraHeight() - 4)
                return row;
        throw std::runtime_error("no untapped row");
    }

    float cameraHeight() const { return run.camera->transform().position().y; }
    engine::Vector2 screenOf(engine::Vector2 world) const {
        return run.camera->worldToScreenPoint({world.x, world.y, 0}).xy();
    }

    // A press and release at a world point in the next frame.
    void tapWorld(engine::Vector2 world) {
        engine::Input::of(engine).queue().tap(1, screenOf(world));
        frames(1);
    }
    void tap(TileInfo& tile) { tapWorld(tile.transform().position().xy()); }

    // A tap in the middle of the named control; false when something else would take it.
    bool press(const std::string& name) {
        engine::GameObject* target = engine.find(name);
        if (!target)
            return false;
        engine::UiSystem::of(engine).layout(); // as the last frame was drawn
        const engine::Vector2 centre = engine::RectTransform::of(*target).screenRect().center();
        const engine::Selectable* control = engine::UiSystem::of(engine).controlAt(centre);
        const bool reaches = control && &control->gameObject() == target; // the press may remove both
        engine::Input::of(engine).queue().tap(1, centre);
        frames(1);
        return reaches;
    }
    bool shown(const std::string& name) const { return engine.find(name) != nullptr; }
    bool logged(const std::string& line) const { return capture->contains(line); }

    const std::vector<engine::AnalyticsEvent>& events() {
        return engine::PlatformServices::of(engine).recordedAnalytics().events();
    }
    std::vector<engine::AnalyticsEvent> eventsNamed(const std::string& name) {
        std::vector<engine::AnalyticsEvent> found;
        for (const auto& event : events())
            if (event.name == name)
                found.push_back(event);
        return found;
    }

    test::TempDir dataDir, assets;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::fromParts(2024, 5, 1, 10, 0, 0, 0, 120));
    engine::Engine engine{engine::EngineSettings{dataDir.path() / "save", 42, nullptr, clock, assets.path()}};
    game::SaveGame save{dataDir.path() / "save", engine.log()};
    scenes::ArenaRun run;
};

} // namespace arenatest
