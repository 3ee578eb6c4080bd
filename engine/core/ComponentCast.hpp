#pragma once

#include "engine/core/Component.hpp"

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// `dynamic_cast<T*>(&component)`, as the searches for a component of a type ask it over and
// over (getComponent, findObjectOfType, a collider looking for its rigid body). A dynamic cast
// answers by walking the class hierarchy and comparing type names, every time; yet whether a
// component of a given most-derived type is a T never changes. So the answer is kept per T, by
// the component's type_info, after the first ask: a short list, one entry per kind of component
// ever asked about. (Per thread, though the engine is used from one: the list holds facts about
// types, never about objects.)
template <class T>
T* componentCast(Component& component) {
    if constexpr (!std::is_base_of_v<Component, T> || std::is_same_v<T, Component>) {
        return dynamic_cast<T*>(&component);
    } else {
        struct Known {
            const std::type_info* type;
            bool isT;
        };
        thread_local std::vector<Known> known;
        const std::type_info* type = &typeid(component);
        for (const Known& k : known)
            if (k.type == type)
                return k.isT ? static_cast<T*>(&component) : nullptr;
        T* cast = dynamic_cast<T*>(&component);
        known.push_back({type, cast != nullptr});
        return cast;
    }
}

} // namespace engine
