/*
 * Pins down the order of calls within a frame, for scripts, coroutines and engine systems alike.
 * Systems and scripts write into one journal, and each test compares it with an exact list, so a
 * missing, extra or moved call fails. Other tests cover systems taking turns by slot, scaled game
 * time, and objects or systems that are added while a frame is running.
 */
#include "EngineFixture.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

// Notes each system step of the frame into the same journal the scripts use.
class PhaseProbe : public EngineSystem {
public:
    // The slot belongs to the type, not to the instance, and decides when the system takes its
    // turn within each step.
    static constexpr FrameSlot frameSlot = FrameSlot::Services;
    explicit PhaseProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void beginFrame(Engine&) override { journal_.push_back("input"); }
    void sceneUnloading(Engine&) override { journal_.push_back("unload"); }
    void simulate(Engine&) override { journal_.push_back("physics"); }
    void animate(Engine&) override { journal_.push_back("animate"); }
    void draw(Engine&) override { journal_.push_back("draw"); }
    void endFrame(Engine&) override { journal_.push_back("end"); }

private:
    std::vector<std::string>& journal_;
};

class RoutineRecorder : public Recorder {
public:
    using Recorder::Recorder;
    void start() override {
        Recorder::start();
        startRoutine(loop());
    }
    Routine loop() {
        for (;;) {
            // The wait comes before the note, so the routine writes nothing in the frame that
            // starts it and first shows up in the second one, between update and animate.
            co_await NextFrame{};
            note("routine");
        }
    }
};

class FrameOrderTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(FrameOrderTest, StepsRunInTheDocumentedOrder) {
    engine.addSystem<PhaseProbe>(journal);
    engine.sceneList().add(
        "only", [this](Engine& e) { e.createObject("s").addComponent<RoutineRecorder>(journal, "s"); });
    // The load is only requested here and carried out inside the next frame, after the systems
    // have begun it. That is why input and unload come before the new script's awake, and why the
    // unload step runs even though no scene was loaded before.
    engine.loadScene(0);
    frames(1);
    EXPECT_THAT(journal, ElementsAre("input", "unload", "s.awake", "s.onEnable", "s.start", "physics",
                                     "s.update", "animate", "s.lateUpdate", "draw", "end"));
    journal.clear();
    frames(1);
    EXPECT_THAT(journal, ElementsAre("input", "physics", "s.update", "s.routine", "animate", "s.lateUpdate",
                                     "draw", "end"));
}

// Made in the reverse of their places: they still take their turns in the order of FrameSlot.
template <FrameSlot Slot>
class SlotProbe : public EngineSystem {
public:
    // Taking the slot as a template parameter makes each probe a type of its own, so one engine
    // can hold several at once.
    static constexpr FrameSlot frameSlot = Slot;
    SlotProbe(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void beginFrame(Engine&) override { journal_.push_back(name_ + ".begin"); }
    void simulate(Engine&) override { journal_.push_back(name_ + ".simulate"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

TEST_F(FrameOrderTest, SystemsTakeTheirTurnsInTheirSlotsWhateverTheOrderTheyCameIn) {
    engine.addSystem<SlotProbe<FrameSlot::Physics>>(journal, "physics");
    engine.addSystem<SlotProbe<FrameSlot::Paths>>(journal, "paths");
    engine.addSystem<SlotProbe<FrameSlot::Input>>(journal, "input");
    engine.addSystem<SlotProbe<FrameSlot::Autoplay>>(journal, "bot");
    // All systems finish one step before any begins the next, so the begin entries form a block
    // ahead of the simulate entries.
    frames(1);
    EXPECT_THAT(journal, ElementsAre("bot.begin", "input.begin", "paths.begin", "physics.begin",
                                     "bot.simulate", "input.simulate", "paths.simulate", "physics.simulate"));
}

TEST_F(FrameOrderTest, GameTimeIsUnscaledTimeTimesTheScale) {
    engine.setTimeScale(0.5f);
    frames(60);
    EXPECT_NEAR(engine.time().unscaledTime, 1.0, 1e-4);
    EXPECT_NEAR(engine.time().time, 0.5, 1e-4);
    // Checked before the scale drops to 0, while a frame still adds 1/120 s of game time. The
    // later 60 frames raise the frame count to 120 but leave game time at 0.5 s.
    EXPECT_FLOAT_EQ(engine.time().deltaTime, dt * 0.5f);
    engine.setTimeScale(0);
    frames(60);
    EXPECT_NEAR(engine.time().time, 0.5, 1e-4);
    EXPECT_EQ(engine.time().frameCount, 120);
}

// Objects made during an update wake when that update returns and start on the next frame.
class Spawner : public Recorder {
public:
    using Recorder::Recorder;
    void update() override {
        Recorder::update();
        // Without this guard each update would create another child, and the second frame would no
        // longer match.
        if (!spawned) {
            spawned = true;
            engine().createObject("child").addComponent<Recorder>(journal(), "child");
            note("spawned");
        }
    }
    // The base class keeps its journal private, so this pointer has to be set before the first
    // update, as the test does inside its batch.
    std::vector<std::string>& journal() { return *journalRef; }
    std::vector<std::string>* journalRef = nullptr;
    bool spawned = false;
};

TEST_F(FrameOrderTest, ObjectsCreatedDuringUpdateWakeAfterThatUpdateAndStartNextFrame) {
    {
        Engine::CreationBatch batch(engine);
        auto& s = engine.createObject("spawner").addComponent<Spawner>(journal, "spawner");
        s.journalRef = &journal;
    }
    // The spawner's awake and enable hooks have run by now and are not part of this check.
    journal.clear();
    frames(2);
    // The "spawned" entry precedes the child's awake, which shows that waking waits for the update
    // to return. In the first frame only the spawner gets lateUpdate, since the child has not
    // started yet.
    EXPECT_THAT(journal, ElementsAre("spawner.start", "spawner.update", "spawner.spawned", "child.awake",
                                     "child.onEnable", "spawner.lateUpdate", "child.start", "spawner.update",
                                     "child.update", "spawner.lateUpdate", "child.lateUpdate"));
}

// A package creates its system on first use, which may be in the middle of another system's turn.
class LateJoiner : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Autoplay;
    explicit LateJoiner(std::vector<std::string>& journal) : journal_(journal) {}
    // This adds a system while the engine is going through its systems for this very step. The
    // newcomer has a later slot, so it must still get its begin call. The check for an existing
    // one stops a second from being added next frame.
    void beginFrame(Engine& engine) override {
        if (!engine.system<PhaseProbe>())
            engine.addSystem<PhaseProbe>(journal_);
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(FrameOrderTest, ASystemAddedDuringAStepTakesItsTurnInTheSameFrame) {
    engine.addSystem<LateJoiner>(journal);
    frames(1);
    // The journal opens with "input", so the new system did not miss the step in which it was
    // added. There is no "unload" because no scene is loaded.
    EXPECT_THAT(journal, ElementsAre("input", "physics", "animate", "draw", "end"));
}

} // namespace
