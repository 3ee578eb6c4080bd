#pragma once

#include "engine/core/Handle.hpp"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// What a builder binds to a control's event (a click, a new value): a plain list of functions,
// called in the order they were added. A builder binds a script's operation through a handle, so
// the binding does nothing once the script is destroyed: no capture is left to dangle.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::size_t;

    // Adds a callback; the id removes it again.
    Id add(Callback callback) {
        callbacks_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    // Binds `method` of the handle's target, called with `bound` first and then the event's own
    // arguments; a call made after the target was destroyed does nothing.
    template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T&, Bound..., Args...>
    Id add(Handle<T> target, Method method, Bound... bound) {
        return add([target = std::move(target), method, ... bound = std::move(bound)](Args... args) {
            if (T* script = target.get())
                std::invoke(method, *script, bound..., args...);
        });
    }
    void remove(Id id) {
        std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAll() { callbacks_.clear(); }

    // Calls every callback. It works on a copy of the list, so a callback may add or remove
    // callbacks, or destroy the control that owns the list, without disturbing this call.
    void invoke(Args... args) const {
        const std::vector<Entry> calling = callbacks_;
        for (const Entry& entry : calling)
            if (entry.callback)
                entry.callback(args...);
    }

    std::size_t size() const { return callbacks_.size(); }
    bool empty() const { return callbacks_.empty(); }

private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::vector<Entry> callbacks_;
    Id nextId_ = 1;
};

} // namespace engine
