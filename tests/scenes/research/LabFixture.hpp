#pragma once

// Shared by the tests of the research lab scene: please extend rather than copy it.

#include "engine/core/DateTime.hpp"
#include "engine/core/ManualClock.hpp"
#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/research/ResearchLabBuilder.hpp"
#include "support/TempDir.hpp"

#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace labtest {

// The calendar and the content folder of a lab test, made before the engine that reads them.
struct LabWorld {
    // A Friday morning in May, in a place five and a half hours east of UTC.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::fromParts(2020, 5, 1, 9, 30, 0, 0, 330));
    test::TempDir assets;
};

// Six questions, two of each difficulty, easy first, and three myth cards.
inline const std::string sixQuestions =
    "id,difficulty,question,correct,wrong1,wrong2,wrong3\n"
    "Q0,Easy,How long should you wash your hands?,20 seconds,2 seconds,1 second,No time\n"
    "Q1,Easy,What do you wash your hands with?,Soap and water,Water only,Juice,Sand\n"
    "Q2,Medium,Where should a sneeze go?,Into your elbow,Your hands,The air,The floor\n"
    "Q3,Medium,What helps a stuffy room?,Fresh air,Closed windows,Perfume,Heating\n"
    "Q4,Hard,Who can catch the virus?,Anyone,Only adults,Only children,Nobody\n"
    "Q5,Hard,What do you do when unwell?,Stay home and rest,Go to school,Visit a party,Nothing\n";
inline const std::string threeMyths =
    "id,myth,fact\n"
    "M0,Hot weather stops the virus.,It spreads in hot places too.\n"
    "M1,Garlic protects you.,No food stops the virus.\n"
    "M2,\"Drinking bleach, or spraying it, helps.\",Never drink or spray bleach. It is poison.\n";

// The lab built as the game builds it, headless, at its place in the build list, over a fresh save,
// with the wall clock under the test's control: step() moves it with the frames, as a real run's
// clock moves, and later() moves it on its own, as if the game had been closed meanwhile.
class LabFixture : protected LabWorld, public patroltest::PatrolFixture {
protected:
    explicit LabFixture(const std::string& questions = sixQuestions, const std::string& myths = threeMyths)
        : PatrolFixture(LabWorld::clock, LabWorld::assets.path()) {
        writeContent("questions.csv", questions);
        writeContent("myths.csv", myths);
        auto& list = engine.sceneList();
        for (int i = 0; i < scenes::BuildList::researchLab; ++i)
            list.add(fmt::format("StandIn{}", i), [](engine::Engine& e) { e.createObject("StandIn"); });
        list.add("ResearchLab", [this](engine::Engine& e) { lab = scenes::buildResearchLab(e); });
        list.add("Arena", [](engine::Engine& e) { e.createObject("StandIn"); });
    }

    void writeContent(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(assets.path() / "research");
        std::ofstream(assets.path() / "research" / file, std::ios::binary) << text;
    }

    // Loads the lab and runs its first frame.
    void openLab() {
        engine.loadScene(scenes::BuildList::researchLab);
        step(1);
    }
    // Frames of dt, the wall clock keeping pace.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            clock->advanceSeconds(dt);
            frames(1);
        }
    }
    void stepSeconds(float s) { step(static_cast<int>(s / dt + 0.5f)); }
    // Time that passes with the lab closed; then the lab opens again.
    void reopenLater(double seconds) {
        clock->advanceSeconds(seconds);
        openLab();
    }

    engine::Button& button(const std::string& name) {
        for (engine::Button* b : engine.findObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == name)
                return *b;
        throw std::runtime_error("no button named " + name);
    }
    // Presses a button as a player can: only while it shows. False when it does not.
    bool press(const std::string& name) {
        engine::Button& b = button(name);
        if (!b.gameObject().activeInHierarchy())
            return false;
        const bool pressed = b.click();
        step(1);
        return pressed;
    }
    bool shown(const engine::Handle<engine::GameObject>& panel) const {
        return panel && panel->activeInHierarchy();
    }

    // Picks card k, starts it and waits it out; the question shows.
    void researchAndOpenQuestion(int card, float seconds) {
        ASSERT_TRUE(press(fmt::format("CardButton{}", card)));
        ASSERT_TRUE(press("StartResearchButton"));
        stepSeconds(seconds + 0.2f);
        ASSERT_TRUE(shown(lab.questionPanel));
    }

    // Sets the wall clock so that the answer's deadline is `seconds` away, and lets a frame count it.
    void leaveToAnswer(double seconds) {
        clock->set(save().load(game::keys::timeOfAnsweringEndsAt).addSeconds(-seconds));
        step(1);
    }

    std::vector<engine::AnalyticsEvent> events() {
        return engine::PlatformServices::of(engine).recordedAnalytics().events();
    }

    scenes::ResearchLab lab;
};

} // namespace labtest
