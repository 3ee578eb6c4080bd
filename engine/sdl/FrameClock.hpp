#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The window loop's sense of time: the real seconds each frame takes, and a pause between
// frames so the loop runs at the target frame rate when nothing else holds it back (no vsync,
// or a minimised window whose present returns at once). Without it an idle menu would redraw
// thousands of times a second and keep a core busy.
//
//     while (!engine.quitRequested()) {
//         events.pump(engine);
//         engine.step(clock.tick());
//         if (!window->presentWaits())
//             clock.waitForNextFrame(engine.screen().targetFrameRate);
//     }
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    // Where time comes from and how the loop sleeps; the system's by default, a fake in tests.
    struct Source {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static Source systemSource();

    // Frames longer than `maxStep` (a stall, a dragged window, a breakpoint) count as `maxStep`,
    // so the game never leaps ahead by seconds in one step.
    explicit FrameClock(float maxStep = 0.1f, Source source = systemSource());

    // Real seconds since the previous tick (for the first, since the clock was made), clamped.
    float tick();
    // Sleeps until one frame at `framesPerSecond` has passed since the previous frame was due;
    // returns at once for a rate <= 0 ("as fast as possible"). A loop that has fallen more than
    // a frame behind starts counting afresh instead of rushing to catch up.
    void waitForNextFrame(int framesPerSecond);

    float maxStep() const { return maxStep_; }

private:
    float maxStep_;
    Source source_;
    Clock::time_point lastTick_;
    Clock::time_point lastDue_;
    bool paced_ = false;
};

} // namespace engine
