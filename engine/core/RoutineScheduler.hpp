#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

#include <memory>
#include <vector>

namespace engine {

class Log;
struct Time;

// Where a suspended routine stands: the stack of nested routines (innermost last) and what the
// innermost one waits for.
struct RoutineRun {
    struct Ready {};
    struct Frame {
        int after;
    };
    struct GameTime {
        double until;
        int after;
    };
    struct RealTime {
        double until;
        int after;
    };
    struct Condition {
        std::function<bool()> holds;
        bool resumeWhen;
        int after;
    };
    struct Child {};
    using Wait = std::variant<Ready, Frame, GameTime, RealTime, Condition, Child>;

    unsigned long long id = 0;
    const void* owner = nullptr;
    std::shared_ptr<Lifetime> ownerLife;
    std::vector<Routine> stack;
    Wait wait;
    const Time* time = nullptr;
    bool running = false;
    bool stopped = false;
};

// Keeps every suspended routine and resumes each one once its wait is over. Routines resume in
// the order they were started, which keeps headless runs deterministic.
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` for `owner` and runs it up to its first suspension.
    RoutineHandle start(const void* owner, std::shared_ptr<Lifetime> ownerLife, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const void* owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Resumes every routine whose wait is over; routines started meanwhile wait for a later frame.
    void resumeDue();

private:
    void advance(RoutineRun& run);
    bool due(RoutineRun& run) const;
    void finish(RoutineRun& run);
    void compact();

    const Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<RoutineRun>> runs_;
    unsigned long long nextId_ = 1;
    int resumeDepth_ = 0;
};

} // namespace engine
