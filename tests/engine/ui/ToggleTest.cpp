/*
 * Checks how toggles in a group switch one another and how one behaves after leaving it. The
 * callbacks write to a shared list, the toggle's index followed by + or -, so both the final
 * states and the order of notifications can be compared. Each test starts with toggle 0 on and an
 * empty list.
 */
#include "engine/ui/Toggle.hpp"

#include "UiFixture.hpp"
#include "engine/ui/ToggleGroup.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

// Three toggles side by side in one group, each noting its changes.
class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        for (int i = 0; i < 3; ++i) {
            Toggle& t = control<Toggle>("t" + std::to_string(i), {200.0f + 300 * i, 500}, {100, 100});
            t.onValueChanged.add(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            t.setGroup(&group);
            toggles.push_back(&t);
        }
        toggles[0]->setIsOn(true);
        // Drops the "0+" from the line above, so that tests see only their own changes.
        changes.clear();
        frames(1);
    }
    ToggleGroup& group = canvasObject.addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    std::vector<bool> states() const {
        std::vector<bool> on;
        for (Toggle* t : toggles)
            on.push_back(t->isOn());
        return on;
    }
};

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOff) {
    tap(toggles[2]->gameObject());
    EXPECT_THAT(states(), ::testing::ElementsAre(false, false, true));
    // The toggle that was on reports first, so a listener that keeps the latest "+" ends with the
    // new choice.
    EXPECT_THAT(changes, ::testing::ElementsAre("0-", "2+")); // the last callback names the choice
    toggles[1]->setIsOn(true);
    EXPECT_THAT(states(), ::testing::ElementsAre(false, true, false));
    EXPECT_EQ(group.activeToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleTest, TheLastOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    tap(toggles[0]->gameObject());
    EXPECT_TRUE(toggles[0]->isOn());
    // The refused tap is silent: no "0-" followed by "0+".
    EXPECT_TRUE(changes.empty());
    group.setAllowSwitchOff(true);
    tap(toggles[0]->gameObject());
    EXPECT_FALSE(group.anyTogglesOn());
    EXPECT_THAT(changes, ::testing::ElementsAre("0-"));
}

TEST_F(ToggleTest, ALoneToggleFlipsAndShowsItsCheckmark) {
    GameObject& mark = box("mark", {50, 50}, {40, 40}, &toggles[1]->gameObject());
    toggles[1]->setGroup(nullptr);
    toggles[1]->setCheckmark(&mark);
    // Handing over the mark hides it at once, as toggle 1 is off; no change of value or frame is
    // needed.
    EXPECT_FALSE(mark.activeSelf());
    tap(toggles[1]->gameObject());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[0]->isOn()); // no longer grouped with it
    EXPECT_TRUE(mark.activeSelf());
    tap(toggles[1]->gameObject());
    EXPECT_FALSE(mark.activeSelf());
}

} // namespace
