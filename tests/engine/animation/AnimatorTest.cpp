/*
 * Drives small animation state machines frame by frame and checks the state, pose, opacity, events
 * and warnings that come out. A test describes states, transitions and parameters with the
 * builder, attaches the built controller to the fixture's panel, sets parameters and runs a few
 * frames before it reads the result. Time moves only when frames are run, so the expected values
 * can be worked out from clip lengths. Separate tests cover the machines the builder must refuse
 * and the way nested canvas groups combine.
 */
#include "engine/animation/Animator.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/animation/CanvasGroup.hpp"
#include "engine/animation/Tint.hpp"
#include "engine/core/EngineFixture.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorControllerBuilder;
using engine::Ease;
using engine::Vector3;

// Frames of 1/8 s, exact in binary, so clip ends and event times fall on frame boundaries.
class AnimatorTest : public enginetest::EngineFixture {
protected:
    static constexpr float step = 0.125f;
    // Adding a half rounds to the nearest whole frame: 0.375 s gives 3 frames, while 0.3 s would
    // give 2. Tests should therefore use multiples of 0.125 s.
    void run(float seconds) { engine.runFrames(static_cast<int>(seconds / step + 0.5f), step); }

    // Puts the animator on the shared panel, so a test that needs a second object has to add that
    // component itself.
    Animator& animate(const AnimatorControllerBuilder& builder) {
        Animator* animator = nullptr;
        {
            // The batch closes before the animator is returned, so tests set parameters on an
            // object whose creation is complete.
            engine::Engine::CreationBatch batch(engine);
            animator = &panel.addComponent<Animator>(builder.build());
        }
        return *animator;
    }

    engine::GameObject& panel = engine.createObject("Panel");
};

// A pop-up: waits hidden, scales up on "Show", and "Show" again replays it.
AnimatorControllerBuilder popup() {
    // Idle is declared first and no entry is set, which makes it the state a new animator starts
    // in.
    AnimatorControllerBuilder b;
    b.addTrigger("Show");
    b.addState("Idle");
    b.addState("Pop", AnimationClip::scale("Pop", {0, 0, 0}, {1, 1, 1}, 0.5f));
    // A transition from any state also leaves Pop for Pop, which is what lets a second trigger
    // replay the clip.
    b.addAnyStateTransition("Pop").whenTriggered("Show");
    return b;
}

TEST_F(AnimatorTest, TriggerMovesTheStateAndPlaysTheClip) {
    Animator& animator = animate(popup());
    run(0.25f);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(panel.transform().localScale(), Vector3(1, 1, 1)) << "an empty state writes nothing";

    animator.setTrigger("Show");
    // The transition happens in the first of these two frames, and that frame's time already
    // counts for the new state: 0.25 s of a 0.5 s clip gives scale 0.5.
    run(0.25f);
    EXPECT_EQ(animator.currentStateName(), "Pop");
    EXPECT_FALSE(animator.getTrigger("Show")) << "the transition consumes its trigger";
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.5f);
    // Reaches 0.75 s, past the clip's end, where the last pose is held.
    run(0.5f);
    EXPECT_EQ(panel.transform().localScale(), Vector3(1, 1, 1));

    animator.setTrigger("Show"); // any-state transitions replay their own state
    // One frame into the replay is 0.125 of 0.5 s, so the scale is 0.25. Without a restart it
    // would still be 1.
    run(0.125f);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.25f);
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateUsesIt) {
    AnimatorControllerBuilder b;
    b.addTrigger("go");
    b.addState("Intro", AnimationClip("Intro", 1.0f));
    b.addState("Waiting");
    b.addState("Moved");
    // Needs no parameter: the state is left once its 1 s clip has played through.
    b.addTransition("Intro", "Waiting").afterExitTime(1.0f);
    b.addTransition("Waiting", "Moved").whenTriggered("go");
    Animator& animator = animate(b);
    animator.setTrigger("go"); // set while nothing tests it
    run(0.5f);
    EXPECT_EQ(animator.currentStateName(), "Intro");
    EXPECT_TRUE(animator.getTrigger("go"));
    // At 1.5 s the animator has left Intro for Waiting, and the trigger set at the start carries
    // it on to Moved, which finally uses it up.
    run(1.0f);
    EXPECT_EQ(animator.currentStateName(), "Moved");
    EXPECT_FALSE(animator.getTrigger("go"));
}

TEST_F(AnimatorTest, BoolAndFloatConditionsPickTheState) {
    AnimatorControllerBuilder b;
    b.addBool("Hide").addFloat("speed", 0);
    b.addState("Shown").addState("Hidden").addState("Fast");
    b.addTransition("Shown", "Hidden").whenTrue("Hide");
    b.addTransition("Hidden", "Shown").whenFalse("Hide");
    b.addTransition("Shown", "Fast").whenGreater("speed", 2.0f);
    b.addTransition("Fast", "Shown").whenLess("speed", 1.0f);
    Animator& animator = animate(b);

    struct Case {
        std::function<void()> set;
        const char* expected;
    };
    // The cases form one story and cannot be reordered, as each starts from the state and
    // parameters the one before left. A speed of 5 set while Hidden matters two cases later, when
    // Shown has been reached again.
    const Case cases[] = {
        {[&] { animator.setBool("Hide", true); }, "Hidden"},
        {[&] { animator.setFloat("speed", 5); }, "Hidden"}, // no way from Hidden to Fast
        {[&] { animator.setBool("Hide", false); }, "Shown"},
        {[] {}, "Fast"},                                     // speed 5 still holds
        {[&] { animator.setFloat("speed", 1.5f); }, "Fast"}, // neither below 1 nor above 2
        {[&] { animator.setFloat("speed", 0.5f); }, "Shown"},
    };
    for (const Case& c : cases) {
        c.set();
        // One frame per case shows that one transition is taken in a frame: clearing "Hide" stops
        // in Shown although the way to Fast is already open, and the next case, which sets
        // nothing, takes it.
        run(0.125f);
        EXPECT_EQ(animator.currentStateName(), c.expected);
    }
    EXPECT_TRUE(animator.getBool("Hide") == false && animator.getFloat("speed") == 0.5f);
}

TEST_F(AnimatorTest, EventFiresOnceWhenPlaybackPassesItsTime) {
    AnimatorControllerBuilder b;
    // Events at the very start and in the middle of a clip that does not loop: the first has to
    // fire although no time has to pass to reach it.
    b.addState("Once", AnimationClip("Once", 1.0f).event(0.0f, "Begin").event(0.5f, "Half"));
    b.addState("Loop", AnimationClip("Loop", 0.5f, AnimationClip::Wrap::Loop).event(0.25f, "Tick"));
    b.addBool("loop");
    b.addTransition("Once", "Loop").whenTrue("loop");
    Animator& animator = animate(b);
    int begins = 0, halves = 0, ticks = 0;
    animator.addEventHandler("Begin", [&] { ++begins; });
    // This handler receives the event itself, and the comparison adds 1 only if the time it
    // carries is the one declared.
    animator.addEventHandler("Half", [&](const engine::AnimationEvent& e) { halves += e.time == 0.5f; });
    animator.addEventHandler("Tick", [&] { ++ticks; });

    // Three frames end at 0.375 s, short of the event at 0.5 s.
    run(0.375f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(halves, 0);
    // Playback lands exactly on 0.5 s, so reaching an event's time is enough to fire it.
    run(0.125f);
    EXPECT_EQ(halves, 1);
    run(2.0f); // the clip holds its end; nothing fires again
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(halves, 1);

    animator.setBool("loop", true);
    run(1.25f); // 1.25 s into a 0.5 s loop: passes 0.25, 0.75 and 1.25
    EXPECT_EQ(ticks, 3);
    // From 1.25 s to 3.25 s the loop passes 1.75, 2.25, 2.75 and 3.25. The tick at 1.25 has fired
    // already and must not be counted twice, while the one exactly at the end of the frame belongs
    // to it.
    engine.runFrames(1, 2.0f); // one long frame passes the tick four more times
    EXPECT_EQ(ticks, 7);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
    AnimatorControllerBuilder b;
    b.addState("Loop", AnimationClip("Loop", 0.25f, AnimationClip::Wrap::Loop).event(0.1f, "Nobody"));
    animate(b);
    // Eight rounds of the loop pass the event eight times, yet the log may hold a single line.
    run(2.0f);
    EXPECT_EQ(capture->count("Animation event \"Nobody\" on \"Panel\" has no receiver"), 1u);
}

// A panel that hides with a clip whose last event deactivates it, and is shown again by activating
// it and clearing "Hide": the animator must stop firing at the deactivation and start over after.
TEST_F(AnimatorTest, PanelThatHidesItselfStartsOverWhenShownAgain) {
    AnimatorControllerBuilder b;
    b.addBool("Hide");
    b.addState("Show", AnimationClip::move("Show", {-1080, 0, 0}, {0, 0, 0}, 0.5f, Ease::OutCubic));
    // The event sits at the end of the clip, so the panel must be in its final place before the
    // handler switches it off.
    b.addState("Hide", AnimationClip::move("Hide", {0, 0, 0}, {1080, 0, 0}, 0.5f).event(0.5f, "Deactivate"));
    b.addTransition("Show", "Hide").whenTrue("Hide");
    b.addTransition("Hide", "Show").whenFalse("Hide");
    Animator& animator = animate(b);
    int relays = 0;
    animator.addEventHandler("Deactivate", [&] {
        ++relays;
        panel.setActive(false);
    });
    // Registered second for the same event: once the first handler has deactivated the panel, the
    // remaining handlers must be skipped.
    animator.addEventHandler("Deactivate", [&] { ADD_FAILURE() << "ran after the object was deactivated"; });

    // Longer than the 0.5 s slide, so the panel has come to rest before it is told to hide.
    run(1.0f);
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, 0, 0)) << "the sliding panel reaches its place";
    animator.setBool("Hide", true);
    run(1.0f);
    EXPECT_EQ(relays, 1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.transform().localPosition(), Vector3(1080, 0, 0)) << "the last pose is written first";

    // No frame runs before the next checks, so activation itself has to restore the entry state,
    // reset "Hide" to its default and write the first pose. Otherwise the panel could show for a
    // frame at its old place.
    panel.setActive(true);
    EXPECT_EQ(animator.currentStateName(), "Show");
    EXPECT_FALSE(animator.getBool("Hide"));
    EXPECT_EQ(panel.transform().localPosition(), Vector3(-1080, 0, 0)) << "the entry pose is written at once";
    // Half of the slide. Linear motion would be at -540, while out-cubic has covered 1 - 0.5^3 =
    // 0.875 of the way and stands near -135.
    run(0.25f);
    const float x = panel.transform().localPosition().x;
    EXPECT_GT(x, -540.0f) << "out-cubic covers more than half the way in half the time";
    EXPECT_LT(x, 0.0f);
}

TEST_F(AnimatorTest, KeepStateOnDisableResumesWhereItStopped) {
    Animator& animator = animate(popup());
    // Turns off the starting over that the previous test relies on.
    animator.setKeepStateOnDisable(true);
    animator.setTrigger("Show");
    run(0.25f);
    panel.setActive(false);
    panel.setActive(true);
    // 0.25 s before the break and 0.125 s after it make 0.375 of 0.5 s, hence 0.75. An animator
    // that started over would be back in Idle.
    run(0.125f);
    EXPECT_EQ(animator.currentStateName(), "Pop");
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.75f);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsFrozen) {
    auto& overlay = engine.createObject("Overlay");
    AnimatorControllerBuilder fade;
    fade.addState("FadeIn", AnimationClip::fade("FadeIn", 0, 1, 0.5f));
    // The same builder is built twice, here for the panel, which keeps the default scaled time,
    // and below for the overlay.
    Animator& frozen = animate(fade);
    Animator* unscaled = nullptr;
    {
        engine::Engine::CreationBatch batch(engine);
        unscaled = &overlay.addComponent<Animator>(fade.build());
        unscaled->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    // Frozen after both animators exist, so they differ in nothing but the clock they follow.
    engine.setTimeScale(0);
    run(0.25f);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::of(overlay).alpha(), 0.5f);
    // The clip's first pose has been written, so the panel is fully transparent although its own
    // time stands still.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::of(panel).alpha(), 0.0f);
    EXPECT_FLOAT_EQ(frozen.normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, TracksReachNamedChildrenOpacityAndColour) {
    // The inner call creates Content under the panel and the icon goes below that, so the icon is
    // two levels down and is reached by the path "Content/Icon".
    auto& icon = engine.createObject("Icon", &engine.createObject("Content", &panel.transform()).transform());
    AnimationClip clip("Flash", 1.0f);
    // A track without a path acts on the animator's own object. The last track names a child that
    // does not exist: it must cost one warning and leave the other two playing.
    clip.opacity({{0, 1}, {1, 0}})
        .color({{0, engine::Color::white()}, {1, engine::Color::red()}}, "Content/Icon")
        .localPosition({{0, {0, 0, 0}}, {1, {0, 10, 0}}}, "Content/Missing");
    AnimatorControllerBuilder b;
    b.addState("Flash", clip);
    animate(b);
    run(0.5f);
    // The icon has no fade of its own; it gets the panel's 0.5 through the hierarchy.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::effectiveAlpha(icon), 0.5f);
    // Halfway from white to red, green and blue have dropped from 1 to 0.5 while red stays at 1.
    EXPECT_EQ(engine::Tint::colorOf(icon), engine::Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(engine::Tint::colorOf(panel), engine::Color::white()) << "a tint colours its own object only";
    EXPECT_EQ(capture->count("Animation clip \"Flash\" names a child that \"Panel\" does not have"), 1u);
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredWithOneWarning) {
    // Setting a parameter that does not exist must not throw, and repeating it must not fill the
    // log. A wrong type gets its own message and leaves the trigger unset.
    Animator& animator = animate(popup());
    for (int i = 0; i < 3; ++i)
        animator.setFloat("glow", 0.5f);
    animator.setBool("Show", true); // a trigger is not a bool
    EXPECT_FALSE(animator.getTrigger("Show"));
    EXPECT_EQ(capture->count("Parameter \"glow\" does not exist on the animator of \"Panel\""), 1u);
    EXPECT_EQ(capture->count("Parameter \"Show\" on the animator of \"Panel\" is of another type"), 1u);
}

TEST(AnimatorControllerBuilderTest, RefusesMachinesThatCannotWork) {
    struct Case {
        const char* fault;
        std::function<void(AnimatorControllerBuilder&)> write;
    };
    // Each entry pairs a piece of the expected message with a machine that has that fault. The one
    // leading to "Gone" also lacks its parameter "t", yet the message has to name the missing
    // state.
    const Case cases[] = {
        {"no states", [](auto&) {}},
        {"no state \"Gone\"", [](auto& b) { b.addState("A").addTransition("A", "Gone").whenTriggered("t"); }},
        {"no parameter \"t\"", [](auto& b) { b.addState("A").addTransition("A", "A").whenTriggered("t"); }},
        {"is a bool, the condition needs a trigger",
         [](auto& b) { b.addBool("t").addState("A").addTransition("A", "A").whenTriggered("t"); }},
        {"needs a condition or an exit time",
         [](auto& b) { b.addState("A").addState("B").addTransition("A", "B"); }},
        {"needs a condition", [](auto& b) { b.addState("A").addAnyStateTransition("A").afterExitTime(1); }},
        {"would restart \"A\" every frame",
         [](auto& b) { b.addBool("hide").addState("A").addAnyStateTransition("A").whenTrue("hide"); }},
        {"state \"A\" declared twice", [](auto& b) { b.addState("A").addState("A"); }},
        {"entry state \"B\" does not exist", [](auto& b) { b.addState("A").setEntry("B"); }},
    };
    for (const Case& c : cases) {
        AnimatorControllerBuilder b;
        // Runs outside the try block: describing a faulty machine must not throw, since states and
        // parameters may be declared in any order. The refusal has to come from build().
        c.write(b);
        try {
            b.build();
            // Records a failure without throwing, so the remaining cases still run. An exception
            // of another type is not caught and fails the test.
            ADD_FAILURE() << "built despite: " << c.fault;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.fault));
        }
    }
}

TEST(CanvasGroupTest, NestedGroupsMultiplyUpToOneThatIgnoresItsParents) {
    engine::Engine engine;
    auto& root = engine.createObject("Root");
    auto& middle = engine.createObject("Middle", &root.transform());
    auto& leaf = engine.createObject("Leaf", &middle.transform());
    engine::CanvasGroup::of(root).setAlpha(0.5f);
    engine::CanvasGroup::of(root).setBlocksRaycasts(false);
    engine::CanvasGroup::of(middle).setAlpha(0.5f);
    // Root and middle multiply to 0.5 * 0.5 = 0.25, and the leaf adds nothing of its own.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::effectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(engine::CanvasGroup::blocksRaycastsInHierarchy(leaf));
    // Blocking raycasts and being interactable are separate switches, so turning one off at the
    // root leaves the other alone.
    EXPECT_TRUE(engine::CanvasGroup::interactableInHierarchy(leaf));
    // Cuts the chain at the middle object: its own 0.5 still counts for the leaf, but the root's
    // opacity and raycast setting no longer reach it.
    engine::CanvasGroup::of(middle).setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::effectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(engine::CanvasGroup::blocksRaycastsInHierarchy(leaf));
}

} // namespace
