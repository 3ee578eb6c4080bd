/*
 * Gives a component its view of the engine, which it reaches through the game object that owns it,
 * so these calls need object_ to be set. Enabling and disabling updates the per-frame walks first
 * and then runs the hooks. Timed calls are small coroutines handed to startRoutine, which ties
 * them to the component's lifetime and refuses an inactive object.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

// The action is taken by value so that the coroutine frame owns it; a reference could dangle by
// the time the wait ends.
Routine delayedCall(std::function<void()> action, float delay) {
    co_await WaitForSeconds{delay};
    action();
}

Routine repeatingCall(std::function<void()> action, float delay, float interval) {
    co_await WaitForSeconds{delay};
    for (;;) {
        action();
        co_await WaitForSeconds{interval};
    }
}

} // namespace

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter; on failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}
Log& Component::log() const {
    return engine().log();
}
Random& Component::random() const {
    return engine().random();
}
const Time& Component::time() const {
    return engine().time();
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_ || !alive())
        return;
    // Worked out without enabled_, so it serves both directions. A component that has not woken
    // gets no hook here: flushCreations or setHierarchyActive calls onEnable after its awake.
    const bool live = awoken_ && object_->activeInHierarchy();
    enabled_ = enabled;
    engine().refreshHooks(*this);
    if (!live)
        return;
    if (enabled)
        engine().enableCallbacks(*this);
    else
        engine().disableCallbacks(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!alive() || !object_->activeInHierarchy()) {
        log().error("Routine not started: \"{}\" is inactive", object_->name());
        return {};
    }
    return engine().routines().start(this, lifetime(), std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    engine().routines().stop(handle);
}
void Component::stopAllRoutines() {
    engine().routines().stopAll(this);
}

RoutineHandle Component::invoke(std::function<void()> action, float delaySeconds) {
    return startRoutine(delayedCall(std::move(action), delaySeconds));
}

RoutineHandle Component::invokeRepeating(std::function<void()> action, float delaySeconds,
                                         float intervalSeconds) {
    return startRoutine(repeatingCall(std::move(action), delaySeconds, intervalSeconds));
}

} // namespace engine
