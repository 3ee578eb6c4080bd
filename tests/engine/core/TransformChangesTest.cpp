/*
 * Checks the engine's list of transforms changed since the list was last taken. Tests change
 * transforms, then call take(), which hands each listed transform to a callback and empties the
 * list; the fixture turns those into object names for comparison. A transform is listed once
 * however often it changed, and destroyed objects drop out.
 */
#include "EngineFixture.hpp"

#include <functional>
#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class TransformChangesTest : public EngineFixture {
protected:
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        engine.transformChanges().take([&](Transform& t) { taken.push_back(t.gameObject().name()); });
        return taken;
    }
};

// One way of changing a transform; the second argument matters just to the rows that set a parent.
struct ChangeCase {
    const char* what;
    std::function<void(Transform& moved, Transform& other)> change;
};

const ChangeCase changeCases[] = {
    {"local position",
     [](Transform& t, Transform&) {
         t.setLocalPosition({1, 2, 0});
     }},
    {"local angles",
     [](Transform& t, Transform&) {
         t.setLocalEulerAngles({0, 0, 30});
     }},
    {"local scale",
     [](Transform& t, Transform&) {
         t.setLocalScale({2, 2, 1});
     }},
    {"world position",
     [](Transform& t, Transform&) {
         t.setPosition({1, 2, 0});
     }},
    {"world angles",
     [](Transform& t, Transform&) {
         t.setEulerAngles({0, 0, 30});
     }},
    {"up axis",
     [](Transform& t, Transform&) {
         t.setUp({1, 0, 0});
     }},
    {"translate",
     [](Transform& t, Transform&) {
         t.translate({1, 0, 0});
     }},
    {"rotate",
     [](Transform& t, Transform&) {
         t.rotate({0, 0, 10});
     }},
    {"parent, world kept", [](Transform& t, Transform& other) { t.setParent(&other); }},
    {"parent, local kept", [](Transform& t, Transform& other) { t.setParent(&other, false); }},
};

TEST_F(TransformChangesTest, EveryKindOfChangeIsListedOnceUntilTaken) {
    auto& other = engine.createObject("other");
    // Away from the origin, so that taking it as parent alters the local position when the world
    // one is kept, and the world position when the local one is kept.
    other.transform().setPosition({5, 5, 0});
    for (const ChangeCase& c : changeCases) {
        SCOPED_TRACE(c.what);
        auto& moved = engine.createObject("moved");
        // Drops what setting up this round or the round before has listed, so the counts below
        // start from zero.
        engine.transformChanges().clear();

        c.change(moved.transform(), other.transform());
        EXPECT_EQ(engine.transformChanges().size(), 1u);
        c.change(moved.transform(), other.transform());
        // Three changes in all by now, of two kinds for most rows, and still one entry.
        moved.transform().translate({0.5f, 0, 0});
        EXPECT_THAT(take(), ElementsAre("moved"));
        EXPECT_THAT(take(), IsEmpty());

        moved.transform().translate({0.5f, 0, 0}); // listed again once it has been taken
        EXPECT_THAT(take(), ElementsAre("moved"));
        engine.destroy(moved);
    }
}

TEST_F(TransformChangesTest, ATransformChangedWhileTakingIsListedForTheNextTake) {
    auto& a = engine.createObject("a");
    a.transform().translate({1, 0, 0});
    // The callback changes the very transform it was handed. That must neither be lost nor extend
    // the walk under way.
    engine.transformChanges().take([](Transform& t) { t.translate({1, 0, 0}); });
    EXPECT_THAT(take(), ElementsAre("a"));
}

TEST_F(TransformChangesTest, DestroyedObjectsAreNeverHandedOverAndLeaveWhenFreed) {
    auto& kept = engine.createObject("kept");
    auto& gone = engine.createObject("gone");
    // Destroyed along with its parent, without a destroy call of its own.
    auto& goneChild = engine.createObject("goneChild", &gone.transform());
    kept.transform().translate({1, 0, 0});
    gone.transform().translate({1, 0, 0});
    goneChild.transform().translate({1, 0, 0});
    engine.destroy(gone);

    frames(1); // frees the destroyed objects: the list must not keep them
    auto& late = engine.createObject("late");
    late.transform().translate({1, 0, 0});
    // These are "kept" and "late"; had the two freed transforms stayed listed, the size would be
    // 4.
    EXPECT_EQ(engine.transformChanges().size(), 2u);
    EXPECT_THAT(take(), UnorderedElementsAre("kept", "late"));
}

} // namespace
