/*
 * Builds the whole lab inside one creation batch and returns handles to what it made. The
 * ResearchLab is the shared state: each step fills some of its fields and later steps read them,
 * so the order of the calls matters. The scripts come first, then the top bar and the question
 * panel, then the records that point at that panel's buttons, and after them the cards, the dock
 * and the remaining panels. The myths and the keyboard shortcuts come last.
 */
#include "scenes/research/ResearchLabBuilder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/research/Analytics.hpp"
#include "game/research/CSVToQuestions.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/LabShortcuts.hpp"
#include "game/research/LabWallet.hpp"
#include "game/research/Myths.hpp"
#include "game/research/Questions.hpp"
#include "game/research/ResearchManager.hpp"
#include "scenes/common/TransitionOverlay.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/patrol/LongLivedServices.hpp"
#include "scenes/research/LabArt.hpp"
#include "scenes/research/LabContent.hpp"
#include "scenes/research/LabLayout.hpp"
#include "scenes/research/LabParts.hpp"
#include "scenes/research/LabSoundBank.hpp"

#include <optional>

namespace scenes {

namespace {

using engine::GameObject;

// One record per data row of the table, numbered by position, all showing their texts in the one
// question panel; then "Load Q from asset" fills them.
void buildRecords(engine::Engine& engine, ResearchLab& lab, const std::string& tableText,
                  const std::string& tableFile) {
    GameObject& bank = engine.createObject("ResearchQuestions");
    // Parsed here only to learn how many records to make; their texts come from LoadQuestions
    // below, which works from the same text in csvAsset. With no rows the loop makes no record and
    // lab.questions stays empty.
    const int count = static_cast<int>(game::CsvTable::parse(tableText).rows.size());
    auto& table = bank.addComponent<game::CSVToQuestions>();
    table.csvAsset = tableText;
    table.csvAssetName = tableFile;
    std::vector<engine::Handle<engine::Text>> wrongTexts;
    // Each answer button must have a child named Label that carries a Text, for the result of find
    // is used at once. The texts keep the order of wrongButtons, so text k belongs to button k.
    for (const auto& wrong : lab.wrongButtons)
        wrongTexts.emplace_back(
            wrong->gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>());
    const engine::Handle<engine::Text> correctText =
        lab.correctButton->gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    for (int k = 0; k < count; ++k) {
        auto& record = bank.addComponent<game::Questions>();
        // Numbers count from 0 and levels from 1: the third data row becomes question 2 of level
        // 3.
        record.questionNumber = k;
        record.ResearchLevel = k + 1;
        // The answers stand in a layout of their own, so shuffling is reordering it.
        record.jumbleMethod = game::Questions::JumbleMethod::indexChange;
        // The layout holds nothing but the answers, so no earlier sibling has to keep its place
        // and the shuffle may start at 0.
        record.jumbleMinIndex = 0;
        record.correctAnswerButton = lab.correctButton;
        record.wrongAnswerButton = lab.wrongButtons;
        record.questionText = lab.questionText;
        record.correctAnsText = correctText;
        record.wrongAnsText = wrongTexts;
        lab.questions.emplace_back(&record);
        table.questions.emplace_back(&record);
    }
    // Must follow the loop: the table can only fill the records already on its list.
    table.LoadQuestions();
    lab.table = &table;
    // Both lists hold the same handles in the same order, so an index means the same question in
    // either.
    lab.manager->questions = lab.questions;
    lab.manager->ZIQQuestions = lab.questions;
}

void loadMyths(engine::Engine& engine, game::Myths& myths) {
    const std::filesystem::path file = research::content::mythsFile(engine);
    // Without a readable file the deck is left without cards and the rest of the lab is still
    // built.
    if (const std::optional<std::string> text = research::content::read(engine, file))
        myths.LoadMyths(game::CsvTable::parse(*text), file.string());
}

// Copies handles out of the lab, so it has to run after the panels that set them; a handle set
// later would not reach the shortcuts.
void buildKeys(GameObject& scripts, ResearchLab& lab) {
    auto& keys = scripts.addComponent<game::LabShortcuts>();
    keys.answers = lab.answers;
    keys.startButton = lab.startButton;
    // The buttons of the panels over the lab come first and the way out to the menu last.
    keys.closeButtons = {lab.closeMythsButton, lab.collectButton, lab.tryAnotherButton, lab.backButton};
    keys.cards = lab.cards;
    lab.keys = &keys;
}

} // namespace

ResearchLab buildResearchLab(engine::Engine& engine) {
    ResearchLab lab;
    // Every script wakes with its fields as set here, when the batch closes.
    engine::Engine::CreationBatch batch(engine);
    buildLongLivedServices(engine);
    auto& flow = engine.createObject("SceneFlow").addComponent<game::sceneManager>();
    flow.sceneTransitionAnim = &buildTransitionOverlay(engine);
    lab.scenes = &flow;

    GameObject& scripts = engine.createObject("Lab");
    // The parts built below wire themselves to these scripts, so the handles must be set before
    // the first part is built.
    lab.manager = &scripts.addComponent<game::ResearchManager>();
    lab.wallet = &scripts.addComponent<game::LabWallet>();
    lab.myths = &scripts.addComponent<game::Myths>();
    scripts.addComponent<game::Analytics>();
    research::buildLabSounds(engine);

    GameObject& canvas = widgets::makeCanvas(engine, "LabCanvas");
    GameObject& backdrop =
        widgets::makeImage(engine, canvas.transform(), "Backdrop", research::labArt::backdrop(), {});
    widgets::fill(backdrop);
    // Unlike the backdrop, which stretches with the canvas, the wall keeps a fixed size around the
    // centre.
    widgets::place(widgets::makeImage(engine, canvas.transform(), "Wall", research::labArt::wall(), {}),
                   {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {research::layout::width, 1920});
    GameObject& panels = widgets::makeCanvas(engine, "LabPanels", 10);
    research::buildTopBar(engine, canvas.transform(), lab);
    // Built ahead of its neighbours because buildRecords needs its answer buttons and question
    // text.
    research::buildQuestionPanel(engine, panels.transform(), lab);

    const std::filesystem::path questionsFile = research::content::questionsFile(engine);
    // A table that cannot be read becomes an empty text, which gives no records and makes the dock
    // show its message for a lab without questions.
    const std::string table = research::content::read(engine, questionsFile).value_or("");
    buildRecords(engine, lab, table, questionsFile.string());
    research::buildCardGrid(engine, canvas.transform(), lab);
    research::buildDock(engine, canvas.transform(), lab, !lab.questions.empty());
    // This panel goes on the first canvas, as a later sibling of the cards and the dock, while the
    // question, result and myth panels go on the second.
    research::buildAnswerPreview(engine, canvas.transform(), lab);
    research::buildResultPanels(engine, panels.transform(), lab);
    research::buildMythPanel(engine, panels.transform(), lab);
    loadMyths(engine, *lab.myths);
    buildKeys(scripts, lab);
    // The batch closes as the function ends, so whatever a script needs on waking must be set
    // above this line.
    return lab;
}

} // namespace scenes
