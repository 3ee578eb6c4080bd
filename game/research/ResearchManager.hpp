#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

#include <string>
#include <vector>

namespace engine {
class DateTime;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class AnswerTimer;
class DNABase;
class DNATimer;
class Questions;
class SaveGame;
class ShowAvailableDNA;

// Runs the lab: the player picks an open, unsolved card, starts its research, waits out the
// research countdown (seconds, minutes in the event), then answers its question against the
// answering countdown. A right answer pays coins, cure points and the card's sanitizer (and event
// score in the event); a wrong answer or a time-out is one more failed try.
//
// A running research lives in the store ("researchingIndex", then "researchEndTime", a wall-clock
// end), so it goes on while the game is closed and the lab comes back to it when it opens: still
// counting, or, once the end is reached, at its question. Times compare as instants. A research
// that cannot come back (its index is not a question of the lab, or names a solved one) is dropped
// and the lab opens idle; an end further away than the research's own time (the clock was put
// back) becomes now plus that time.
class ResearchManager : public engine::Script {
public:
    static engine::Handle<ResearchManager> instance;

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<engine::GameObject> defaultDoTiltePanel; // idle: what to do
    engine::Handle<engine::GameObject> showStartResearchPanel;
    engine::Handle<engine::GameObject> questionPanel;
    engine::Handle<engine::GameObject> incubatingPanel;
    engine::Handle<engine::GameObject> CorrectAnswerPreviewPanel;
    engine::Handle<engine::Text> AnswerPreviewText;
    engine::Handle<engine::GameObject> PointerToDNABase;
    engine::Handle<engine::GameObject> lineForPointer;
    std::vector<engine::Handle<engine::Text>> timers; // the research time, hh:mm:ss
    engine::Handle<DNATimer> DNA_timer;
    std::vector<engine::Handle<Questions>> ZIQQuestions;
    std::vector<engine::Handle<Questions>> questions;
    engine::Handle<engine::GameObject> researchCompleteWinPanel;
    engine::Handle<engine::GameObject> researchFailedPanel;
    engine::Sprite cure4per, cure5per, cure6per;
    engine::Handle<engine::Image> curePotion;
    engine::Handle<engine::Text> potionAmount;
    engine::Handle<engine::Text> CoinsAmount;
    engine::Handle<engine::Text> sanitizerAmount;      // the bottles the win panel grants
    engine::Handle<engine::Text> selectedResearchText; // what the start panel offers
    engine::Handle<AnswerTimer> answerTimer;
    engine::Handle<ShowAvailableDNA> grid; // the cards, to show a solved one at once

    // --- Code-set -------------------------------------------------------------------------
    bool researchInProgress = false;
    engine::Handle<engine::GameObject> prevSelection;
    int researchingIndex = -1;
    int timeOfResearch = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // A card asks: an open, unsolved card was tapped.
    void ShowSelectedResearch(engine::GameObject& highlightSelected, DNABase& dnaBase);
    void StartResearch();
    // The research countdown is over (or the lab opened after the saved end).
    void completeResearch();
    void SetQuestionAnswers();
    void QuestionAnsweredCorrectly();
    void QuestionAnsweredWrong();
    void AnsweringTimeUp();

    bool enrolled() const { return enrolled_; }
    // The record at a position of the research list in use; none off the list.
    Questions* record(int position) const;

private:
    void showPanel(const engine::Handle<engine::GameObject>& panel, bool shown);
    void showTimers(long long seconds);
    void forgetSelection();
    void researchWinPanelSetValues(const Questions& record);
    void grantRewards(SaveGame& save, const Questions& record);
    void addEventScore(SaveGame& save, const Questions& record, int attempts);
    // Why the saved research cannot resume; empty when it can.
    std::string unresumable(int index) const;
    void dropResearch(SaveGame& save, const std::string& why);
    engine::DateTime researchEnd(SaveGame& save, const Questions& record);

    bool enrolled_ = false;
};

} // namespace game
