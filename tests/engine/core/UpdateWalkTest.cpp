/*
 * Checks which components the per-frame update and late update walks visit, in what order, and how
 * changes made in the middle of a walk take effect. Scripts write to a shared journal, and the
 * engine's two counts show how many are in each walk. Most tests let a first frame pass to get the
 * start hooks out of the way, then clear the journal.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class UpdateWalkTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

// Data only: no per-frame hook of its own.
class Holder : public Script {
public:
    int value = 0;
};

// Late only.
class LateOnly : public Script {
public:
    // Keeps a reference, so the journal must outlive the component's last hook.
    explicit LateOnly(std::vector<std::string>& journal) : journal_(journal) {}
    void lateUpdate() override { journal_.push_back("late.lateUpdate"); }

private:
    std::vector<std::string>& journal_;
};

// Inherits its update from a base that overrides it.
class InheritsUpdate : public Recorder {
public:
    using Recorder::Recorder;
};

TEST_F(UpdateWalkTest, OnlyTypesWithTheHookAreWalkedAndTheyGoInCreationOrder) {
    GameObject* first = nullptr;
    {
        Engine::CreationBatch batch(engine);
        first = &engine.createObject("first");
        first->addComponent<Holder>();
        first->addComponent<Recorder>(journal, "a");
        auto& second = engine.createObject("second");
        second.addComponent<InheritsUpdate>(journal, "b");
        second.addComponent<LateOnly>(journal);
        second.addComponent<Holder>();
    }
    // Goes last in both walks: the order is that of the components' creation, not of their
    // objects.
    first->addComponent<Recorder>(journal, "c"); // later than b, on an earlier object
    frames(1);
    journal.clear();
    frames(1);
    EXPECT_THAT(journal, ElementsAre("a.update", "b.update", "c.update", "a.lateUpdate", "b.lateUpdate",
                                     "late.lateUpdate", "c.lateUpdate"));
    EXPECT_EQ(engine.updatingCount(), 3u) << "the holders and the late-only script are not walked";
    // The three recorders, one of which inherits its hooks, plus the late-only script.
    EXPECT_EQ(engine.lateUpdatingCount(), 4u);
}

// Changes another component, or itself, when its update comes.
class Toggler : public Recorder {
public:
    using Recorder::Recorder;
    // Runs once: update() moves it out and empties the member before calling it, so later updates
    // just record.
    std::function<void()> act;
    void update() override {
        // Recorded before the action, so the hooks an action sets off follow this entry in the
        // journal.
        Recorder::update();
        if (act)
            std::exchange(act, nullptr)();
    }
};

TEST_F(UpdateWalkTest, ChangesMadeDuringTheWalkCountFromTheMomentTheyAreMade) {
    std::vector<Toggler*> t;
    {
        Engine::CreationBatch batch(engine);
        for (const char* name : {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"})
            t.push_back(&engine.createObject(name).addComponent<Toggler>(journal, name));
    }
    frames(1);
    // Having started already, it needs no start step when t1 switches it on again in mid-walk.
    t[6]->setEnabled(false); // started, then switched off
    frames(1);
    journal.clear();

    t[1]->act = [&] {
        t[0]->setEnabled(false);             // already called: nothing more this frame
        t[2]->gameObject().setActive(false); // not yet called: skipped
        t[6]->setEnabled(true);              // not yet called: called in this walk
    };
    t[3]->act = [&] { engine.destroy(t[3]->gameObject()); }; // itself: the next one still comes
    // This destroys just the component, where the line above destroys the whole object. Both t[3]
    // and t[5] must not be used after this frame.
    t[4]->act = [&] { engine.destroy(*t[5]); };              // a later one: skipped
    frames(1);
    // Disable and destroy hooks appear at the point of the change, inside the update walk. The
    // late walk then leaves out t0, t2, t3 and t5, though t0 and t3 had their update.
    EXPECT_THAT(journal, ElementsAre("t0.update", "t1.update", "t0.onDisable", "t2.onDisable", "t6.onEnable",
                                     "t3.update", "t3.onDisable", "t3.onDestroy", "t4.update", "t5.onDisable",
                                     "t5.onDestroy", "t6.update", "t7.update", "t1.lateUpdate",
                                     "t4.lateUpdate", "t6.lateUpdate", "t7.lateUpdate"));

    journal.clear();
    t[0]->setEnabled(true);
    t[2]->gameObject().setActive(true);
    frames(1);
    // t0 and t2 return to their old places by creation order, not to the end.
    EXPECT_THAT(journal, ElementsAre("t0.onEnable", "t2.onEnable", "t0.update", "t1.update", "t2.update",
                                     "t4.update", "t6.update", "t7.update", "t0.lateUpdate", "t1.lateUpdate",
                                     "t2.lateUpdate", "t4.lateUpdate", "t6.lateUpdate", "t7.lateUpdate"));
    // Eight were made, and t3 and t5 are destroyed.
    EXPECT_EQ(engine.updatingCount(), 6u);
}

TEST_F(UpdateWalkTest, AComponentEnabledBeforeItHasStartedWaitsForItsStart) {
    Recorder* late = nullptr;
    {
        Engine::CreationBatch batch(engine);
        late = &engine.createObject("late").addComponent<Recorder>(journal, "late");
        late->gameObject().setActive(false);
    }
    frames(1);
    late->gameObject().setActive(true); // wakes now, starts at the next frame's start step
    // Enabled but not started, so it is not yet in the walk.
    EXPECT_EQ(engine.updatingCount(), 0u);
    frames(1);
    EXPECT_THAT(journal,
                ElementsAre("late.awake", "late.onEnable", "late.start", "late.update", "late.lateUpdate"));
}

} // namespace
