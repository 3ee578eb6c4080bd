#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

// The parts of the research lab scene, built by buildResearchLab in this order and wired to the lab's
// scripts through the ResearchLab they fill.
namespace scenes::research {

// The bar at the top of the lab: BackButton (to the menu), the title, MythsButton with how far the
// deck is, the coins and the cure's progress. Sets lab.backButton, lab.mythsButton and the wallet's
// labels.
void buildTopBar(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

// The grid of research cards between the top bar and the dock: a scroll view (drag, wheel, arrow
// keys) over a grid of three columns that ShowAvailableDNA fills with one card per question when
// the scene starts. Each card is a DNA rung in its difficulty's colours with the difficulty's word;
// open, it shows its research time and rewards; locked, the level that opens it; solved, a tick
// and its accuracy. Sets lab.grid and lab.cards; lab.manager must be set.
void buildCardGrid(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

// The dock under the cards, one of three panels at a time: what to do (DefaultDoTiltePanel, or "No
// research yet" without a question table), the picked research with StartResearchButton
// (ShowStartResearchPanel), and the research under way with its countdown and SpeedUpButton
// (IncubatingPanel). Sets the lab's dock panels, its start and speed-up buttons and its research
// countdown; lab.manager must be set.
void buildDock(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab, bool haveQuestions);

// The panels over the lab: the question (QuestionPanel) with its answering countdown and four large
// answers (CorrectAnswerButton and WrongAnswerButton1 to 3, shuffled), the result panels
// (ResearchCompleteWinPanel with CollectRewardButton, ResearchFailedPanel with TryAnotherButton), and
// the answer of a held solved card (CorrectAnswerPreviewPanel). Sets the lab's panels, buttons and
// answering countdown and wires the answers; lab.manager and lab.wallet must be set.
void buildQuestionPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);
void buildResultPanels(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);
void buildAnswerPreview(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

// The myth deck over the lab (MythsPanel): while closed, how many of the first twenty questions are
// solved of those it needs; open, a card with the myth, marked as one, and the fact that answers
// it, with NewMythButton for another and CloseMythsButton. Opens from MythsButton, which also asks
// for a card. Sets lab.mythsPanel and its buttons; lab.myths and lab.mythsButton must be set.
void buildMythPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

} // namespace scenes::research
