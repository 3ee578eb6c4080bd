#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"

namespace game {

// The lifetime shared by the services that outlive scene loads: the first one created becomes the
// instance, taken out from under its parent and kept across loads; a copy that a later scene brings
// destroys itself. The copy marks nothing: marking would keep its whole parent tree across loads.
// Returns whether `service` is the one kept.
template <class T>
bool keepFirstInstance(T& service, engine::Handle<T>& instance) {
    if (instance && instance.get() != &service) {
        service.engine().destroy(service.gameObject());
        return false;
    }
    instance = &service;
    service.transform().setParent(nullptr, true);
    service.engine().dontDestroyOnLoad(service.gameObject());
    return true;
}

// Clears the instance when the kept service itself goes away.
template <class T>
void forgetInstance(T& service, engine::Handle<T>& instance) {
    if (instance.get() == &service)
        instance.reset();
}

} // namespace game
