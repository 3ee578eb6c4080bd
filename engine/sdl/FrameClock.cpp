#include "engine/sdl/FrameClock.hpp"

#include <algorithm>
#include <thread>

namespace engine {

FrameClock::Source FrameClock::systemSource() {
    return {[] { return Clock::now(); },
            [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

FrameClock::FrameClock(float maxStep, Source source)
    : maxStep_(maxStep > 0 ? maxStep : 0.1f), source_(std::move(source)), lastTick_(source_.now()) {}

float FrameClock::tick() {
    const Clock::time_point now = source_.now();
    const float seconds = std::chrono::duration<float>(now - lastTick_).count();
    lastTick_ = now;
    return std::clamp(seconds, 0.0f, maxStep_);
}

void FrameClock::waitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        paced_ = false;
        return;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    const Clock::time_point now = source_.now();
    // The first frame counts from its own start, the tick that began it.
    Clock::time_point due = (paced_ ? lastDue_ : lastTick_) + period;
    if (now > due + period)
        due = now; // far behind: this frame is due now, and the next one a period later
    if (now < due)
        source_.sleepUntil(due);
    lastDue_ = due;
    paced_ = true;
}

} // namespace engine
