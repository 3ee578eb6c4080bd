#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "game/research/Questions.hpp"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class ResearchManager;
struct ResearchRewards;

// One research card of the lab's grid, standing for the record at its own position in the grid.
// It is locked (the level that opens it shows), or open; and, apart from that, solved or not. A tap
// on an open, unsolved card selects its research; a solved card is closed to taps and, while held,
// shows its question with the right answer.
class DNABase : public engine::Script {
public:
    // --- Set by the card template ---------------------------------------------------------
    engine::Handle<engine::Image> difficultyImage;
    engine::Sprite easy, medium, hard;
    engine::Handle<engine::Text> difficultyText; // the difficulty as a word
    engine::Handle<engine::GameObject> lockedPanel;
    engine::Handle<engine::GameObject> locked_questionMark;
    engine::Handle<engine::GameObject> unlocked;
    engine::Handle<engine::GameObject> DNAImage;
    engine::Handle<engine::GameObject> researchTimeObject;
    engine::Handle<engine::GameObject> completedText;
    engine::Handle<engine::Text> coinRewardAmount;
    engine::Handle<engine::Text> sanitizerRewardAmount;
    engine::Handle<engine::Text> unlockAtLevel;
    engine::Handle<engine::Text> timerText; // research time, or the accuracy once solved
    engine::Handle<engine::GameObject> highlightSelected;

    // --- Set by the grid ------------------------------------------------------------------
    int timerStartTime = 0;
    bool lockedState = true;
    engine::Handle<ResearchManager> researchManager;

    void awake() override;

    // Bound to the card's tap, press and release.
    void StartResearch();
    void ShowAnswerPreviewIfCompleted();
    void HideAnswerPreviewIfShowing();

    void lockState();
    void unlockState();
    // The grid's two ways to show a card: open with its research time and rewards, or locked.
    void showOpen(const ResearchRewards& rewards, Questions::Difficulty difficulty);
    void showLocked(const std::string& opensAt, Questions::Difficulty difficulty);
    // The solved look with its accuracy, if its record is solved: when created and after the answer.
    void showSolvedLook();

    Questions* record() const;

private:
    void showDifficulty(Questions::Difficulty difficulty);
    void setLocked(bool locked);
    void placePreview(ResearchManager& lab) const;
};

} // namespace game
