#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

// What a routine can wait for. `co_await` one of these inside a Routine.
struct NextFrame {};
struct WaitForSeconds { // game time: stands still while the time scale is 0
    float seconds = 0;
};
struct WaitForSecondsRealtime { // unscaled time
    float seconds = 0;
};
struct WaitUntil { // resumes on the first frame the condition holds
    std::function<bool()> condition;
};
struct WaitWhile { // resumes on the first frame the condition fails
    std::function<bool()> condition;
};

class Routine;
struct RoutineRun;

// A routine: a C++20 coroutine owned by a component. It runs synchronously until its first
// suspension and is resumed by the engine after the frame's updates. `co_await` another Routine
// to run it to completion before going on.
class Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr; // set by the scheduler before the first resume
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame wait);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        std::suspend_always await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names a running routine so it can be stopped; false when no routine was started.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine
