// The menu's door to the lab: it opens the lab, carries the lab's badge, and the remote flag can
// close it.
#include "game/foundation/SaveKeys.hpp"
#include "game/research/ResearchNotification.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/menu/MenuSceneFixture.hpp"

#include <optional>

namespace {

namespace keys = game::keys;
using ResearchDoorTest = menutest::MenuSceneFixture;

TEST_F(ResearchDoorTest, TheDoorOpensTheLab) {
    openMenu();
    // The assertion ends the test if the tap fails, since the scene index would then say nothing
    // about the door.
    ASSERT_TRUE(tap("ResearchButton"));
    seconds(1.1f);
    EXPECT_EQ(engine.activeSceneIndex(), scenes::BuildList::researchLab);
}

TEST_F(ResearchDoorTest, TheRemoteFlagOpensOrClosesTheDoor) {
    // The absent case must come first: no turn of the loop removes the key, so once true or false
    // is saved it could not be tried again.
    for (const std::optional<bool> flag :
         {std::optional<bool>{}, std::optional<bool>{true}, std::optional<bool>{false}}) {
        if (flag)
            save().save(keys::enableResearch, *flag);
        openMenu();
        // An absent flag counts as true, so the door is hidden only when false was saved.
        EXPECT_EQ(shown("ResearchButton"), flag.value_or(true))
            << (flag ? *flag ? "true" : "false" : "absent");
    }
}

TEST_F(ResearchDoorTest, TheBadgeShowsWhileTheLabHasSomethingToDo) {
    openMenu();
    EXPECT_FALSE(shown("ResearchBadge")) << "at level 0 no card is open";
    save().save(keys::currentLevel, 1);
    openMenu();
    EXPECT_TRUE(shown("ResearchBadge"));
    EXPECT_GT(object("ResearchButton").getComponent<game::ResearchNotification>()->questionCount, 0)
        << "the badge knows the lab's questions";
    save().save(keys::questionTries(0), -1);
    // The menu is not reopened here, so the badge has to notice the changed tries by itself within
    // this time.
    seconds(2.1f);
    EXPECT_FALSE(shown("ResearchBadge"));
}

} // namespace
