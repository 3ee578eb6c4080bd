/*
 * Runs coroutines owned by a script and checks the frame on which each step happens, how waits
 * follow game or real time, and what ends a routine. Steps call mark(), which stores the current
 * frame number in the owner, so the expected vectors are frame numbers. The arithmetic rests on 60
 * frames to the second: a wait of 0.5 begun on frame 1 ends on frame 31.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

// Records the frame on which each step of its routine ran.
class Waiter : public Script {
public:
    std::vector<int> marks;
    void mark() { marks.push_back(time().frameCount); }
};

class RoutineTest : public EngineFixture {
protected:
    // The batch closes as this returns, so the waiter is awake and active before the caller starts
    // a routine on it.
    Waiter& makeWaiter() {
        Engine::CreationBatch batch(engine);
        return engine.createObject("waiter").addComponent<Waiter>();
    }
};

Routine waitGame(Waiter& w, float seconds) {
    w.mark();
    co_await WaitForSeconds{seconds};
    w.mark();
}

// Unlike waitGame it leaves no mark before the wait, so its first mark is the frame it resumed on.
Routine waitReal(Waiter& w, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    w.mark();
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenResumesWhenGameTimeIsUp) {
    Waiter& w = makeWaiter();
    frames(1);
    w.startRoutine(waitGame(w, 0.5f));
    EXPECT_EQ(w.marks, std::vector<int>{1}) << "runs at once up to the wait";
    // This reaches frame 30 with 29/60 of a second waited, just short of the half second.
    frames(29);
    EXPECT_EQ(w.marks.size(), 1u);
    frames(1);
    EXPECT_EQ(w.marks, (std::vector<int>{1, 31}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhileTheScaleIsZeroButRealTimeWaitsGoOn) {
    Waiter& game = makeWaiter();
    Waiter& real = makeWaiter();
    frames(1);
    game.startRoutine(waitGame(game, 0.25f));
    real.startRoutine(waitReal(real, 0.25f));
    engine.setTimeScale(0);
    frames(120);
    EXPECT_EQ(game.marks.size(), 1u) << "frozen";
    // 0.25 seconds are 15 frames, counted from frame 1, although the time scale is zero.
    EXPECT_EQ(real.marks, std::vector<int>{16});
    engine.setTimeScale(1);
    frames(15);
    // The frozen stretch ends on frame 121, and the whole wait of 15 frames is still to come.
    EXPECT_EQ(game.marks.back(), 136);
}

TEST_F(RoutineTest, DoubleTimeScaleHalvesTheWait) {
    Waiter& w = makeWaiter();
    frames(1);
    engine.setTimeScale(2);
    w.startRoutine(waitGame(w, 1.0f));
    frames(30);
    EXPECT_EQ(w.marks, (std::vector<int>{1, 31}));
}

Routine child(Waiter& w) {
    w.mark();
    co_await NextFrame{};
    w.mark();
}

Routine parent(Waiter& w) {
    co_await child(w);
    w.mark();
    // Marks stay far below 100 here, so the parent is left waiting and adds nothing after its one
    // mark.
    co_await WaitUntil{[&w] { return w.marks.size() >= 100; }};
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToTheEndBeforeTheParentGoesOn) {
    Waiter& w = makeWaiter();
    frames(1);
    w.startRoutine(parent(w));
    frames(1);
    // The child marks frames 1 and 2, and the parent goes on within frame 2, without losing a
    // frame to the hand-over.
    EXPECT_EQ(w.marks, (std::vector<int>{1, 2, 2}));
}

Routine forever(Waiter& w) {
    for (;;) {
        w.mark();
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsByHandleWithItsOwnersDestructionAndOnDeactivation) {
    Waiter& a = makeWaiter();
    Waiter& b = makeWaiter();
    Waiter& c = makeWaiter();
    frames(1);
    auto handle = a.startRoutine(forever(a));
    b.startRoutine(forever(b));
    c.startRoutine(forever(c));
    frames(2);
    a.stopRoutine(handle);
    engine.destroy(b.gameObject());
    c.gameObject().setActive(false);
    // Each routine marked frames 1, 2 and 3. This has to be read before the next frame, after
    // which b no longer exists.
    EXPECT_EQ(b.marks.size(), 3u); // b is freed at the end of this frame; its routine went with it
    frames(3);
    EXPECT_EQ(a.marks.size(), 3u);
    EXPECT_EQ(c.marks.size(), 3u);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    Waiter& w = makeWaiter();
    w.gameObject().setActive(false);
    EXPECT_FALSE(w.startRoutine(forever(w)));
    EXPECT_TRUE(capture->contains("Routine not started"));
}

TEST_F(RoutineTest, TimedAndRepeatingCallsFireInGameTime) {
    Waiter& w = makeWaiter();
    frames(1);
    int once = 0, repeated = 0;
    w.invoke([&] { ++once; }, 0.5f);
    // The first number is the delay to the first call, the second the gap between calls; a fifth
    // call would come at 1.1 seconds.
    w.invokeRepeating([&] { ++repeated; }, 0.1f, 0.25f);
    frames(60); // one second: the repeating call fires at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);
}

Routine throwsLater() {
    // Waiting first puts the throw in a later frame, outside the startRoutine call.
    co_await NextFrame{};
    throw std::runtime_error("bad routine");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    Waiter& w = makeWaiter();
    frames(1);
    w.startRoutine(throwsLater());
    w.startRoutine(forever(w));
    frames(3);
    EXPECT_TRUE(capture->contains("bad routine"));
    // The one left is forever(), which has the same owner as the routine that failed.
    EXPECT_EQ(engine.routines().count(), 1u);
}

} // namespace
