/*
 * Sends pointer events through the UI and records which control reacts, to check hit order,
 * ownership of a press and blocking. The click handlers append names to one shared list, whose
 * order shows which control got which tap. Input is queued first and takes effect when a frame
 * runs; the fixture's press, drag, release and tap do both steps, while a test that needs several
 * events in one frame fills the queue itself. The last test drives the callback list alone,
 * without an engine.
 */
#include "UiFixture.hpp"
#include "engine/animation/CanvasGroup.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <gmock/gmock.h>
#include <stdexcept>

using namespace engine;
using namespace enginetest;

namespace {

// Two overlapping buttons: "back" first (drawn first), "front" over its right half.
class PointerRoutingTest : public UiFixture {
protected:
    PointerRoutingTest() {
        back.gameObject().addComponent<Image>();
        front.gameObject().addComponent<Image>();
        back.onClick.add([this] { clicks.push_back("back"); });
        front.onClick.add([this] { clicks.push_back("front"); });
        frames(1);
    }
    // back covers x 200 to 600 and front 400 to 800. Members are initialised in declaration order,
    // which makes front the later sibling; swapping the two lines would swap which one is in
    // front.
    Button& back = control<Button>("back", {400, 1000}, {400, 200});
    Button& front = control<Button>("front", {600, 1000}, {400, 200});
    std::vector<std::string> clicks;
    const Vector2 overlap = screen({550, 1000}), backOnly = screen({250, 1000}), nowhere = screen({100, 100});
};

TEST_F(PointerRoutingTest, AClickGoesToTheFrontMostControlOnly) {
    tap(overlap);
    tap(backOnly);
    EXPECT_THAT(clicks, ::testing::ElementsAre("front", "back"));
    back.transform().setAsLastSibling(); // now drawn last, so in front
    tap(overlap);
    EXPECT_THAT(clicks, ::testing::ElementsAre("front", "back", "back"));
}

TEST_F(PointerRoutingTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    press(backOnly);
    EXPECT_EQ(back.state(), Selectable::State::Pressed);
    release(screen({750, 1000})); // over front only
    EXPECT_TRUE(clicks.empty());
    press(backOnly);
    drag(screen({700, 1500}));
    drag(backOnly); // wandered off and back
    release(backOnly);
    EXPECT_THAT(clicks, ::testing::ElementsAre("back"));
    EXPECT_EQ(back.state(), Selectable::State::Highlighted); // released, the mouse still over it
    EXPECT_EQ(front.state(), Selectable::State::Normal);
}

TEST_F(PointerRoutingTest, APressOnAControlIsOverTheUiForTheWholePress) {
    struct Probe : Script {
        void update() override {
            auto& input = Input::of(engine());
            // Notes only frames with a press or a release: the drag adds no entry, and the tap,
            // down and up in one frame, adds a single one, so three in total.
            if (input.primaryDown() || input.primaryUp())
                seen.push_back(UiSystem::of(engine()).isPointerOverUi());
        }
        std::vector<bool> seen;
    };
    auto& probe = engine.createObject("probe").addComponent<Probe>();
    press(overlap);
    drag(nowhere); // dragged off the control: the press still belongs to the UI
    release(nowhere);
    tap(nowhere);
    EXPECT_THAT(probe.seen, ::testing::ElementsAre(true, true, false));
    queue().pointerMove(mousePointerId, backOnly); // hovering counts too
    frames(1);
    EXPECT_TRUE(ui().isPointerOverUi(mousePointerId));
    EXPECT_EQ(ui().hovered(), &back);
    EXPECT_EQ(back.state(), Selectable::State::Highlighted);
}

TEST_F(PointerRoutingTest, DisabledControlsBlockButDoNotReact) {
    front.setInteractable(false);
    tap(overlap);
    EXPECT_TRUE(clicks.empty()); // not passed on to the button behind
    EXPECT_EQ(ui().controlAt(overlap), &front);
    EXPECT_EQ(front.state(), Selectable::State::Disabled);
    EXPECT_EQ(front.gameObject().getComponent<Image>()->drawTint(), ColorBlock{}.disabled);
    EXPECT_FALSE(front.click());

    CanvasGroup::of(front.gameObject()).setBlocksRaycasts(false); // now the press passes through
    tap(overlap);
    EXPECT_THAT(clicks, ::testing::ElementsAre("back"));
    front.gameObject().setActive(false);
    EXPECT_EQ(ui().controlAt(screen({750, 1000})), nullptr);
}

// The label is placed from front's bottom-left corner, {400, 900}, so its centre is {250, 1000}
// and it spans x 150 to 350. The tap at x 300 is on the label and on back, but outside front's own
// rectangle.
TEST_F(PointerRoutingTest, ALabelDoesNotCatchThePointerButItsButtonDoes) {
    // The front button's label sticks out to the left, over the back button only.
    GameObject& label = box("label", {-150, 100}, {200, 100}, &front.gameObject());
    label.addComponent<Text>().setText("Go");
    tap(screen({300, 1000}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("back"));
    label.getComponent<Text>()->setRaycastTarget(true); // a caught press bubbles up to its button
    tap(screen({300, 1000}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("back", "front"));
}

TEST_F(PointerRoutingTest, AThrowingCallbackIsLoggedAndTheRestOfTheFrameGoesOn) {
    back.onClick.add([] { throw std::runtime_error("boom"); });
    queue().tap(mousePointerId, backOnly);
    // Both taps wait for the same frame, so this one is reached only if the exception from the
    // first does not end input handling.
    queue().tap(mousePointerId, overlap);
    frames(1);
    EXPECT_THAT(clicks, ::testing::ElementsAre("back", "front"));
    EXPECT_TRUE(capture->contains("Exception in Button.onPointerClick on \"back\": boom"));
}

TEST_F(PointerRoutingTest, ACallbackMayBuildTheObjectsThatTheNextPressHits) {
    back.onClick.add([this] {
        auto& made = control<Button>("made", {200, 300}, {100, 100});
        made.onClick.add([this] { clicks.push_back("made"); });
    });
    tap(backOnly);
    tap(screen({200, 300}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("back", "made"));
}

TEST(CallbackList, CallsInOrderAndSurvivesChangesDuringACall) {
    CallbackList<int> list;
    std::vector<int> calls;
    // Captured by reference, because the first callback needs an id that is assigned only after
    // that callback has been added.
    CallbackList<int>::Id second = 0;
    list.add([&](int v) {
        calls.push_back(v);
        list.remove(second); // takes effect from the next call
        list.add([&](int w) { calls.push_back(w * 100); });
    });
    second = list.add([&](int v) { calls.push_back(v * 10); });
    // The list changes while it is being called, yet this call runs just the two callbacks it
    // began with: 1, then 1 * 10. The one added meanwhile would have given 100.
    list.invoke(1);
    EXPECT_THAT(calls, ::testing::ElementsAre(1, 10));
    list.removeAll();
    list.invoke(2);
    EXPECT_EQ(calls.size(), 2u);
}

} // namespace
