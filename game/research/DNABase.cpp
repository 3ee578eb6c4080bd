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

constexpr float pointerGap = 24; // canvas units between the pointer and the card

} // namespace

void DNABase::awake() {
    if (!researchManager)
        researchManager = ResearchManager::instance ? ResearchManager::instance.get()
                                                    : engine().findObjectOfType<ResearchManager>(true);
    showSolvedLook();
}

Questions* DNABase::record() const {
    return researchManager ? researchManager->record(transform().siblingIndex()) : nullptr;
}

// -1 tries is 100.00 %, -2 is 50.00 %, -3 is 33.33 %.
void DNABase::showSolvedLook() {
    const Questions* mine = record();
    if (lockedState || !mine || !mine->solved())
        return;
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
    // The panel comes level with the card; the pointer goes beside the card, towards the panel, and
    // the line runs from it to the card's middle.
    const engine::Vector3 card = transform().position();
    engine::Transform& panel = lab.CorrectAnswerPreviewPanel->transform();
    panel.setPosition({panel.position().x, card.y, panel.position().z});
    const float halfWidth = engine::RectTransform::of(gameObject()).size().x / 2;
    if (lab.PointerToDNABase) {
        engine::Transform& pointer = lab.PointerToDNABase->transform();
        pointer.setPosition({card.x - halfWidth - pointerGap, card.y, pointer.position().z});
    }
    if (lab.lineForPointer) {
        engine::Transform& line = lab.lineForPointer->transform();
        const engine::Vector3 scale = line.localScale();
        line.setLocalScale({std::max(card.x / 2, 0.0f), scale.y, scale.z});
    }
    LabSounds::play(LabSounds::Cue::Tap);
}

void DNABase::HideAnswerPreviewIfShowing() {
    const Questions* mine = record();
    if (lockedState || !mine || !mine->solved() || !researchManager || !researchManager->CorrectAnswerPreviewPanel)
        return;
    researchManager->CorrectAnswerPreviewPanel->setActive(false);
}

void DNABase::lockState() {
    lockedState = true;
    show(lockedPanel, true);
    show(locked_questionMark, true);
    show(unlocked, false);
    show(DNAImage, false);
    show(researchTimeObject, false);
}

void DNABase::unlockState() {
    lockedState = false;
    show(lockedPanel, false);
    show(locked_questionMark, false);
    show(unlocked, true);
    show(DNAImage, true);
    show(researchTimeObject, true);
}

void DNABase::showDifficulty(Questions::Difficulty difficulty) {
    if (difficultyImage) {
        switch (difficulty) {
        case Questions::Difficulty::easy:
            difficultyImage->setSprite(easy);
            break;
        case Questions::Difficulty::medium:
            difficultyImage->setSprite(medium);
            break;
        case Questions::Difficulty::hard:
            difficultyImage->setSprite(hard);
            break;
        }
    }
    if (difficultyText) {
        static constexpr const char* words[] = {"Easy", "Medium", "Hard"};
        difficultyText->setText(words[static_cast<int>(difficulty)]);
    }
}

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
