/*
 * Runs one day in an engine of its own, stepped by a fixed frame length as fast as the loop can
 * go. The setup order matters: settings, then the player, then the scene, then a short warm-up
 * before the day's objects are looked up. After that the loop steps until the referee has decided
 * or the frame budget is spent, and the result is read off the referee, the timer and the loss
 * panel.
 */
#include "app/bot/DayTrial.hpp"

#include "app/bot/Autopilot.hpp"
#include "app/bot/Touchscreen.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ManualClock.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/common/SceneIndices.hpp"

#include <algorithm>
#include <memory>

namespace app {

namespace {

constexpr float frameSeconds = 1.0f / 60;
// Beyond the countdown: the Start press, the slow motion of a last catch, a frame or two.
constexpr float spareSeconds = 15;

} // namespace

DayTrial::Outcome DayTrial::run() const {
    engine::EngineSettings settings;
    settings.persistentDataPath = dataDir / "save";
    settings.seed = seed;
    settings.assetPath = assets;
    settings.clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(settings);
    // Has to come before any scene loads: install() throws once the engine has Input or a
    // UiSystem, and the first scene may add them.
    if (player == Player::autopilot)
        Autopilot::install(engine);
    scenes::registerBuildList(engine);
    // Days count from 1, so day 1 is firstDay itself and day 3 is firstDay + 2.
    engine.loadScene(scenes::SceneIndices::firstDay + day - 1);

    Outcome outcome;
    std::unique_ptr<Touchscreen> thumb; // the idle player's, for the one press
    bool started = false;
    const game::GameManager* referee = nullptr;
    const game::Timer* timer = nullptr;
    for (int frame = 0; frame < 10; ++frame)
        engine.step(frameSeconds);
    referee = engine.findObjectOfType<game::GameManager>();
    timer = engine.findObjectOfType<game::Timer>();
    // The default outcome goes back: undecided, with a countdown of 0, for which share() gives 0.
    if (!referee || !timer)
        return outcome;
    outcome.countdownSeconds = timer->StartTime;
    if (player == Player::idle)
        thumb = std::make_unique<Touchscreen>(engine);

    // A 60 second countdown gives (60 + 15) * 60, about 4500 frames, at most.
    const int frames = static_cast<int>((outcome.countdownSeconds + spareSeconds) / frameSeconds);
    for (int frame = 0; frame < frames && !referee->decided(); ++frame) {
        // Tried again before each step until press() reports success, then never again.
        if (thumb && !started)
            started = thumb->press("StartButton");
        engine.step(frameSeconds);
    }
    outcome.decided = referee->decided();
    outcome.won = referee->won;
    // The clamp keeps a timer that ran slightly below zero from counting as more than the whole
    // countdown.
    outcome.secondsUsed = outcome.countdownSeconds - std::max(timer->CurrentTime, 0.0f);
    if (referee->lost && referee->GameOverPanel)
        if (const auto* panel = referee->GameOverPanel->getComponent<game::GameOver>())
            if (panel->GameOverReason)
                outcome.lossReason = panel->GameOverReason->text();
    return outcome;
}

} // namespace app
