#pragma once

#include "engine/animation/AnimationEvent.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/Component.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode {
    Normal,       // game time: stands still while the time scale is 0
    UnscaledTime, // real time: for menus and overlays that move while the game is frozen
};

// Plays an AnimatorController on its object: holds the parameter values scripts set by name, the
// current state and its time, and the handlers that the clips' events call. The AnimationSystem
// advances it at the engine's animate step; each step takes at most one transition, advances the
// state's clip, writes the pose and then fires the events that playback passed.
//
// Parameters set by name that the controller lacks are ignored with one warning per name. When the
// object is deactivated and activated again, the animator starts over from its entry state with
// its parameters at their defaults, unless setKeepStateOnDisable(true).
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Replaces the controller; parameters go to their defaults and the entry state begins.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A trigger stays set until a transition that tests it is taken, or until reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Jumps straight to a state, at a fraction of its clip (no transition is tested).
    void play(std::string_view state, float normalizedTime = 0);
    std::string_view currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    // The time of the current state over its clip's length: 1 at the end of the first play,
    // beyond 1 once a looping clip has gone round or a clamped one has been held. A state
    // without a clip counts as played through.
    float normalizedTime() const;

    // Handlers for clip events; several may share one function name and run in the order added.
    void addEventHandler(std::string function, std::function<void()> handler);
    void addEventHandler(std::string function, std::function<void(const AnimationEvent&)> handler);

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // One step of `dt` seconds (already in this animator's own time). Called by AnimationSystem.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    const AnimatorState* state() const;
    int parameterFor(std::string_view name, AnimatorParameterType type) const;
    void restart();
    void enter(int state, float normalizedTime);
    const AnimatorTransition* pickTransition() const;
    bool holds(const AnimatorTransition& transition) const;
    void writePose();
    void fireEvents(double from, double to, bool includeStart, unsigned generation);
    bool fire(const AnimationEvent& event, unsigned generation);
    void warnOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_; // one per controller parameter
    int current_ = -1;
    double time_ = 0;         // seconds into the current state, times the state's speed
    bool entered_ = false;    // no step has run in the current state yet
    bool settled_ = false;    // a clamped clip has written its final pose
    unsigned generation_ = 0; // counts state entries, so events can tell the state changed under them
    bool restartOnEnable_ = false;

    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    std::map<std::string, std::vector<std::function<void(const AnimationEvent&)>>, std::less<>> handlers_;
    mutable std::set<std::string, std::less<>> warned_;
};

} // namespace engine
