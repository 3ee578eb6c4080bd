#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

namespace scenes::research {

// The panels over the lab: the question (QuestionPanel) with its answering countdown and four large
// answers (CorrectAnswerButton and WrongAnswerButton1 to 3, shuffled), the result panels
// (ResearchCompleteWinPanel with CollectRewardButton, ResearchFailedPanel with TryAnotherButton), and
// the answer of a held solved card (CorrectAnswerPreviewPanel). Sets the lab's panels, buttons and
// answering countdown and wires the answers; lab.manager and lab.wallet must be set.
void buildQuestionPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);
void buildResultPanels(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);
void buildAnswerPreview(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

} // namespace scenes::research
