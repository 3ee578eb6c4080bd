#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Log;
class Random;
class Transform;
struct Time;

class Component;

// The per-frame hooks a component type overrides. The engine reads them from the type where the
// component is added (GameObject::addComponent<T>) and keeps a component in its update and late-
// update walks only for the hooks its type has, so the thousands of components that only hold
// data (renderers, colliders, road tiles) cost those walks nothing.
//
// It is a question asked of the type at compile time: `&T::update` names the nearest declaration
// of `update` on the way from T up to Component, so the pointer's class is Component exactly when
// no class on the way overrides the hook. Comparing pointers to virtual member functions at run
// time would not do: the language leaves the result of such a comparison unspecified.
struct FrameHooks {
    bool update = false;
    bool lateUpdate = false;

    template <class T>
    static constexpr FrameHooks of() {
        return {!std::is_same_v<decltype(&T::update), void (Component::*)()>,
                !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>};
    }
};

// A piece of behaviour or data attached to a game object. The engine calls the hooks below at
// fixed moments of the frame; every hook does nothing unless a component overrides it.
class Component : public Object {
public:
    ~Component() override = default;

    // Called once when the component's object is first active, after the whole creation batch
    // has been built, so the fields a builder set are in place.
    virtual void awake() {}
    // Called when the component becomes active and enabled (after awake, and on each re-enable).
    virtual void onEnable() {}
    // Called once, before the first update.
    virtual void start() {}
    // Called every frame while active and enabled, in creation order; only for types that
    // override it (see FrameHooks).
    virtual void update() {}
    // Called every frame after all updates and routines, likewise.
    virtual void lateUpdate() {}
    // Called when the component stops being active and enabled (disabled, deactivated, destroyed).
    virtual void onDisable() {}
    // Called once when the object or component is destroyed (only if it had woken).
    virtual void onDestroy() {}
    // Called when a 2D trigger of this object starts or stops touching another collider.
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    // Called when the application gains or loses focus, and when it is paused or resumed.
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // True for the game's own scripts, as opposed to the engine's built-in components.
    virtual bool isScript() const { return false; }
    // The class name without namespaces, e.g. "BoxCollider2D".
    std::string typeName() const;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    Log& log() const;
    Random& random() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines: coroutines owned by this component, stopped when it is destroyed or its object
    // deactivated. A routine cannot start on an inactive object (the call is logged and ignored).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    // Timed calls in game seconds, owned like routines.
    RoutineHandle invoke(std::function<void()> action, float delaySeconds);
    RoutineHandle invokeRepeating(std::function<void()> action, float delaySeconds, float intervalSeconds);

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    GameObject* object_ = nullptr;
    unsigned long long order_ = 0; // creation order, for deterministic updates
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool queued_ = false; // waiting for its creation batch to close
    FrameHooks hooks_;    // the per-frame hooks its type overrides
};

// Base of the game's scripts.
class Script : public Component {
public:
    bool isScript() const override { return true; }
};

} // namespace engine
