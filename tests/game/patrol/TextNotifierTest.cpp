/*
 * Checks that one notifier survives repeated scene loads, and that its message sets the text and
 * triggers the popup animation. The fixture registers a scene that creates a new notifier on every
 * load, so each reload brings in a rival copy.
 */
#include "game/patrol/TextNotifier.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>

namespace {

class TextNotifierTest : public patroltest::PatrolFixture {
protected:
    TextNotifierTest() {
        engine.sceneList().add("scene", [](engine::Engine& e) {
            auto& object = e.createObject("Notifier");
            auto& notifier = object.addComponent<game::TextNotifier>();
            notifier.notificationText = &object.addComponent<engine::Text>();
            engine::AnimatorControllerBuilder popup;
            popup.addTrigger("Show").addState("Hidden").addState("Shown");
            // Starting from any state, the trigger does not depend on which state the popup is in.
            popup.addAnyStateTransition("Shown").whenTriggered("Show");
            notifier.anim = &object.addComponent<engine::Animator>(popup.build());
        });
    }
};

TEST_F(TextNotifierTest, FirstNotifierOutlivesLoadsAndCopiesRemoveThemselves) {
    engine.loadScene(0);
    frames(1);
    auto* first = game::TextNotifier::instance.get();
    ASSERT_NE(first, nullptr);
    // Each pass must leave the same instance, not merely one instance, which is why the pointer is
    // compared as well as the count.
    for (int load = 0; load < 3; ++load) {
        engine.loadScene(0);
        frames(1);
    }
    EXPECT_EQ(game::TextNotifier::instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<game::TextNotifier>().size(), 1u);

    first->Notify("ZIQ Leaderboard +40");
    // Gives the animator a frame to act on the trigger before its state is read.
    frames(1);
    EXPECT_EQ(first->notificationText->text(), "ZIQ Leaderboard +40");
    EXPECT_TRUE(first->anim->isInState("Shown"));
}

} // namespace
