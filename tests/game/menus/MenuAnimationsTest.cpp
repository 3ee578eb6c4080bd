/*
 * Drives the menu's switching between main panel, image and settings without playing a clip. A
 * test puts the three objects into a chosen on/off state, calls a relay or the manager itself, and
 * compares one line of text that sums up all three objects. A relay passes its name on to the
 * manager, which switches the next object on and sets its animator's parameters. Cases that share
 * a fixture go through showOnly first, because parameters set by one case would otherwise show up
 * in the next.
 */
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "game/menus/AnimatorEventsManager.hpp"
#include "game/menus/MenuAnimationsManager.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// The three animated objects of the menu, each with its relay, but clips that never end on their
// own: the tests call the relays as the clips' end events would.
class MenuAnimationsTest : public patroltest::PatrolFixture {
protected:
    MenuAnimationsTest() {
        scene([&] {
            // The manager has to exist before the animated objects, because animated() hands this
            // pointer to each relay as it builds it.
            manager = &engine.createObject("Menu").addComponent<game::MenuAnimationsManager>();
            engine::AnimatorControllerBuilder panel;
            // Neither controller has a transition, so nothing consumes what the manager sets. A
            // raised trigger stays pending and "Hide" stays true, which is what lets describe()
            // read the request back afterwards.
            panel.addBool("Hide").addState("Shown");
            engine::AnimatorControllerBuilder picture;
            picture.addTrigger("move").addTrigger("moveBack").addState("Idle");
            manager->mainPanel = &animated("MainPanel", panel);
            manager->imageAnimator = &animated("Image", picture);
            manager->SettingsPanel = &animated("Settings", panel);
        });
        frames(1);
    }

    engine::Animator& animated(const std::string& name, const engine::AnimatorControllerBuilder& controller) {
        auto& object = engine.createObject(name + "Object");
        auto& animator = object.addComponent<engine::Animator>(controller.build());
        auto& relay = object.addComponent<game::AnimatorEventsManager>();
        relay.menuAnimationsManager = manager;
        // The relay holds the bare name while its object is called, for example, "ImageObject".
        // Events are told apart by this string, so the object's own name plays no part in the
        // flow.
        relay.menuAnimationEvent = name;
        return animator;
    }

    game::AnimatorEventsManager& relay(engine::Animator& animator) {
        return *animator.gameObject().getComponent<game::AnimatorEventsManager>();
    }

    // Switching off first makes each animator start over, with its parameters at their defaults.
    void showOnly(bool main, bool image, bool settings) {
        for (auto* animator :
             {manager->mainPanel.get(), manager->imageAnimator.get(), manager->SettingsPanel.get()})
            animator->gameObject().setActive(false);
        // By now all three are off, so an object that was shown before and is shown again still
        // goes through a full off-and-on change.
        manager->mainPanel->gameObject().setActive(main);
        manager->imageAnimator->gameObject().setActive(image);
        manager->SettingsPanel->gameObject().setActive(settings);
    }

    // Which objects are shown, and what was asked of them.
    std::string describe() {
        // The active check comes first: a panel that is switched off reads "off" whatever its
        // "Hide" parameter holds.
        auto panel = [](engine::Animator& a) {
            if (!a.gameObject().activeSelf())
                return std::string("off");
            return a.getBool("Hide") ? std::string("hiding") : std::string("shown");
        };
        engine::Animator& image = *manager->imageAnimator;
        std::string picture = image.gameObject().activeSelf() ? "on" : "off";
        // Both triggers are looked at, so a wrong extra request is visible too: with both raised
        // the text would be "on+move+moveBack".
        if (image.gameObject().activeSelf() && image.getTrigger("move"))
            picture += "+move";
        if (image.gameObject().activeSelf() && image.getTrigger("moveBack"))
            picture += "+moveBack";
        return fmt::format("main {} / image {} / settings {}", panel(*manager->mainPanel), picture,
                           panel(*manager->SettingsPanel));
    }

    game::MenuAnimationsManager* manager = nullptr;
};

TEST_F(MenuAnimationsTest, EachRelayForwardsItsNameAndSwitchesItsObjectOff) {
    enum Relay { MainPanel, Image, Settings };
    // Each row shows one object, fires one call on that object's relay and gives the expected
    // state of all three. In the second row the image is shown and DisableObject is called: the
    // image goes off and settings come on, with "Hide" still false, hence "settings shown".
    const struct {
        Relay relay;
        bool enabling; // EnableObject rather than DisableObject
        bool main, image, settings;
        const char* after;
    } cases[] = {
        {MainPanel, false, true, false, false, "main off / image on+move / settings off"},
        {Image, false, false, true, false, "main off / image off / settings shown"},
        {Settings, false, false, false, true, "main off / image on+moveBack / settings off"},
        {Image, true, false, true, false, "main shown / image off / settings off"},
        // "EnabledMainPanel" and "EnabledSettings" are not steps of the flow.
        {MainPanel, true, true, false, false, "main off / image off / settings off"},
        {Settings, true, false, false, true, "main off / image off / settings off"},
    };
    for (const auto& c : cases) {
        // Without this reset the "move" raised in the first row could still be pending in the
        // third, which expects "moveBack" alone.
        showOnly(c.main, c.image, c.settings);
        engine::Animator& animator = c.relay == MainPanel ? *manager->mainPanel
                                     : c.relay == Image   ? *manager->imageAnimator
                                                          : *manager->SettingsPanel;
        if (c.enabling)
            relay(animator).EnableObject();
        else
            relay(animator).DisableObject();
        // Comparing the whole line also catches a change to an object the step should have left
        // alone.
        EXPECT_EQ(describe(), c.after)
            << relay(animator).menuAnimationEvent << (c.enabling ? " enabling" : " disabling");
    }
}

TEST_F(MenuAnimationsTest, OpeningAndClosingStartWithTheHideClips) {
    // The two calls ending in Call only raise "Hide". The panel stays on and the image stays off,
    // since the next step waits for the relay at the end of the hide clip.
    showOnly(true, false, false);
    manager->OpenSettingsCall();
    EXPECT_EQ(describe(), "main hiding / image off / settings off");
    // The settings object is still off here, so its scale is brought down to a tenth before it is
    // ever shown.
    EXPECT_FLOAT_EQ(manager->SettingsPanel->transform().localScale().x, 0.1f);

    showOnly(false, false, true);
    manager->CloseSettingsCall();
    EXPECT_EQ(describe(), "main off / image off / settings hiding");

    // The image is brought in at once, while the settings object stays on with "Hide" false.
    showOnly(false, false, true);
    manager->CloseSettings();
    EXPECT_EQ(describe(), "main off / image on+moveBack / settings shown") << "skips the settings' hide clip";
}

TEST_F(MenuAnimationsTest, OtherNamesAreIgnored) {
    showOnly(true, false, false);
    // The names must match exactly: empty, without a prefix, in another case, with a trailing
    // space, or a parameter's name all do nothing. As none may change anything, one check after
    // the loop covers them all.
    for (const char* name : {"", "MainPanel", "disabledImage", "DisabledImage ", "EnabledMainPanel", "Hide"})
        manager->EventName(name);
    EXPECT_EQ(describe(), "main shown / image off / settings off");
}

} // namespace
