#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine

namespace game {
class AnswerTimer;
class CSVToQuestions;
class DNATimer;
class LabShortcuts;
class LabWallet;
class Myths;
class Questions;
class ResearchManager;
class sceneManager;
class ShowAvailableDNA;
} // namespace game

namespace scenes {

// What the research lab's builder made, for the parts of the builder that wire the lab together
// and for whoever drives the lab from outside its scripts (tests, benchmarks). Everything lives as
// long as the scene.
struct ResearchLab {
    // The scripts.
    engine::Handle<game::ResearchManager> manager;
    engine::Handle<game::ShowAvailableDNA> grid;
    engine::Handle<game::CSVToQuestions> table;
    std::vector<engine::Handle<game::Questions>> questions; // by position
    engine::Handle<game::DNATimer> researchTimer;
    engine::Handle<game::AnswerTimer> answerTimer;
    engine::Handle<game::Myths> myths;
    engine::Handle<game::LabWallet> wallet;
    engine::Handle<game::LabShortcuts> keys;
    engine::Handle<game::sceneManager> scenes;

    // The screen.
    engine::Handle<engine::ScrollRect> cards;
    engine::Handle<engine::GameObject> answers; // the answer buttons, in their shown order
    engine::Handle<engine::Button> startButton, speedUpButton, correctButton, collectButton, tryAnotherButton;
    std::vector<engine::Handle<engine::Button>> wrongButtons;
    engine::Handle<engine::Button> mythsButton, newMythButton, closeMythsButton, backButton;
    engine::Handle<engine::Text> questionText, idleMessage;
    engine::Handle<engine::GameObject> titlePanel, startPanel, incubatingPanel, questionPanel, winPanel,
        failedPanel, previewPanel, mythsPanel;
};

} // namespace scenes
