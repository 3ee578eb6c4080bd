#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/ComponentCast.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// A thing in the scene: a name, a tag, an active flag, a transform and a list of components.
// Objects are made by the engine (Engine::createObject or a prefab) and owned by it.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name, unsigned long long order);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Adds a component. Its creation calls run when the current creation batch closes.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned), FrameHooks::of<T>());
        return component;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = componentCast<T>(*c))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = componentCast<T>(*c))
                    found.push_back(t);
        return found;
    }
    // Searches this object, then its children depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (auto* t = getComponent<T>())
            return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // True from the moment the object is destroyed (its memory lives to the end of the frame).
    bool destroyed() const { return !alive(); }
    bool survivesLoads() const { return survivesLoads_; }
    unsigned long long creationOrder() const { return order_; }

private:
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> component, FrameHooks hooks);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (T* t : getComponents<T>())
            found.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().collectInChildren(found, includeInactive);
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    unsigned long long order_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoads_ = false;
    bool destroying_ = false; // its destroy hooks are running
};

} // namespace engine
