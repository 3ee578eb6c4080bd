/*
 * Checks the easing curves as plain functions, then runs tweens against an object in an engine and
 * reads its transform back after a known stretch of time. A tween is started by a static call such
 * as localMove, shaped by chained setters, and carried forward by the frames that run() feeds the
 * engine. The returned handle and the count kept by TweenSystem tell whether it is still alive.
 * Expected positions assume linear easing wherever a test sets no curve.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/EngineFixture.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenSystem.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsOnOne) {
    // The cast walks the enum by number, so the curves must be numbered without gaps from Linear
    // to InOutBounce; one added after InOutBounce would escape this test.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto curve = static_cast<Ease>(i);
        // The ends are compared exactly, since a curve ending at 0.9999 would leave an object
        // short of its target. Times outside 0 to 1 must give the end values too.
        EXPECT_EQ(engine::ease(curve, 0.0f), 0.0f) << "curve " << i;
        EXPECT_EQ(engine::ease(curve, 1.0f), 1.0f) << "curve " << i;
        EXPECT_EQ(engine::ease(curve, -0.5f), 0.0f) << "curve " << i;
        EXPECT_EQ(engine::ease(curve, 1.5f), 1.0f) << "curve " << i;
    }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
    struct Case {
        Ease curve;
        float t, expected;
    };
    // OutBounce first touches 1 at t = 1 / 2.75, where 7.5625 * t * t is 1. InBounce is its mirror
    // image: 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ease(c.curve, c.t), c.expected, 1e-4f) << "curve " << static_cast<int>(c.curve);
    // Back curves overshoot: in goes below 0 early, out above 1 late.
    EXPECT_LT(engine::ease(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::ease(Ease::OutBack, 0.8f), 1.0f);
}

// Frames of 1/8 s, exact in binary, so cycle ends fall on frame boundaries.
class TweenTest : public enginetest::EngineFixture {
protected:
    static constexpr float step = 0.125f;
    // Adding 0.5 before the cast rounds to the nearest whole frame: 1.25 s gives 10 frames. A time
    // that is no multiple of step would run slightly longer or shorter than asked.
    void run(float seconds) { engine.runFrames(static_cast<int>(seconds / step + 0.5f), step); }

    // Must stay above transform, which is initialised from it.
    engine::GameObject& object = engine.createObject("Mover");
    engine::Transform& transform = object.transform();
};

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
    int completions = 0;
    Tween tween = Tween::localMove(transform, {4, 0, 0}, 1.0f).onComplete([&] { ++completions; });
    run(0.5f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 2.0f);
    EXPECT_TRUE(tween.isActive());
    run(0.5f);
    EXPECT_EQ(transform.localPosition(), Vector3(4, 0, 0));
    // Two seconds past the end show that the callback does not repeat and that the finished tween
    // has left the system, while its handle can still be asked.
    run(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(engine::TweenSystem::of(engine).activeCount(), 0u);
}

TEST_F(TweenTest, LoopTypesPlaceTheObjectCycleByCycle) {
    struct Case {
        const char* label;
        LoopType type;
        int loops;
        float seconds;
        float expectedX; // moving 0 -> 2 over 1 s, linear
        bool stillActive;
    };
    // The third yoyo leg heads out again, so 2.25 s is a quarter of the way: 0.5. Incremental adds
    // up finished cycles, so 1.5 s gives 2 + 1 = 3, and 5 s, past the third cycle, rests at 3 * 2
    // = 6.
    const Case cases[] = {
        {"yoyo halfway back", LoopType::Yoyo, 2, 1.5f, 1.0f, true},
        {"yoyo back at start", LoopType::Yoyo, 2, 2.0f, 0.0f, false},
        {"endless yoyo, third leg", LoopType::Yoyo, -1, 2.25f, 0.5f, true},
        {"restart jumps back", LoopType::Restart, 3, 1.25f, 0.5f, true},
        {"restart ends at the end", LoopType::Restart, 3, 3.0f, 2.0f, false},
        {"incremental carries on", LoopType::Incremental, 3, 1.5f, 3.0f, true},
        {"incremental ends three moves on", LoopType::Incremental, 3, 5.0f, 6.0f, false},
    };
    for (const Case& c : cases) {
        transform.setLocalPosition({0, 0, 0});
        Tween tween = Tween::localMove(transform, {2, 0, 0}, 1.0f).setLoops(c.loops, c.type);
        run(c.seconds);
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.expectedX) << c.label;
        EXPECT_EQ(tween.isActive(), c.stillActive) << c.label;
        // Stops the cases that are still running; an endless yoyo would otherwise go on writing to
        // the same transform during the next case.
        tween.kill();
    }
}

TEST_F(TweenTest, YoyoComesBackTheWayItWentEaseIncluded) {
    Tween::localMove(transform, {1, 0, 0}, 1.0f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
    run(0.25f);
    const float out = transform.localPosition().x;
    // InQuad gives 0.25 * 0.25 = 0.0625 on the way out. The way back must run that curve in
    // reverse; easing it afresh would give 1 - 0.75 * 0.75 = 0.4375 here.
    run(1.5f); // 0.25 s before the end of the way back
    EXPECT_FLOAT_EQ(transform.localPosition().x, out);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenTheMoveBegins) {
    Tween::localMove(transform, {10, 0, 0}, 1.0f).setDelay(0.5f);
    run(0.25f);
    transform.setLocalPosition({6, 0, 0}); // moved by someone else while the tween waits
    run(0.25f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 6.0f);
    run(0.5f);
    // Halfway from 6 to 10. A start taken when the tween was created would give 5.
    EXPECT_FLOAT_EQ(transform.localPosition().x, 8.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndOfTheRunningMove) {
    // An endless back-and-forth stopped on its way back lands at the start, a plain move at its
    // end; without completing both stay where they are. Neither runs its completion callback.
    struct Case {
        bool complete;
        float expectedX, expectedScale;
    };
    // At 1.25 s the move is a quarter of the way back, at 2 - 0.5 = 1.5, and the scale is 0.625 of
    // the way from 1 to 3, at 2.25.
    for (const Case c : {Case{true, 0.0f, 3.0f}, Case{false, 1.5f, 2.25f}}) {
        transform.setLocalPosition({0, 0, 0});
        transform.setLocalScale({1, 1, 1});
        bool completed = false;
        Tween move =
            Tween::localMove(transform, {2, 0, 0}, 1.0f).setLoops(-1, LoopType::Yoyo).onComplete([&] {
                completed = true;
            });
        Tween grow = Tween::scale(transform, {3, 3, 3}, 2.0f).onComplete([&] { completed = true; });
        run(1.25f);
        EXPECT_EQ(Tween::killTweensOf(transform, c.complete), 2);
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.expectedX);
        EXPECT_FLOAT_EQ(transform.localScale().y, c.expectedScale);
        EXPECT_FALSE(move.isActive());
        EXPECT_FALSE(grow.isActive());
        EXPECT_FALSE(completed);
        run(1.0f);
        EXPECT_FLOAT_EQ(transform.localPosition().x, c.expectedX) << "nothing moves after the kill";
    }
}

TEST_F(TweenTest, KillingAFiniteTweenCompletedGoesToItsFinalValue) {
    Tween tween = Tween::localMove(transform, {2, 0, 0}, 1.0f).setLoops(3, LoopType::Incremental);
    run(0.5f);
    // Completing also covers the two cycles still to come: 3 * 2 = 6, not the 2 where the current
    // cycle would end.
    tween.kill(true);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 6.0f);
}

TEST_F(TweenTest, CompleteRunsTheCallbackOnceEvenIfCalledAgain) {
    int completions = 0;
    Tween tween = Tween::localRotate(transform, {0, 0, 90}, 2.0f).onComplete([&] { ++completions; });
    run(0.5f);
    tween.complete();
    // The tween is already finished here, so this call and the frames after it must not run the
    // callback again.
    tween.complete();
    run(3.0f);
    EXPECT_EQ(transform.localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionCallbackCanChainTheNextMove) {
    // The pattern of a mover that goes out once and then loops back and forth.
    Tween::localMove(transform, {2, 0, 0}, 1.0f).onComplete([&] {
        Tween::localMove(transform, {0, 0, 0}, 1.0f).setLoops(-1, LoopType::Yoyo);
    });
    run(1.0f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 2.0f);
    // Bounds instead of an exact position leave open whether the chained tween takes its first
    // step in the frame that created it or in the next one.
    run(0.5f);
    EXPECT_GT(transform.localPosition().x, 0.0f);
    EXPECT_LT(transform.localPosition().x, 2.0f);
    run(3.0f);
    EXPECT_EQ(engine::TweenSystem::of(engine).activeCount(), 1u);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
    bool completed = false;
    Tween tween = Tween::localMove(transform, {2, 0, 0}, 1.0f).onComplete([&] { completed = true; });
    run(0.25f);
    engine.destroy(object);
    // The transform reference must not be read from here on, so the handle and the system are
    // asked instead.
    run(2.0f);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::TweenSystem::of(engine).activeCount(), 0u);
    tween.kill(true); // a handle outliving its target is harmless
}

TEST_F(TweenTest, GameTimeTweensFreezeWithTheTimeScaleUnscaledOnesGoOn) {
    auto& other = engine.createObject("Overlay").transform();
    Tween::localMove(transform, {1, 0, 0}, 1.0f);
    Tween::localMove(other, {1, 0, 0}, 1.0f).setUnscaled();
    // Set after both tweens have started, so the scale must act on running tweens and not just on
    // new ones.
    engine.setTimeScale(0);
    run(0.5f);
    EXPECT_EQ(transform.localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(other.localPosition().x, 0.5f);
}

} // namespace
