#pragma once

// A patrol day as the game runs it: a headless engine with a fixed step and seed, a fresh data
// directory, a build list with the three scenes before the first day left empty, and patrol days
// built by the day's builder when their scene loads.

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/DayManager.hpp"
#include "game/patrol/GameManager.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/level/TutorialLevelFixture.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/patrol/PatrolDayBuilder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace patrolscene {

using scenes::LevelFile;
using scenes::SceneIndices;

inline LevelFile shippedDay(int day) {
    return scenes::LevelLoader::loadFile(test::shippedLevelDir() / scenes::LevelLoader::dayFileName(day));
}

class PatrolSceneFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;

    PatrolSceneFixture() { engine.log().addSink(capture); }

    // The twelve shipped days at build indices 3 to 14, as the game lists them.
    void listShippedDays() {
        listScenesBeforeTheDays();
        for (int day = 1; day <= SceneIndices::dayCount; ++day)
            listDay(shippedDay(day));
    }
    // One day of our own at build index 3.
    void listOnly(LevelFile level) {
        listScenesBeforeTheDays();
        listDay(std::move(level));
    }

    // A player's own day, added after the build list as --level adds it; returns its build index.
    int listOwnDay(LevelFile level) {
        const int index = engine.sceneList().count();
        listDay(std::move(level));
        return index;
    }

    // Loads a scene and runs its first frame: the day is built and has started.
    void open(int buildIndex) {
        ASSERT_TRUE(engine.loadScene(buildIndex));
        frames(1);
        ASSERT_TRUE(day.referee) << "no patrol day was built at build index " << buildIndex;
    }
    void openDay(int number) { open(SceneIndices::firstDay + number - 1); }

    void frames(int n) { engine.runFrames(n, dt); }
    void seconds(float s) { frames(static_cast<int>(s / dt + 0.5f)); }

    // The first button of that name a player could press now.
    engine::Button* button(std::string_view name) const {
        for (engine::Button* b : engine.findObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == name && b->isInteractable())
                return b;
        return nullptr;
    }
    // The first button of that name, shown or not.
    engine::Button* control(std::string_view name) const {
        for (engine::Button* b : engine.findObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == name)
                return b;
        return nullptr;
    }
    bool exists(std::string_view name) const { return control(name) != nullptr; }
    void press(std::string_view name) {
        engine::Button* b = button(name);
        ASSERT_NE(b, nullptr) << "no usable button " << name;
        b->click();
    }

    bool decided() const { return day.referee && day.referee->decided(); }
    bool won() const { return day.referee && day.referee->won; }

    game::SaveGame& save() { return save_; }
    std::filesystem::path saveDir() const { return dataDir.path() / "save"; }
    const std::vector<engine::AnalyticsEvent>& events() {
        return engine::PlatformServices::of(engine).recordedAnalytics().events();
    }
    const engine::AnalyticsEvent* event(const std::string& name) {
        for (const auto& e : events())
            if (e.name == name)
                return &e;
        return nullptr;
    }
    static std::vector<std::string> parameterNames(const engine::AnalyticsEvent& e) {
        std::vector<std::string> names;
        for (const auto& [name, value] : e.parameters)
            names.push_back(name);
        return names;
    }
    static engine::AnalyticsValue parameter(const engine::AnalyticsEvent& e, const std::string& name) {
        for (const auto& [n, value] : e.parameters)
            if (n == name)
                return value;
        ADD_FAILURE() << "no parameter " << name << " in " << e.name;
        return 0;
    }
    bool logged(std::string_view text) const { return capture->contains(text); }
    std::size_t loggedCount(std::string_view text) const { return capture->count(text); }
    // The first line of the log that starts with `prefix`.
    std::string loggedLine(std::string_view prefix) const {
        for (const auto& line : capture->lines())
            if (line.text.rfind(prefix, 0) == 0)
                return line.text;
        return {};
    }

    test::TempDir dataDir;
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
    engine::Engine engine{engine::EngineSettings{dataDir.path() / "save", 42, nullptr, nullptr, LP_ASSET_DIR}};
    scenes::PatrolDay day; // of the day scene loaded last

private:
    void listScenesBeforeTheDays() {
        for (const char* name : {"Start", "Menu", "Tutorial"})
            engine.sceneList().add(name, [this](engine::Engine&) { day = {}; });
    }
    void listDay(LevelFile level) {
        engine.sceneList().add("Day " + std::to_string(level.day), [this, level](engine::Engine& e) {
            day = scenes::buildPatrolDay(e, level, e.activeSceneIndex());
        });
    }

    game::SaveGame save_{dataDir.path() / "save", engine.log()};
};

} // namespace patrolscene
