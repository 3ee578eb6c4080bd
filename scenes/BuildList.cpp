/*
 * Fills the engine's scene list, where a scene's place in the order of add() calls is its build
 * index; the calls must therefore stay in step with BuildList and SceneIndices. Registering only
 * stores builders, and a scene's content is made when it loads. playLevel appends one more scene
 * for a custom day and goes straight to it.
 */
#include "scenes/BuildList.hpp"

#include "engine/core/Engine.hpp"
#include "scenes/arena/ArenaBuilder.hpp"
#include "scenes/level/LevelError.hpp"
#include "scenes/level/LevelLoader.hpp"
#include "scenes/menu/MenuBuilder.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/menu/StartScreenBuilder.hpp"
#include "scenes/patrol/PatrolDayBuilder.hpp"
#include "scenes/placeholder/PlaceholderSceneBuilder.hpp"

#include <filesystem>
#include <fmt/core.h>
#include <memory>

namespace scenes {

namespace {

std::filesystem::path levelFolder(const engine::Engine& engine) {
    return engine.assetPath() / "levels";
}

// A shipped day is read when its scene loads, so an edited file takes effect on the next visit.
// A file that no longer loads is reported and the player lands on a friendly placeholder.
void buildShippedDay(engine::Engine& engine, int day, int buildIndex) {
    // Only LevelError leads to the placeholder; an exception of another type passes through to the
    // caller.
    try {
        buildPatrolDay(engine, LevelLoader::loadFile(levelFolder(engine) / LevelLoader::dayFileName(day)),
                       buildIndex);
    } catch (const LevelError& e) {
        engine.log().error("Day {} cannot be played: {}", day, e.what());
        buildPlaceholderScene(engine, fmt::format("Day {}", day),
                              "This day's map could not be read. Try another day.");
    }
}

} // namespace

void registerBuildList(engine::Engine& engine) {
    auto& list = engine.sceneList();
    list.add("Start", buildStartScreen);
    list.add("Menu", [](engine::Engine& e) { buildMenu(e); });
    list.add("Tutorial", [](engine::Engine& e) {
        buildPlaceholderScene(e, "How to play",
                              "The guided first day is on its way. Until then, day 1 is a gentle start!");
    });
    for (int day = 1; day <= SceneIndices::dayCount; ++day) {
        // Must equal the slot that the add() below fills: three scenes come first, so day 1 takes
        // index 3 and day 12 takes 14.
        const int buildIndex = SceneIndices::firstDay + day - 1;
        list.add(fmt::format("Day{}", day),
                 [day, buildIndex](engine::Engine& e) { buildShippedDay(e, day, buildIndex); });
    }
    list.add("ResearchLab", [](engine::Engine& e) {
        buildPlaceholderScene(e, "Research lab", "The lab is being set up. Keep patrolling!");
    });
    list.add("Arena", buildArena);
}

void playLevel(engine::Engine& engine, LevelFile level) {
    // The builder outlives this call, so it shares ownership of the level; const keeps one load
    // from changing what a later load builds.
    auto shared = std::make_shared<const LevelFile>(std::move(level));
    // Taken before add(), the count is the new scene's index: 17 after the full build list, then
    // 18 for a second custom day.
    const int index = engine.sceneList().count();
    engine.sceneList().add("CustomDay",
                           [shared, index](engine::Engine& e) { buildPatrolDay(e, *shared, index); });
    engine.loadScene(index);
}

} // namespace scenes
