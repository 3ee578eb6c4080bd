#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What a builder binds to a control's event (a click, a new value): a plain list of functions,
// called in the order they were added.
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
