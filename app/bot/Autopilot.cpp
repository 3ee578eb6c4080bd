#include "app/bot/Autopilot.hpp"

#include "app/bot/PatrolPlan.hpp"
#include "app/bot/PatrolScreen.hpp"
#include "app/bot/PatrolSituation.hpp"
#include "app/bot/Touchscreen.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {

namespace {

using Cell = RoadPlanner::Cell;

constexpr const char* startButton = "StartButton";
constexpr const char* checkpointButton = "CheckpointButton";
constexpr const char* sanitizerButton = "SanitizerButton";
constexpr const char* nextDayButton = "NextDayButton";
constexpr const char* retryButton = "RetryButton";
constexpr const char* resumeButton = "ResumeButton";

// The unscaled clock adds one float step a frame; this much slack keeps decisions on their frame.
constexpr double clockSlack = 1e-6;
// What a catch by the car is taken to cost until one has been seen.
constexpr int assumedCatchCost = 25;
// After a look at the town through the placer found no guard's tile to tap, the next waits this long.
constexpr double lookAgainSeconds = 3.0;
// Faster than any car: a jump like this is a snap back onto the roads, not driving.
constexpr float implausibleCarSpeed = 40.0f;

engine::Vector2 unitStep(int side) {
    const Cell next = RoadPlanner::neighbour({0, 0}, side);
    return {static_cast<float>(next.x), static_cast<float>(next.y)};
}

// A number shown on a button (checkpoints, bottles); a button that shows none is taken at its word.
bool leftOn(const PatrolScreen& screen, const Touchscreen& touch, const char* button) {
    const auto left = screen.numberOn(button);
    return (!left || *left > 0) && touch.pressable(button);
}

} // namespace

Autopilot& Autopilot::install(engine::Engine& engine, Settings settings) {
    if (engine.system<Autopilot>())
        throw std::logic_error("the engine already has an autopilot");
    if (engine.system<engine::Input>() || engine.system<engine::UiSystem>())
        throw std::logic_error("install the autopilot before Input and the UI, or its touches wait a frame");
    return engine.addSystem<Autopilot>(settings);
}

void Autopilot::beginFrame(engine::Engine& engine) {
    ++framesPlayed_;
    const double now = engine.time().unscaledTime;
    if (now + clockSlack < nextDecisionAt_)
        return;
    nextDecisionAt_ = now + settings_.decisionSeconds;
    decide(engine, now);
}

void Autopilot::sceneUnloading(engine::Engine&) {
    day_ = Day{};
}

void Autopilot::decide(engine::Engine& engine, double now) {
    if (!day_.screen) {
        day_.screen = std::make_unique<PatrolScreen>(engine);
        day_.touch = std::make_unique<Touchscreen>(engine);
    }
    if (answerPanels(*day_.screen, *day_.touch, now))
        return;
    play(engine, *day_.screen, *day_.touch, now);
}

// A panel holds the player's attention until it goes, the pause panel first since it covers the
// others.
bool Autopilot::answerPanels(const PatrolScreen& screen, Touchscreen& touch, double now) {
    if (answer(touch, resumeButton, now))
        return true;
    const PatrolScreen::Panel end = screen.endPanel();
    if (end == PatrolScreen::Panel::none)
        return answer(touch, startButton, now);
    const bool won = end == PatrolScreen::Panel::dayComplete;
    if (!day_.outcomeCounted) {
        day_.outcomeCounted = true;
        ++(won ? daysWon_ : daysLost_);
    }
    answer(touch, won ? nextDayButton : retryButton, now);
    return true;
}

bool Autopilot::answer(Touchscreen& touch, const std::string& button, double now) {
    if (!touch.pressable(button)) {
        day_.panelSince.erase(button);
        return false;
    }
    auto [since, fresh] = day_.panelSince.try_emplace(button, now);
    if (now - since->second + clockSlack >= settings_.reactionSeconds && press(touch, button.c_str(), now))
        since->second = now + settings_.pressAgainSeconds - settings_.reactionSeconds;
    return true;
}

void Autopilot::play(engine::Engine& engine, const PatrolScreen& screen, Touchscreen& touch, double now) {
    const auto car = screen.car();
    if (!car || !screen.timeRuns())
        return;
    if (day_.roads.empty())
        day_.roads = RoadPlanner(screen.roadTiles());
    if (day_.roads.empty())
        return;
    const PatrolSituation situation = look(engine, screen, touch, *car, now);
    const PatrolPlan plan(day_.roads, situation, settings_.barrierReadySeconds);
    const std::vector<Cell> way = plan.way();
    // The stick is the other thumb's: it steers on while the touches press and tap.
    const bool steering = screen.hasJoystick();
    if (steering)
        steer(touch, way);
    if (useHands(plan, situation, touch, steering, now) || steering)
        return;
    tapAlong(touch, way, now);
}

PatrolSituation Autopilot::look(engine::Engine& engine, const PatrolScreen& screen, const Touchscreen& touch,
                                engine::Vector2 car, double now) {
    watchCar(car, now);
    day_.watch.look(engine, now);
    PatrolSituation situation;
    situation.car = car;
    situation.carSpeed = day_.carSpeed;
    situation.violators = day_.watch.sightings();
    situation.bombs = screen.bombs();
    situation.barriers = day_.barriersOrdered;
    for (engine::Vector2 tile : screen.barrierTiles())
        situation.barriers.push_back(day_.roads.cellAt(tile));
    situation.health = screen.health();
    learnCatchCost(situation.health, situation.violators.size());
    situation.shielded = screen.shieldUp();
    situation.catchCost = day_.catchCost.value_or(assumedCatchCost);
    situation.barriersLeft = leftOn(screen, touch, checkpointButton);
    situation.sanitizerLeft = leftOn(screen, touch, sanitizerButton);
    situation.tappable = [&touch](engine::Vector2 world) { return touch.canTapWorld(world); };
    return situation;
}

void Autopilot::watchCar(engine::Vector2 car, double now) {
    if (day_.lastCar && now > day_.lastCarAt) {
        const engine::Vector2 moved = car - *day_.lastCar;
        const auto speed =
            static_cast<float>((std::abs(moved.x) + std::abs(moved.y)) / (now - day_.lastCarAt));
        if (speed < implausibleCarSpeed)
            day_.carSpeed = std::max(day_.carSpeed, speed);
    }
    day_.lastCar = car;
    day_.lastCarAt = now;
}

// A violator gone while the health bar dropped is a catch the car paid for.
void Autopilot::learnCatchCost(std::optional<int> health, std::size_t violators) {
    if (health && day_.lastHealth && violators < day_.lastViolatorCount && *health < *day_.lastHealth)
        day_.catchCost = std::max(day_.catchCost.value_or(0), *day_.lastHealth - *health);
    day_.lastHealth = health;
    day_.lastViolatorCount = violators;
}

// Barriers go up through the placer: the checkpoint button opens it, a tap on a straight road
// orders one. Driving by taps, the placer is closed again at once, or the next drive tap would be
// taken for a barrier too. Steering with the stick, it is left open while checkpoints remain: its
// view of the whole town has every road ready for the next barrier's single tap. Sanitizer comes
// between, when wanted.
bool Autopilot::useHands(const PatrolPlan& plan, const PatrolSituation& situation, Touchscreen& touch,
                         bool steering, double now) {
    if (day_.placerOpen) {
        if (const auto tile = plan.nextBarrier()) {
            if (tap(touch, day_.roads.position(*tile), now))
                day_.barriersOrdered.push_back(*tile);
            return true;
        }
        if (!steering || !situation.barriersLeft) {
            if (press(touch, checkpointButton, now))
                day_.placerOpen = false;
            return true;
        }
    }
    if (plan.wantsSanitizer()) {
        press(touch, sanitizerButton, now);
        return true;
    }
    if (day_.placerOpen)
        return false;
    // The open placer shows the whole town: a dead end off the screen may be shut off from there.
    const bool barrierInView = plan.nextBarrier().has_value();
    const bool look = plan.guardOutOfView() && now - day_.lookedAt >= lookAgainSeconds;
    if (steering ? situation.barriersLeft : (barrierInView || look)) {
        day_.placerOpen = press(touch, checkpointButton, now);
        if (day_.placerOpen && !barrierInView)
            day_.lookedAt = now;
        return true;
    }
    return false;
}

// Holds the stick toward the next tile of the way; the car's controller drives it along the roads.
void Autopilot::steer(Touchscreen& touch, const std::vector<Cell>& way) {
    engine::Vector2 stick;
    if (way.size() >= 2)
        stick = unitStep(RoadPlanner::sideTowards(way[0], way[1]));
    if (stick != day_.stick)
        touch.stick(stick);
    day_.stick = stick;
}

// Taps a tile a few steps along the way, the farthest the camera shows clear of the HUD; the
// car's controller drives it there along the roads.
void Autopilot::tapAlong(Touchscreen& touch, const std::vector<Cell>& way, double now) {
    if (way.empty())
        return;
    std::size_t aim =
        std::min(way.size() - 1, static_cast<std::size_t>(std::max(settings_.driveLookahead, 0)));
    while (aim > 0 && !touch.canTapWorld(day_.roads.position(way[aim])))
        --aim;
    const Cell tile = way[aim];
    if (day_.lastDriveTile == tile && now - day_.lastDriveTapAt < settings_.retapSeconds)
        return;
    if (tap(touch, day_.roads.position(tile), now)) {
        day_.lastDriveTile = tile;
        day_.lastDriveTapAt = now;
    }
}

bool Autopilot::press(Touchscreen& touch, const char* button, double now) {
    if (now - lastTouchAt_ + clockSlack < settings_.minTouchSeconds || !touch.press(button))
        return false;
    lastTouchAt_ = now;
    // A press also lands on whatever road lies under the button, so the next drive tap is due.
    day_.lastDriveTile.reset();
    return true;
}

bool Autopilot::tap(Touchscreen& touch, engine::Vector2 world, double now) {
    if (now - lastTouchAt_ + clockSlack < settings_.minTouchSeconds || !touch.tapWorld(world))
        return false;
    lastTouchAt_ = now;
    return true;
}

} // namespace app
