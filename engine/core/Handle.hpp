#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and every handle to it: the object clears `alive` when it is
// destroyed, while its memory lives on to the end of the frame and the flag lives on as long as
// any handle does.
struct Lifetime {
    bool alive = true;
};

// A reference to a scene object or component that turns false once the target is destroyed, so
// scripts can ask "has it been removed?" instead of holding a dangling pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->lifetime() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    explicit operator bool() const { return target_ && life_->alive; }
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const {
        assert(*this && "handle used after its target was destroyed");
        return target_;
    }
    T& operator*() const { return *operator->(); }

    // Two handles are equal when they name the same target, dead or alive.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(target_) == static_cast<const void*>(other.target_);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    void reset() {
        target_ = nullptr;
        life_.reset();
    }

private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

} // namespace engine
