/*
 * Drives a card from two pieces of state: its own lockedState and the solved state of the record
 * that record() looks up. The grid sets the first through showOpen or showLocked, and
 * showSolvedLook then lays the accuracy over an open card. A tap goes on to the ResearchManager,
 * while press and release show and hide a preview panel held by that manager, so cards with the
 * same manager share one panel.
 */
#include "game/research/DNABase.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/LabSounds.hpp"
#include "game/research/ResearchManager.hpp"
#include "game/research/ResearchRewards.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

constexpr float pointerGap = 40; // canvas units between the card and the panel, where the pointer sits

} // namespace

void DNABase::awake() {
    // A manager the grid has already set is kept; the search is the fallback for when no instance
    // is registered yet.
    if (!researchManager)
        researchManager = ResearchManager::instance ? ResearchManager::instance.get()
                                                    : engine().findObjectOfType<ResearchManager>(true);
    // Does nothing while lockedState holds its default of true, which is why showOpen calls it
    // again.
    showSolvedLook();
}

Questions* DNABase::record() const {
    // The card's place among its siblings is the record's index, so reordering the cards or adding
    // another object before them changes which record each one shows.
    return researchManager ? researchManager->record(transform().siblingIndex()) : nullptr;
}

// -1 tries is 100.00 %, -2 is 50.00 %, -3 is 33.33 %.
void DNABase::showSolvedLook() {
    const Questions* mine = record();
    if (lockedState || !mine || !mine->solved())
        return;
    // Overwrites the research time, as both use this label. The solved() check above has to come
    // first, since zero tries would divide by zero.
    if (timerText)
        timerText->setText(fmt::format("Accuracy: {:.2f}%", -1.0f / static_cast<float>(mine->tries) * 100));
    show(completedText, true);
    show(unlocked, false);
    show(highlightSelected, false);
}

void DNABase::StartResearch() {
    const Questions* mine = record();
    if (lockedState || !mine) {
        LabSounds::play(LabSounds::Cue::Refused);
        return;
    }
    // A solved card ignores the tap without the refusal sound.
    if (mine->solved() || !researchManager || !highlightSelected)
        return;
    researchManager->ShowSelectedResearch(*highlightSelected, *this);
}

void DNABase::ShowAnswerPreviewIfCompleted() {
    const Questions* mine = record();
    if (lockedState || !mine || !mine->solved() || !researchManager)
        return;
    ResearchManager& lab = *researchManager;
    if (!lab.CorrectAnswerPreviewPanel)
        return;
    lab.CorrectAnswerPreviewPanel->setActive(true);
    if (lab.AnswerPreviewText)
        lab.AnswerPreviewText->setText(mine->QuestionAnswerPreview);
    // Comes after the panel is active and has its text, because the placing reads the panel's
    // size.
    placePreview(lab);
    LabSounds::play(LabSounds::Cue::Tap);
}

// The panel comes level with the card, just above it (below it near the top of the screen), the
// pointer at the card's middle, and the line from the panel's middle to the pointer.
void DNABase::placePreview(ResearchManager& lab) const {
    const engine::UiRect card = engine::RectTransform::of(gameObject()).screenRect();
    auto& panel = engine::RectTransform::of(*lab.CorrectAnswerPreviewPanel);
    // Sizes are in canvas units and screen rectangles in pixels: at 2 pixels a unit, the gap of 40
    // becomes 80.
    const float pixels = panel.pixelsPerUnit();
    const float gap = pointerGap * pixels;
    const float panelHeight = panel.size().y * pixels;
    // Screen y grows downwards. With a card at y 500, a gap of 80 and a panel 600 high, 500 - 80 -
    // 600 is -180, so the panel goes below; a card 200 high then puts its top edge at 780.
    const bool above = card.y - gap - panelHeight >= 0;
    const float centreX = panel.screenRect().center().x;
    panel.setPivot({0.5f, above ? 0.0f : 1.0f});
    panel.placePivotAtScreenPoint({centreX, above ? card.y - gap : card.y + card.height + gap});
    const float pointerY = above ? card.y : card.y + card.height;
    if (lab.PointerToDNABase) {
        auto& pointer = engine::RectTransform::of(*lab.PointerToDNABase);
        pointer.setPivot({0.5f, 0});
        // The pivot lies on the pointer's bottom edge, so the half turn swings it about the point
        // that touches the card.
        pointer.transform().setLocalEulerAngles({0, 0, above ? 0.0f : 180.0f});
        pointer.placePivotAtScreenPoint({card.center().x, pointerY});
    }
    if (lab.lineForPointer) {
        auto& line = engine::RectTransform::of(*lab.lineForPointer);
        const float from = std::min(centreX, card.center().x), to = std::max(centreX, card.center().x);
        line.setPivot({0, 0.5f});
        // With centres at 200 and 540 pixels and 2 pixels a unit, the line starts at 200 and is
        // 170 units long. The minimum of 1 keeps it from vanishing when the centres coincide.
        line.setSizeDelta({std::max((to - from) / pixels, 1.0f), line.sizeDelta().y});
        line.placePivotAtScreenPoint({from, above ? card.y - gap : card.y + card.height + gap});
    }
}

void DNABase::HideAnswerPreviewIfShowing() {
    const Questions* mine = record();
    // The same conditions as for showing, so releasing an unsolved card leaves the shared panel
    // alone.
    if (lockedState || !mine || !mine->solved() || !researchManager ||
        !researchManager->CorrectAnswerPreviewPanel)
        return;
    researchManager->CorrectAnswerPreviewPanel->setActive(false);
}

void DNABase::lockState() {
    setLocked(true);
}

void DNABase::unlockState() {
    setLocked(false);
}

void DNABase::setLocked(bool locked) {
    lockedState = locked;
    show(lockedPanel, locked);
    show(locked_questionMark, locked);
    show(unlocked, !locked);
    show(DNAImage, !locked);
    show(researchTimeObject, !locked);
}

void DNABase::showDifficulty(Questions::Difficulty difficulty) {
    if (difficultyImage)
        difficultyImage->setSprite(Questions::byDifficulty(difficulty, easy, medium, hard));
    if (difficultyText)
        difficultyText->setText(Questions::difficultyWord(difficulty));
}

// The order matters: showSolvedLook returns early while the card is locked, and it replaces the
// time text and hides the unlocked object that the earlier steps set.
void DNABase::showOpen(const ResearchRewards& rewards, Questions::Difficulty difficulty) {
    unlockState();
    if (coinRewardAmount)
        coinRewardAmount->setText(std::to_string(rewards.coins));
    if (sanitizerRewardAmount)
        sanitizerRewardAmount->setText(std::to_string(rewards.sanitizer));
    showDifficulty(difficulty);
    timerStartTime = rewards.researchSeconds;
    if (timerText)
        timerText->setText(rewards.researchTimeText);
    // A card the player has already solved stays solved, whatever the grid opened.
    showSolvedLook();
}

void DNABase::showLocked(const std::string& opensAt, Questions::Difficulty difficulty) {
    lockState();
    if (unlockAtLevel)
        unlockAtLevel->setText(opensAt);
    showDifficulty(difficulty);
}

} // namespace game
