#pragma once

#include "scenes/research/ResearchLab.hpp"

namespace engine {
class Engine;
}

namespace scenes {

// The research lab scene. Reads the question table and the myth table from the content folder's
// research/ folder (a missing table leaves the lab showing "No research yet", and the log names the
// file), then builds the records, the lab's scripts and its screen, and wires them:
// - a card's tap selects it, holding a solved card shows its answer;
// - StartResearchButton starts the research and shows the incubating panel; SpeedUpButton finishes
//   it for coins;
// - CorrectAnswerButton answers right; WrongAnswerButton1 to 3 answer wrong and stop the answering
//   countdown; the countdown's end is a time-out;
// - CollectRewardButton and TryAnotherButton close the result panels; MythsButton opens the myth
//   deck and shows a card, NewMythButton another, CloseMythsButton closes it; BackButton goes to
//   the menu.
ResearchLab buildResearchLab(engine::Engine& engine);

} // namespace scenes
