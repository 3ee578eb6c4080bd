/*
 * Checks that the escape key, a lost focus and each pause notification open the panel and fire the
 * pause button's click listeners. The fixture wires the handler to an inactive panel and to a
 * button whose listener counts clicks. The tests then feed in engine events, step frames and read
 * the panel state and the count.
 */
#include "game/patrol/PauseInputHandler.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/Keys.hpp"
#include "engine/ui/Button.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>

namespace {

class PauseInputHandlerTest : public patroltest::PatrolFixture {
protected:
    void SetUp() override {
        scene([&] {
            panel = &engine.createObject("PausePanel");
            panel->setActive(false);
            auto& button = engine.createObject("PauseButton").addComponent<engine::Button>();
            button.onClick.add([&] { ++pauses; });
            pause = &engine.createObject("PauseTrigger").addComponent<game::PauseInputHandler>();
            pause->pausePanel = panel;
            pause->toInvokeOnPaused = &button;
        });
        frames(1);
    }

    game::PauseInputHandler* pause = nullptr;
    engine::GameObject* panel = nullptr;
    int pauses = 0;
};

TEST_F(PauseInputHandlerTest, BackKeyPausesAsThePauseButtonWould) {
    engine::Input::of(engine).queue().keyPress(engine::keys::escape);
    frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(pauses, 1);
    frames(2);
    EXPECT_EQ(pauses, 1) << "once per press";
}

TEST_F(PauseInputHandlerTest, LosingFocusAndEveryPauseNotificationPause) {
    engine.postFocus(true);
    frames(1);
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(panel->activeSelf());

    engine.postFocus(false);
    engine.postPause(true);
    engine.postPause(false);
    frames(1);
    EXPECT_TRUE(panel->activeSelf());
    // Three adds up as one for the lost focus and one for each postPause call, whether its
    // argument is true or false.
    EXPECT_EQ(pauses, 3);
}

} // namespace
