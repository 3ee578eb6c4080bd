/*
 * Plays the clips of a controller's states on one object. While enabled, the animator is
 * registered with the AnimationSystem, whose calls to advance take at most one transition, move
 * the state's time, write the pose and then fire the events passed. Scripts steer it through named
 * parameters, which the transitions test, or jump straight to a state with play. Each way into a
 * state runs through enter, which raises generation_ so that a running event pass notices the
 * change and stops.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/core/Engine.hpp"

#include <cmath>
#include <exception>

namespace engine {

namespace {

// A frame long enough to pass a short looping clip hundreds of times fires only the last passes'
// events, so one stalled frame cannot flood the handlers.
constexpr long long maxLoopsPerStep = 64;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // With -1, state() returns null, so an animator left without a controller does nothing in
    // advance and writePose.
    current_ = -1;
    if (controller_)
        restart();
}

void Animator::restart() {
    // values_ runs parallel to the controller's parameters, and conditions index it directly, so
    // it is rebuilt in their order. A restart therefore also drops values and triggers set
    // earlier.
    values_.clear();
    for (const AnimatorParameter& parameter : controller_->parameters())
        values_.push_back(parameter.defaultValue);
    enter(controller_->entryState(), 0);
}

const AnimatorState* Animator::state() const {
    if (!controller_ || current_ < 0)
        return nullptr;
    return &controller_->states()[static_cast<std::size_t>(current_)];
}

void Animator::warnOnce(const std::string& key, const std::string& message) const {
    // insert reports false for a key seen before, so a problem met again in each frame is logged
    // once. A missing parameter and one of the wrong type share the parameter's name as key.
    if (warned_.insert(key).second)
        log().warning(message);
}

// Gives -1 for a missing controller, an unknown name or a wrong type; setters then do nothing and
// getters answer false or 0.
int Animator::parameterFor(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) {
        warnOnce("", fmt::format("Animator on \"{}\" has no controller", gameObject().name()));
        return -1;
    }
    const int index = controller_->parameterIndex(name);
    if (index < 0) {
        warnOnce(std::string(name), fmt::format("Parameter \"{}\" does not exist on the animator of \"{}\"",
                                                name, gameObject().name()));
        return -1;
    }
    if (controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
        warnOnce(std::string(name),
                 fmt::format("Parameter \"{}\" on the animator of \"{}\" is of another type", name,
                             gameObject().name()));
        return -1;
    }
    return index;
}

void Animator::setTrigger(std::string_view name) {
    // Parameters of all types are stored as floats. A trigger stays at 1 until a transition that
    // tests it is taken, or until it is reset.
    if (int i = parameterFor(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (int i = parameterFor(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::getTrigger(std::string_view name) const {
    const int i = parameterFor(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameterFor(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    const int i = parameterFor(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (int i = parameterFor(name, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

float Animator::getFloat(std::string_view name) const {
    const int i = parameterFor(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

void Animator::play(std::string_view name, float normalizedTime) {
    const int index = controller_ ? controller_->stateIndex(name) : -1;
    if (index < 0) {
        log().warning("Animator on \"{}\" has no state \"{}\"", gameObject().name(), name);
        return;
    }
    // The pose is not written here but at the next advance or enable.
    enter(index, normalizedTime);
}

std::string_view Animator::currentStateName() const {
    const AnimatorState* s = state();
    return s ? std::string_view(s->name) : std::string_view{};
}

float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    // A state without a clip, or with a zero-length one, counts as played out, so an exit time up
    // to 1 is met at once.
    if (!s || !s->clip || s->clip->duration() <= 0)
        return s ? 1.0f : 0.0f;
    // Not capped at 1: 3 s into a 2 s clip gives 1.5, for clamped and looping clips alike.
    return static_cast<float>(time_ / s->clip->duration());
}

void Animator::addEventHandler(std::string function, std::function<void()> handler) {
    addEventHandler(std::move(function),
                    [handler = std::move(handler)](const AnimationEvent&) { handler(); });
}

void Animator::addEventHandler(std::string function, std::function<void(const AnimationEvent&)> handler) {
    handlers_[std::move(function)].push_back(std::move(handler));
}

void Animator::enter(int index, float normalizedTime) {
    current_ = index;
    const AnimatorState& s = *state();
    const float duration = s.clip ? s.clip->duration() : 0.0f;
    // Entering a 2 s clip at 0.5 starts it at 1 s; a negative start counts as 0.
    time_ = static_cast<double>(normalizedTime < 0 ? 0 : normalizedTime) * duration;
    // Lets the next step fire events lying exactly on the start time, which its window would
    // otherwise leave out.
    entered_ = true;
    settled_ = false;
    ++generation_;
}

bool Animator::holds(const AnimatorTransition& transition) const {
    // The conditions below must all be met too; a transition with neither exit time nor conditions
    // holds at once.
    if (transition.hasExitTime() && normalizedTime() < transition.exitTime())
        return false;
    for (const AnimatorCondition& c : transition.conditions()) {
        const float v = values_[static_cast<std::size_t>(c.parameterIndex)];
        bool met = false;
        switch (c.mode) {
        case AnimatorConditionMode::Set:
            met = v != 0;
            break;
        case AnimatorConditionMode::NotSet:
            met = v == 0;
            break;
        case AnimatorConditionMode::Greater:
            // Both comparisons are strict: a value equal to the threshold meets neither Greater
            // nor Less.
            met = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            met = v < c.threshold;
            break;
        }
        if (!met)
            return false;
    }
    return true;
}

const AnimatorTransition* Animator::pickTransition() const {
    const auto& transitions = controller_->transitions();
    // Transitions from any state go first, then those of the current state, each in the
    // controller's order. Unless allowsSelf is set, the current state is no target here, or a
    // condition that stays true would restart it in each step.
    for (const AnimatorTransition& t : transitions)
        if (t.fromAnyState() && (t.toIndex() != current_ || t.allowsSelf()) && holds(t))
            return &t;
    for (const AnimatorTransition& t : transitions)
        if (!t.fromAnyState() && t.fromIndex() == current_ && holds(t))
            return &t;
    return nullptr;
}

void Animator::advance(float dt) {
    if (!state())
        return;
    if (const AnimatorTransition* t = pickTransition()) {
        // Uses up just the triggers this transition tested, so one setTrigger does not drive a
        // second transition; other triggers stay pending.
        for (const AnimatorCondition& c : t->conditions())
            if (c.expectedType == AnimatorParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameterIndex)] = 0;
        enter(t->toIndex(), 0);
    }
    // Read after the transition, so the event window starts at the new state's start. A dt of 0.1
    // at speed 2 and state speed 0.5 moves the time by 0.1.
    const double from = time_;
    time_ += static_cast<double>(dt) * speed_ * state()->speed;
    writePose();
    // Cleared before the handlers run: one that calls play sets entered_ again, and that must last
    // until the next step. Events come last, so handlers see this step's pose.
    const bool includeStart = entered_;
    entered_ = false;
    fireEvents(from, time_, includeStart, generation_);
}

// A clamped clip keeps its final pose without rewriting it every frame, so scripts and tweens may
// move the object once the clip has played out.
void Animator::writePose() {
    const AnimatorState* s = state();
    if (settled_ || !s)
        return;
    if (!s->clip) {
        settled_ = true;
        return;
    }
    const AnimationClip& clip = *s->clip;
    if (!clip.sample(gameObject(), clip.clipTime(time_)))
        warnOnce("path:" + clip.name(),
                 fmt::format("Animation clip \"{}\" names a child that \"{}\" does not have", clip.name(),
                             gameObject().name()));
    // Safe to stop now, because clipTime held the sample above at the clip's end.
    settled_ = !clip.looping() && time_ >= clip.duration();
}

void Animator::fireEvents(double from, double to, bool includeStart, unsigned generation) {
    const AnimatorState* s = state();
    if (!s || !s->clip || s->clip->events().empty())
        return;
    const AnimationClip& clip = *s->clip;
    // The window leaves out its start and includes its end, so an event on a step boundary fires
    // once: at 0.2 it belongs to the step 0.1 to 0.2, not to 0.2 to 0.3.
    auto due = [&](double at) { return (at > from || (includeStart && at == from)) && at <= to; };
    if (!clip.looping()) {
        for (const AnimationEvent& e : clip.events())
            if (due(e.time) && !fire(e, generation))
                return;
        return;
    }
    const double length = clip.duration();
    const auto last = static_cast<long long>(std::floor(to / length));
    // With a 1 s clip, a step from 0.9 to 2.2 covers loops 0 to 2, and an event at 0.5 is due
    // once, at 1.5. A step from 0 to 1000.5 begins at loop 936, and events before that are
    // dropped.
    auto loop = std::max(static_cast<long long>(std::floor(from / length)), last - maxLoopsPerStep);
    for (; loop <= last; ++loop)
        for (const AnimationEvent& e : clip.events())
            if (due(static_cast<double>(loop) * length + e.time) && !fire(e, generation))
                return;
}

// Runs the handlers of one event. False when the animator should fire nothing more this step:
// a handler destroyed or deactivated it, or moved it to another state.
bool Animator::fire(const AnimationEvent& event, unsigned generation) {
    auto it = handlers_.find(event.function);
    if (it == handlers_.end()) {
        warnOnce("event:" + event.function, fmt::format("Animation event \"{}\" on \"{}\" has no receiver",
                                                        event.function, gameObject().name()));
        return true;
    }
    // Runs over a copy, since a handler may add another for the same function and so reallocate
    // the list.
    for (const auto& handler : std::vector(it->second)) {
        // A throwing handler is logged and does not keep the following ones from running.
        try {
            handler(event);
        } catch (const std::exception& e) {
            log().error("Exception in animation event \"{}\" on \"{}\": {}", event.function,
                        gameObject().name(), e.what());
        } catch (...) {
            log().error("Exception in animation event \"{}\" on \"{}\"", event.function, gameObject().name());
        }
        // Re-entering the same state also changes generation_, so a handler that restarts its own
        // clip ends this pass as well.
        if (!isActiveAndEnabled() || generation != generation_)
            return false;
    }
    return true;
}

void Animator::onEnable() {
    // Runs before writePose below, so a re-enabled object shows its entry state and not the pose
    // it was disabled in. With keepStateOnDisable_, state, time and parameters carry on instead.
    if (restartOnEnable_ && !keepStateOnDisable_ && controller_)
        restart();
    restartOnEnable_ = false;
    AnimationSystem::of(engine()).add(*this);
    // The pose of the current time at once, so the first frame drawn is already right.
    writePose();
}

void Animator::onDisable() {
    restartOnEnable_ = true;
    AnimationSystem::of(engine()).remove(*this);
}

} // namespace engine
