/*
 * Exercises small scene scripts that act when their scene starts, as frames pass, when called, or
 * across a scene load. Fields are set inside the scene() callback, before the frames that let a
 * script act on them. Results are read mostly from the objects' own active flags, which shown()
 * packs into a string of ones and zeros in list order.
 */
#include "game/menus/ActivateObjects.hpp"
#include "game/menus/DontDestroy.hpp"
#include "game/menus/EnableAtStart.hpp"
#include "game/menus/ScreenOrientation.hpp"
#include "game/menus/StartChildrenWithDelay.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SceneScriptsTest : public patroltest::PatrolFixture {
protected:
    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine.createObject(name, parent ? &parent->transform() : nullptr);
    }

    // The object's own flag is read, so an inactive parent would not turn a '1' into a '0'. For a
    // panel that is on and a menu that is off the result is "10".
    static std::string shown(const std::vector<engine::GameObject*>& objects) {
        std::string pattern;
        for (auto* o : objects)
            pattern += o->activeSelf() ? '1' : '0';
        return pattern;
    }
};

// The scene's wish reaches the engine's screen when the scene starts, for the platform to answer.
TEST_F(SceneScriptsTest, ScreenOrientationAsksTheScreenForItsOrientationAtStart) {
    for (const auto& [vertical, wanted] : {std::pair{false, engine::Screen::Orientation::Landscape},
                                           std::pair{true, engine::Screen::Orientation::Portrait}}) {
        game::ScreenOrientation* orientation = nullptr;
        scene([&] {
            orientation = &object("Orientation").addComponent<game::ScreenOrientation>();
            // The flag is in place before the first frame, when the script turns it into a
            // request.
            orientation->SetOrientationToVertical = vertical;
        });
        frames(1);
        EXPECT_EQ(engine.screen().requestedOrientation, wanted);
        EXPECT_EQ(orientation->requestedOrientation(), wanted);
    }
}

TEST_F(SceneScriptsTest, ChildrenWithNoDelayComeInOnePerFrameInListOrder) {
    std::vector<engine::GameObject*> children;
    scene([&] {
        auto& group = object("Group").addComponent<game::StartChildrenWithDelay>();
        // The names are out of alphabetical order on purpose of the check: only the order of the
        // list can produce the expected pattern. The objects are also created without a parent, so
        // the list alone ties them to the group.
        for (const char* name : {"C", "A", "B"}) {
            children.push_back(&object(name));
            group.children.emplace_back(children.back());
        }
    });
    // The first entry is taken before any frame has been run by the test, and the first object is
    // already on: "100". Each of the next two frames adds one, and the third changes nothing
    // because the list is used up.
    std::vector<std::string> seen{shown(children)};
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        seen.push_back(shown(children));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "110", "111", "111"}));
}

TEST_F(SceneScriptsTest, EnableAtStartSetsTheObjectOnItsFirstFrame) {
    engine::GameObject *hidden = nullptr, *kept = nullptr;
    scene([&] {
        hidden = &object("Hidden");
        hidden->addComponent<game::EnableAtStart>().enableAtStart = false;
        kept = &object("Kept");
        kept->addComponent<game::EnableAtStart>().enableAtStart = true;
    });
    frames(2);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
}

TEST_F(SceneScriptsTest, ActivateObjectsSwitchesTwoGroupsAndSkipsEmptyEntries) {
    // With neither flag both objects stay as they were. disableAtStart alone takes the panel away,
    // enableAtStart alone shows the panel and hides the menu, and with both set the result is that
    // of enableAtStart.
    const struct {
        bool disableAtStart, enableAtStart;
        const char* afterStart; // panel, menu
    } cases[] = {{false, false, "11"}, {true, false, "01"}, {false, true, "10"}, {true, true, "10"}};
    for (const auto& c : cases) {
        game::ActivateObjects* swap = nullptr;
        engine::GameObject *panel = nullptr, *menu = nullptr;
        scene([&] {
            panel = &object("Panel");
            menu = &object("Menu");
            auto& gone = object("Gone");
            swap = &object("Switch").addComponent<game::ActivateObjects>();
            // The lists hold both kinds of empty entry: one that was null from the beginning, and
            // one whose object is destroyed further down, after it was put in the list. Neither
            // may stop the entries around it from being switched.
            swap->ToActivateObjects = {panel, nullptr, &gone};
            swap->ToDisableObjects = {nullptr, menu};
            swap->disableAtStart = c.disableAtStart;
            swap->enableAtStart = c.enableAtStart;
            engine.destroy(gone);
        });
        frames(1);
        EXPECT_EQ(shown({panel, menu}), c.afterStart) << c.disableAtStart << c.enableAtStart;

        // Each call sets both groups outright instead of flipping them, so the result is the same
        // from all four starting patterns.
        swap->activateObjects();
        EXPECT_EQ(shown({panel, menu}), "10");
        swap->deactivateObjects();
        EXPECT_EQ(shown({panel, menu}), "01");
    }
}

TEST_F(SceneScriptsTest, DontDestroyKeepsItsObjectAcrossLoads) {
    engine.sceneList().add("Menu", [](engine::Engine& e) {
        auto& canvas = e.createObject("Canvas");
        // This object asks to be kept while sitting under a canvas that does not, so it can
        // survive only by leaving that parent.
        e.createObject("Loose", &canvas.transform()).addComponent<game::DontDestroy>();
        auto& holder = e.createObject("Holder");
        e.createObject("Held", &holder.transform()).addComponent<game::DontDestroy>().isChild = true;
    });
    // The second scene creates nothing, so whatever is found after the second load must have come
    // over from the first.
    engine.sceneList().add("Day", [](engine::Engine&) {});
    engine.loadScene(0);
    frames(1);
    engine.loadScene(1);
    frames(1);

    // A missing object ends the test here, because the next line dereferences the search result.
    ASSERT_NE(engine.find("Loose"), nullptr);
    EXPECT_EQ(engine.find("Loose")->transform().parent(), nullptr) << "taken out from under its parent";
    EXPECT_EQ(engine.find("Canvas"), nullptr);
    ASSERT_NE(engine.find("Held"), nullptr);
    EXPECT_EQ(engine.find("Held")->transform().parent(), &engine.find("Holder")->transform())
        << "a child keeps its place, and its top-level parent survives with it";
}

} // namespace
