/*
 * Drives scripts through creation, activation and frames, and checks which hooks run and in what
 * order. Tests build their objects inside a creation batch, whose end releases the hooks held back
 * until then, and step the engine with frames(). Recorder components write to the one journal in
 * the fixture, so its contents give the call order across objects; clearing it limits the next
 * check to later hooks.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public EngineFixture {
protected:
    std::vector<std::string> journal;

    // The label serves as object name and as prefix of the journal entries, so "a" yields entries
    // such as "a.awake".
    Recorder& make(const std::string& label, Transform* parent = nullptr) {
        return engine.createObject(label, parent).addComponent<Recorder>(journal, label);
    }
};

// A component that reads, in awake, a field its builder set after adding it.
class ReadsFieldOnAwake : public Script {
public:
    int speed = 0;
    // Starts at -1 so that an awake that never ran is told apart from one that read the default
    // speed of 0.
    int seenInAwake = -1;
    void awake() override { seenInAwake = speed; }
};

TEST_F(LifecycleTest, BatchRunsAwakeForAllThenOnEnableThenStartBeforeFirstUpdate) {
    {
        Engine::CreationBatch batch(engine);
        make("a");
        make("b");
        EXPECT_TRUE(journal.empty()) << "creation calls wait for the batch";
    }
    EXPECT_THAT(journal, ElementsAre("a.awake", "b.awake", "a.onEnable", "b.onEnable"));
    journal.clear();
    frames(1);
    EXPECT_THAT(journal,
                ElementsAre("a.start", "b.start", "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"));
}

TEST_F(LifecycleTest, AwakeSeesFieldsSetByTheBuilder) {
    ReadsFieldOnAwake* script = nullptr;
    {
        Engine::CreationBatch batch(engine);
        script = &engine.createObject("car").addComponent<ReadsFieldOnAwake>();
        script->speed = 7;
    }
    EXPECT_EQ(script->seenInAwake, 7);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesWhenFirstActivated) {
    Recorder* r = nullptr;
    {
        Engine::CreationBatch batch(engine);
        r = &make("sleeper");
        // Switched off before the batch ends, so the object has had neither awake nor onEnable
        // when the frames below run.
        r->gameObject().setActive(false);
    }
    frames(2);
    EXPECT_TRUE(journal.empty());
    // Awake and onEnable run inside this call, while start waits for the next frame.
    r->gameObject().setActive(true);
    EXPECT_THAT(journal, ElementsAre("sleeper.awake", "sleeper.onEnable"));
    journal.clear();
    frames(1);
    EXPECT_THAT(journal, ElementsAre("sleeper.start", "sleeper.update", "sleeper.lateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndHidesThemFromSearches) {
    Recorder* child = nullptr;
    {
        Engine::CreationBatch batch(engine);
        auto& parent = make("parent");
        child = &make("child", &parent.transform());
        child->gameObject().setTag("Enemy");
    }
    frames(1);
    journal.clear();
    child->transform().parent()->gameObject().setActive(false);
    EXPECT_THAT(journal, ElementsAre("parent.onDisable", "child.onDisable"));
    EXPECT_EQ(engine.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), nullptr);
    // The child's own flag stays true; activeInHierarchy is false because it also takes in the
    // parent's flag.
    EXPECT_TRUE(child->gameObject().activeSelf());
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    journal.clear();
    frames(1);
    EXPECT_TRUE(journal.empty()) << "inactive objects get no updates";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsStartForLater) {
    Recorder* r = nullptr;
    {
        Engine::CreationBatch batch(engine);
        r = &make("r");
        r->setEnabled(false);
    }
    EXPECT_THAT(journal, ElementsAre("r.awake"));
    frames(1);
    r->setEnabled(true);
    frames(1);
    // The journal was not cleared, so this also shows that the first frame added nothing: start
    // was held until the component was enabled.
    EXPECT_THAT(journal, ElementsAre("r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"));
}

TEST_F(LifecycleTest, ApplicationFocusAndPauseReachActiveScriptsAtTheNextFrame) {
    {
        Engine::CreationBatch batch(engine);
        make("a");
    }
    frames(1);
    journal.clear();
    engine.postFocus(false);
    engine.postPause(true);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_THAT(journal, ElementsAre("a.blur", "a.pause", "a.update", "a.lateUpdate"));
}

class Thrower : public Script {
public:
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAScriptIsLoggedAndTheFrameGoesOn) {
    {
        Engine::CreationBatch batch(engine);
        // Created before "good", so its exception comes while "good" still waits for its update in
        // the same frame.
        engine.createObject("bad").addComponent<Thrower>();
        make("good");
    }
    frames(1);
    EXPECT_TRUE(capture->contains("Exception in Thrower.update on \"bad\": boom"));
    EXPECT_THAT(journal, ::testing::Contains("good.update"));
}

} // namespace
