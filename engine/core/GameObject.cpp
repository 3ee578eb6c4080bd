/*
 * Changes an object's own state first, then tells the engine, whose tag, activity and component
 * bookkeeping follows from it.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, unsigned long long order)
    : engine_(engine), name_(std::move(name)), order_(order), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_)
        return;
    // Keeps the old tag, since tag_ is already overwritten when the engine is told.
    std::string old = std::exchange(tag_, std::move(tag));
    if (alive())
        engine_.tagChanged(*this, old);
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || destroyed())
        return;
    activeSelf_ = active;
    engine_.hierarchyActivityChanged(*this);
}

void GameObject::attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    component->object_ = this;
    component->hooks_ = hooks;
    // Taken before the move, which leaves `component` null.
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.registerComponent(ref);
}

} // namespace engine
