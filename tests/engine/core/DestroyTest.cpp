/*
 * Checks what destroying an object or component does at once and what waits for the end of the
 * frame. Searches and handles drop the target immediately and its disable and destroy hooks run
 * inside the call, while the memory stays until the frame ends. A parent and child with recorders
 * write their hooks to a shared journal. Tests usually step one frame first and clear the journal,
 * so that start-up hooks do not mix with the destroy hooks.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;

    void SetUp() override {
        Engine::CreationBatch batch(engine);
        parent = &engine.createObject("parent");
        parent->setTag("ToCatch");
        parent->addComponent<Recorder>(journal, "parent");
        child = &engine.createObject("child", &parent->transform());
        child->setTag("Enemy");
        child->addComponent<Recorder>(journal, "child");
    }
};

TEST_F(DestroyTest, TakesTheTreeOutOfSearchesAtOnceAndFreesItAtTheEndOfTheFrame) {
    frames(1);
    Handle<GameObject> parentHandle(parent), childHandle(child);
    Handle<Recorder> script(child->getComponent<Recorder>());
    // A weak pointer does not keep the lifetime alive itself, so the last check shows that the
    // handles above do.
    std::weak_ptr<Lifetime> life = parent->lifetime();
    journal.clear();

    engine.destroy(*parent);

    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(script);
    EXPECT_EQ(engine.findWithTag("ToCatch"), nullptr);
    EXPECT_EQ(engine.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(engine.find("child"), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<Recorder>().empty());
    // The parent gets both of its hooks before the child gets its first.
    EXPECT_THAT(journal,
                ElementsAre("parent.onDisable", "parent.onDestroy", "child.onDisable", "child.onDestroy"));
    EXPECT_EQ(engine.objectCount(), 0u);

    journal.clear();
    frames(1);
    EXPECT_TRUE(journal.empty()) << "destroyed objects get no more calls";
    EXPECT_TRUE(engine.allObjects().empty());
    EXPECT_FALSE(life.expired()) << "the lifetime outlives the object while a handle watches it";
}

TEST_F(DestroyTest, DestroyingTwiceAndDestroyingAChildFirstAreHarmless) {
    frames(1);
    engine.destroy(*child);
    engine.destroy(*child);
    EXPECT_EQ(parent->transform().childCount(), 0u) << "a destroyed child leaves its parent at once";
    EXPECT_NE(engine.findWithTag("ToCatch"), nullptr);
    // The child has already left the tree, so destroying the parent must not run its hooks a
    // second time.
    engine.destroy(*parent);
    frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.onDestroy"), 1);
}

TEST_F(DestroyTest, DelayedDestroyWaitsGameSeconds) {
    frames(1);
    Handle<GameObject> h(parent);
    engine.destroy(*parent, 0.5f);
    // 0.5 s is 30 frames of 1/60 s, so the object must live through 29 and go in the next one.
    frames(29);
    EXPECT_TRUE(h);
    frames(1);
    EXPECT_FALSE(h);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
    frames(1);
    auto* script = child->getComponent<Recorder>();
    engine.destroy(*script);
    EXPECT_EQ(child->getComponent<Recorder>(), nullptr);
    EXPECT_NE(engine.findWithTag("Enemy"), nullptr);
    frames(1);
    // Lookup by type misses the component at once, but the component list is checked only after a
    // frame.
    EXPECT_TRUE(child->components().empty());
}

// A script that destroys its own object in update and then touches itself: memory is still there.
class SelfDestroyer : public Script {
public:
    // Throwing is how this script reports a failure; the test looks for it in the captured log.
    void update() override {
        engine().destroy(gameObject());
        if (gameObject().name() != "self") // still readable until the end of the frame
            throw std::logic_error("object memory gone during its own update");
    }
};

TEST_F(DestroyTest, AScriptMayDestroyItsOwnObjectAndFinishItsUpdate) {
    SelfDestroyer* s = nullptr;
    {
        Engine::CreationBatch batch(engine);
        s = &engine.createObject("self").addComponent<SelfDestroyer>();
    }
    // The raw pointer must not be used after the frame, when the object's memory is gone, so the
    // handle is made beforehand.
    Handle<SelfDestroyer> handle(s);
    frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.find("self"), nullptr);
    EXPECT_FALSE(capture->contains("Exception"));
}

} // namespace

namespace {

// Destroys its own object again from its disable hook, as a cleanup script might.
class DestroysAgainOnDisable : public enginetest::Recorder {
public:
    using Recorder::Recorder;
    // The second destroy call comes while the first is still running its hooks. The object must
    // already be marked as destroyed by then, or the two would call each other without end.
    void onDisable() override {
        Recorder::onDisable();
        engine().destroy(gameObject());
    }
};

TEST_F(DestroyTest, DestroyingAgainFromADestroyHookRunsTheHooksOnce) {
    GameObject* self = nullptr;
    {
        Engine::CreationBatch batch(engine);
        self = &engine.createObject("self");
        self->addComponent<DestroysAgainOnDisable>(journal, "self");
    }
    frames(1);
    // The first frame also wrote awake, enable, start and update entries, which would break the
    // exact match below.
    journal.clear();
    engine.destroy(*self);
    EXPECT_THAT(journal, ElementsAre("self.onDisable", "self.onDestroy"));
}

} // namespace
