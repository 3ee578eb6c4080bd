/*
 * Drives a drop-down with taps and direct calls, and checks its value, its caption, where its list
 * opens and what it reports. The fixture records the drop-down's changes and the clicks of a
 * button behind it in one vector, so a test can see both what happened and in what order.
 */
#include "engine/ui/Dropdown.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;

namespace {

class DropdownTest : public UiFixture {
protected:
    DropdownTest() {
        GameObject& label = box("label", {300, 50}, {600, 100}, &dropdown.gameObject());
        dropdown.setCaptionText(&label.addComponent<Text>());
        dropdown.setOptions({"Student", "Teacher", "Other"});
        dropdown.onValueChanged.add([this](int v) { chosen.push_back(v); });
        // Option indices start at 0, so -1 cannot be mistaken for a choice.
        behind.onClick.add([this] { chosen.push_back(-1); });
        frames(1);
    }
    GameObject& item(int index) {
        // Works only while the list is open, since the rows are children of the list object. They
        // stand in option order, so index 1 is "Teacher".
        return dropdown.listObject()->transform().child(static_cast<std::size_t>(index)).gameObject();
    }

    Button& behind = control<Button>("behind", {540, 300}, {300, 100});
    Dropdown& dropdown = control<Dropdown>("occupation", {540, 1200}, {600, 100});
    std::vector<int> chosen;
};

TEST_F(DropdownTest, TheValueIsAlwaysAnOption) {
    EXPECT_EQ(dropdown.captionText()->text(), "Student");
    dropdown.setValue(5);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.selectedText(), "Other");
    dropdown.setValue(-3);
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.setOptions({"Only"});
    dropdown.clearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.selectedText(), "");
    // Listeners get the value after clamping, 2 and not 5. Replacing and clearing the options
    // leaves the value at 0, so neither is reported.
    EXPECT_THAT(chosen, ::testing::ElementsAre(2, 0));
}

TEST_F(DropdownTest, ChoosingFromTheOpenListSelectsAndCloses) {
    tap(dropdown.gameObject());
    ASSERT_TRUE(dropdown.isExpanded());
    ASSERT_EQ(dropdown.listObject()->transform().childCount(), 3u);
    const UiRect first = RectTransform::of(item(0)).canvasRect();
    // The drop-down is 100 high and centred at 1200, so its lower edge is at 1150; y runs upwards
    // here.
    EXPECT_NEAR(first.y + first.height, 1150, 0.01f); // just below the drop-down
    EXPECT_EQ(item(1).getComponentInChildren<Text>()->text(), "Teacher");

    tap(item(1));
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText()->text(), "Teacher");
    EXPECT_THAT(chosen, ::testing::ElementsAre(1));
}

TEST_F(DropdownTest, APressOutsideClosesTheListAndReachesNothingBehind) {
    tap(dropdown.gameObject());
    // The list reaches from 1150 down to 850 and the button lies around 300, so it is not the list
    // itself that covers the button. The open state has to swallow the press wherever it lands.
    tap(behind.gameObject());
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_TRUE(chosen.empty());
    tap(behind.gameObject());
    EXPECT_THAT(chosen, ::testing::ElementsAre(-1));
}

TEST_F(DropdownTest, OpensUpwardsWithNoRoomBelow) {
    RectTransform::of(dropdown.gameObject()).setAnchoredPosition({540, 150});
    dropdown.show();
    const UiRect list = RectTransform::of(*dropdown.listObject()).canvasRect();
    // The drop-down now spans 100 to 200. Three rows of 100 do not fit in the 100 units below it,
    // so the list stands on its upper edge.
    EXPECT_NEAR(list.y, 200, 0.01f);
    EXPECT_NEAR(list.height, 300, 0.01f);
    dropdown.gameObject().setActive(false); // a hidden drop-down leaves no list behind
    EXPECT_FALSE(dropdown.isExpanded());
}

} // namespace
