/*
 * Drives coroutines frame by frame. Awaiting inside a routine stores a wait record in its
 * RoutineRun and suspends; resumeDue() tests each record with due() and hands the ready runs to
 * advance(), which resumes the innermost routine on the run's stack. Stopping a run marks it, and
 * compact() erases marked runs only when no resume is under way, so references to runs stay usable
 * through nested calls.
 */
#include "engine/core/RoutineScheduler.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {

namespace {

// A tiny margin so that a wait of exactly n frames' worth of seconds is not missed by rounding.
constexpr double timeEpsilon = 1e-9;

// The run pointer must be set before the first resume: start() does it for the outermost routine,
// the Routine overload below for a nested one.
RoutineRun& runOf(Routine::promise_type& promise) {
    return *promise.run;
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    runOf(*this).wait = RoutineRun::Frame{run->time->frameCount};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    // The deadline is absolute: 0.5 seconds awaited at time 10 gives 10.5.
    runOf(*this).wait = RoutineRun::GameTime{run->time->time + wait.seconds, run->time->frameCount};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    runOf(*this).wait = RoutineRun::RealTime{run->time->unscaledTime + wait.seconds, run->time->frameCount};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    // The condition is not tested here, so even one that already holds costs a wait until a later
    // frame.
    runOf(*this).wait = RoutineRun::Condition{std::move(wait.condition), true, run->time->frameCount};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    runOf(*this).wait = RoutineRun::Condition{std::move(wait.condition), false, run->time->frameCount};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    RoutineRun& r = runOf(*this);
    if (child.valid()) {
        child.handle().promise().run = &r;
        r.stack.push_back(std::move(child));
        r.wait = RoutineRun::Child{};
    } else {
        // An empty child has nothing to run; Ready lets the next resumeDue() that tests this run
        // carry on with the parent.
        r.wait = RoutineRun::Ready{};
    }
    return {};
}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::start(const void* owner, std::shared_ptr<Lifetime> ownerLife,
                                      Routine routine) {
    if (!routine.valid())
        return {};
    auto run = std::make_unique<RoutineRun>();
    run->id = nextId_++;
    run->owner = owner;
    run->ownerLife = std::move(ownerLife);
    run->time = &time_;
    routine.handle().promise().run = run.get();
    run->stack.push_back(std::move(routine));
    RoutineRun& ref = *run;
    const RoutineHandle handle{ref.id};
    // Stored before the first resume, so that the routine's own code can already find and stop its
    // run.
    runs_.push_back(std::move(run));
    advance(ref); // may finish the routine and free `ref`
    return handle;
}

// finish() leaves the run in the list, so nothing is erased during the loop. An empty handle
// matches nothing, since ids start at 1.
void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& run : runs_)
        if (run->id == handle.id)
            finish(*run);
    compact();
}

void RoutineScheduler::stopAll(const void* owner) {
    for (auto& run : runs_)
        if (run->owner == owner)
            finish(*run);
    compact();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    // A stopped run can stay listed until compact() may erase it, hence the second test.
    return std::any_of(runs_.begin(), runs_.end(),
                       [&](const auto& run) { return run->id == handle.id && !run->stopped; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const auto& run) { return !run->stopped; }));
}

void RoutineScheduler::resumeDue() {
    // While the depth is above 0 compact() erases nothing, which keeps the index and `run` valid.
    ++resumeDepth_;
    // Index loop: routines started while resuming are appended and skipped by their frame check.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        RoutineRun& run = *runs_[i];
        if (run.stopped)
            continue;
        if (run.ownerLife && !run.ownerLife->alive) {
            finish(run);
            continue;
        }
        if (due(run))
            advance(run);
    }
    --resumeDepth_;
    compact();
}

bool RoutineScheduler::due(RoutineRun& run) const {
    const int frame = time_.frameCount;
    return std::visit(
        [&](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, RoutineRun::Ready>)
                return true;
            else if constexpr (std::is_same_v<W, RoutineRun::Frame>)
                return frame > wait.after;
            else if constexpr (std::is_same_v<W, RoutineRun::GameTime>)
                return frame > wait.after && time_.time + timeEpsilon >= wait.until;
            else if constexpr (std::is_same_v<W, RoutineRun::RealTime>)
                return frame > wait.after && time_.unscaledTime + timeEpsilon >= wait.until;
            else if constexpr (std::is_same_v<W, RoutineRun::Condition>)
                return frame > wait.after && wait.holds() == wait.resumeWhen;
            else
                return false; // a child is resumed by advance(), never on its own
        },
        run.wait);
}

// Resumes the innermost routine and keeps going while routines finish (their parent goes on at
// once) or start a child (which runs at once up to its first suspension).
void RoutineScheduler::advance(RoutineRun& run) {
    ++resumeDepth_;
    while (!run.stopped && !run.stack.empty()) {
        Routine& top = run.stack.back();
        // Clears the old wait. Otherwise a child that ends without awaiting would leave Child
        // here, and the loop would resume a finished coroutine.
        run.wait = RoutineRun::Ready{};
        run.running = true;
        top.handle().resume();
        run.running = false;
        if (run.stopped)
            break;
        // The stack is read anew because starting a child may have moved its elements and left
        // `top` dangling. An exception ends the whole run; parents never see it.
        if (auto error = run.stack.back().handle().promise().error; error && run.stack.back().done()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                log_.error("Exception in a routine: {}", e.what());
            } catch (...) {
                log_.error("Exception in a routine");
            }
            finish(run);
            break;
        }
        if (std::holds_alternative<RoutineRun::Child>(run.wait))
            continue;
        if (!run.stack.back().done())
            break;
        // Frees the finished frame. With A awaiting B, the stack goes from [A, B] to [A], and the
        // next turn of the loop resumes A in the same frame.
        run.stack.pop_back();
    }
    if (run.stack.empty())
        run.stopped = true;
    --resumeDepth_;
    compact();
}

void RoutineScheduler::finish(RoutineRun& run) {
    run.stopped = true;
    // A routine that stops itself is still on the call stack: its frames are freed by compact()
    // once control has come back out of it.
    if (!run.running)
        run.stack.clear();
}

void RoutineScheduler::compact() {
    // Calls nested in a resume leave the erasing to the outermost one.
    if (resumeDepth_ > 0)
        return;
    std::erase_if(runs_, [](const auto& run) {
        if (!run->stopped || run->running)
            return false;
        run->stack.clear();
        return true;
    });
}

} // namespace engine
