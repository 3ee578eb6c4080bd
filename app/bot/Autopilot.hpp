#pragma once

#include "app/bot/PatrolScreen.hpp"
#include "app/bot/RoadPlanner.hpp"
#include "app/bot/Touchscreen.hpp"
#include "app/bot/ViolatorWatch.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/math/Vector2.hpp"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
} // namespace engine

namespace app {

class PatrolPlan;
struct PatrolSituation;

// Plays patrol days as a fair player would: for demos, soak runs and benchmarks (`--bot`).
//
// It sees what is on the screen (PatrolScreen), judges it (PatrolPlan, on the roads it plans on
// itself: RoadPlanner, PatrolTactics) and acts through the input queue as a person's thumbs would
// (Touchscreen): it presses StartButton, steers with the stick (or, on a day without one, taps
// the road tile to drive to), shuts dead ends off and puts barriers on straight roads ahead of
// violators through CheckpointButton and a tap on the tile, presses SanitizerButton when hurt,
// and on the day's end presses NextDayButton after a win (none after the last day: the run ends
// there) or RetryButton after a loss, and ResumeButton should the day be paused.
//
// Pace: a look at the screen every `decisionSeconds`, with at most one touch (the stick, the
// other thumb, moves besides), never two touches within `minTouchSeconds`, and a panel read for
// `reactionSeconds` before its button is pressed; all in unscaled seconds, since a day opens with
// game time frozen until its start control is pressed. It draws no random numbers, so a run is
// as repeatable as the game under the engine's seed.
//
// Order: it must take its turn before Input and the UiSystem drain the queue, or its touches
// would wait a frame. install() adds it to an engine that has neither yet; they are added behind
// it on first use (by the automation's ScriptPlayer::install when a script plays too, by the
// first scene, or by the autopilot's own first touch).
class Autopilot : public engine::EngineSystem {
public:
    static constexpr engine::FrameSlot frameSlot = engine::FrameSlot::Autoplay;
    struct Settings {
        double decisionSeconds = 0.2;
        double minTouchSeconds = 0.15;
        double reactionSeconds = 0.6;
        double pressAgainSeconds = 2.0; // a panel still up after its button was pressed
        double retapSeconds = 1.0;      // a drive tap is repeated this often while the plan stays
        int driveLookahead = 3;         // tiles along the way that a drive tap aims for
        // From choosing a barrier's tile to the barrier standing: the tap, perhaps after opening
        // the placer, then the two seconds it takes to go up.
        float barrierReadySeconds = 2.4f;
    };

    // Adds an autopilot to an engine that has no Input or UiSystem yet (right after making it).
    // Throws std::logic_error when either is already there, or when it has an autopilot already.
    static Autopilot& install(engine::Engine& engine, Settings settings);
    static Autopilot& install(engine::Engine& engine) { return install(engine, Settings{}); }

    explicit Autopilot(Settings settings) : settings_(settings) {}
    Autopilot() : Autopilot(Settings{}) {}

    void beginFrame(engine::Engine& engine) override;
    void sceneUnloading(engine::Engine& engine) override;

    // Days that ended on the day-complete panel, and on the loss panel.
    int daysWon() const { return daysWon_; }
    int daysLost() const { return daysLost_; }
    // Frames the autopilot has taken its turn in.
    long long framesPlayed() const { return framesPlayed_; }
    const Settings& settings() const { return settings_; }

private:
    using Cell = RoadPlanner::Cell;
    static constexpr double never = -std::numeric_limits<double>::infinity();

    // What it remembers of the day on the screen; forgotten when the scene goes.
    struct Day {
        std::unique_ptr<PatrolScreen> screen;
        std::unique_ptr<Touchscreen> touch;
        std::map<std::string, double, std::less<>> panelSince; // when each panel's button came up
        bool outcomeCounted = false;
        RoadPlanner roads;
        ViolatorWatch watch;
        std::optional<engine::Vector2> lastCar;
        double lastCarAt = 0;
        float carSpeed = 0; // the fastest it has seen the car go
        std::optional<int> lastHealth;
        std::size_t lastViolatorCount = 0;
        std::optional<int> catchCost; // what a catch by the car was seen to cost
        bool placerOpen = false;
        double lookedAt = never;           // when the placer was last opened for its view alone
        std::vector<Cell> barriersOrdered; // tiles tapped while the placer was open
        std::optional<Cell> lastDriveTile;
        double lastDriveTapAt = never;
        engine::Vector2 stick;
    };

    void decide(engine::Engine& engine, double now);
    bool answerPanels(const PatrolScreen& screen, Touchscreen& touch, double now);
    bool answer(Touchscreen& touch, const std::string& button, double now);
    void play(engine::Engine& engine, const PatrolScreen& screen, Touchscreen& touch, double now);
    PatrolSituation look(engine::Engine& engine, const PatrolScreen& screen, const Touchscreen& touch,
                         engine::Vector2 car, double now);
    void watchCar(engine::Vector2 car, double now);
    void learnCatchCost(std::optional<int> health, std::size_t violators);

    // The one touch of this decision, when the placer or the sanitizer needs it.
    bool useHands(const PatrolPlan& plan, const PatrolSituation& situation, Touchscreen& touch, bool steering,
                  double now);
    void steer(Touchscreen& touch, const std::vector<Cell>& way);
    void tapAlong(Touchscreen& touch, const std::vector<Cell>& way, double now);
    bool press(Touchscreen& touch, const char* button, double now);
    bool tap(Touchscreen& touch, engine::Vector2 world, double now);

    Settings settings_;
    Day day_;
    double nextDecisionAt_ = 0;
    double lastTouchAt_ = never;
    int daysWon_ = 0;
    int daysLost_ = 0;
    long long framesPlayed_ = 0;
};

} // namespace app
