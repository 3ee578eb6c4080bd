/*
 * Moves one research through its stages: selection, countdown, question, then reward or failure.
 * ShowSelectedResearch sets researchingIndex and timeOfResearch, StartResearch saves the index and
 * the end time, and completeResearch reads the index back and opens the question; the answer
 * methods then clear the state and the saved end. When a saved end exists, start() re-enters this
 * path at the countdown or at the question, after awake() has settled which question list is in
 * use. The panels double as state, since an answer counts only while the question panel is active.
 */
#include "game/research/ResearchManager.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/TextNotifier.hpp"
#include "game/research/Analytics.hpp"
#include "game/research/AnswerTimer.hpp"
#include "game/research/ClockText.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/DNATimer.hpp"
#include "game/research/LabSounds.hpp"
#include "game/research/Questions.hpp"
#include "game/research/ResearchRewards.hpp"
#include "game/research/ShowAvailableDNA.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {

constexpr float selectedScale = 1.09f;
constexpr int eventTimeBonusPerSecond = 75;
constexpr int eventAttemptsCap = 4;

SaveGame storeOf(const engine::Component& component) {
    return SaveGame(component.engine().persistentDataPath(), component.log());
}

} // namespace

engine::Handle<ResearchManager> ResearchManager::instance;

void ResearchManager::awake() {
    instance = this;
    enrolled_ = storeOf(*this).load(keys::ziq2020Enrolled, false);
    // Replaced before start() runs, because the saved index and the card positions refer to the
    // list in use.
    if (enrolled_)
        questions = ZIQQuestions;
}

void ResearchManager::onDestroy() {
    // Another instance may have taken the handle since, so it is cleared only by its current
    // owner.
    if (instance.get() == this)
        instance.reset();
}

// The value -1, used for no selection, gives null just like an index past the end, so callers test
// the pointer instead of the range.
Questions* ResearchManager::record(int position) const {
    if (position < 0 || position >= static_cast<int>(questions.size()))
        return nullptr;
    return questions[static_cast<std::size_t>(position)].get();
}

void ResearchManager::showPanel(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (panel)
        panel->setActive(shown);
}

void ResearchManager::showTimers(long long seconds) {
    for (const auto& label : timers)
        if (label)
            label->setText(clockText(seconds));
}

// Both start() and completeResearch() ask this before they touch the record, so an empty answer
// also means that record(index) is not null.
std::string ResearchManager::unresumable(int index) const {
    const Questions* saved = record(index);
    if (!saved)
        return fmt::format("research {} is not one of the lab's {} questions", index, questions.size());
    if (saved->solved())
        return fmt::format("research {} ({}) is already solved", index, saved->questionID);
    return {};
}

// Removes the saved end, which is what makes start() resume, and puts fields and panels back to
// idle. The saved index stays behind; start() does not read it without a saved end.
void ResearchManager::dropResearch(SaveGame& save, const std::string& why) {
    log().warning("The saved research cannot resume: {}; it is dropped", why);
    save.remove(keys::researchEndTime);
    save.remove(keys::timeOfAnsweringEndsAt);
    researchInProgress = false;
    researchingIndex = -1;
    showPanel(incubatingPanel, false);
    showPanel(questionPanel, false);
    showPanel(showStartResearchPanel, false);
    showPanel(defaultDoTiltePanel, true);
}

// The saved end, as an instant; an end further off than the research itself takes (the clock was
// put back since it started) is brought to now plus that time, and saved so.
engine::DateTime ResearchManager::researchEnd(SaveGame& save, const Questions& saved) {
    const engine::DateTime now = engine().clock().now();
    const engine::DateTime end = save.load(keys::researchEndTime);
    const int own = ResearchRewards::of(saved.difficulty, enrolled_).researchSeconds;
    // An end already past gives a negative difference and is returned as it is. With 6 s for an
    // easy question in normal play, an end 100 s ahead becomes now plus 6 s.
    if (end.secondsSince(now) <= own)
        return end;
    const engine::DateTime capped = now.addSeconds(own);
    log().warning("The research ends at {}, more than its {} s from now ({}); it now ends at {}",
                  end.toString(), own, now.toString(), capped.toString());
    save.save(keys::researchEndTime, capped);
    return capped;
}

void ResearchManager::start() {
    SaveGame save = storeOf(*this);
    if (!save.exists(keys::researchEndTime))
        return;
    const int saved = save.load(keys::researchingIndex, 0);
    if (const std::string why = unresumable(saved); !why.empty()) {
        dropResearch(save, why);
        return;
    }
    researchInProgress = true;
    researchingIndex = saved;
    showPanel(defaultDoTiltePanel, false);
    showPanel(showStartResearchPanel, false);
    showPanel(incubatingPanel, true);

    const engine::DateTime now = engine().clock().now();
    const engine::DateTime end = researchEnd(save, *record(saved));
    if (now < end) {
        // Only the rest of the time is counted down: an 8 s research reopened after 3 s shows 5.
        timeOfResearch = static_cast<int>(end.secondsSince(now));
        showTimers(timeOfResearch);
        if (DNA_timer) {
            DNA_timer->StartTime = static_cast<float>(timeOfResearch);
            DNA_timer->resetTimer();
        }
    } else {
        completeResearch();
    }
}

void ResearchManager::ShowSelectedResearch(engine::GameObject& highlightSelected, DNABase& dnaBase) {
    // A new pick would overwrite researchingIndex, which the running research and its answer still
    // use.
    if (researchInProgress) {
        LabSounds::play(LabSounds::Cue::Refused);
        return;
    }
    // The old highlight goes off before the new one comes on; the other order would hide the
    // highlight when the same card is tapped twice.
    if (prevSelection)
        prevSelection->setActive(false);
    prevSelection = &highlightSelected;
    highlightSelected.setActive(true);
    highlightSelected.transform().setLocalScale({selectedScale, selectedScale, selectedScale});
    // The card's place among its siblings serves as the question's position, so the cards must
    // stay in list order under their parent.
    researchingIndex = dnaBase.transform().siblingIndex();

    showPanel(defaultDoTiltePanel, false);
    showPanel(showStartResearchPanel, true);
    timeOfResearch = dnaBase.timerStartTime;
    if (DNA_timer) {
        DNA_timer->StartTime = static_cast<float>(timeOfResearch);
        DNA_timer->resetTimer();
    }
    showTimers(timeOfResearch);
    if (const Questions* chosen = record(researchingIndex); chosen && selectedResearchText) {
        const ResearchRewards rewards = ResearchRewards::of(chosen->difficulty, enrolled_);
        selectedResearchText->setText(fmt::format("Research {} · {}\n{} coins · {} cure · {} sanitizer",
                                                  researchingIndex + 1,
                                                  Questions::difficultyWord(chosen->difficulty),
                                                  rewards.coins, rewards.cureText, rewards.sanitizer));
    }
    LabSounds::play(LabSounds::Cue::Tap);
}

void ResearchManager::StartResearch() {
    // With nothing picked researchingIndex is -1, so record() gives null and the start is refused.
    if (researchInProgress || !record(researchingIndex)) {
        LabSounds::play(LabSounds::Cue::Refused);
        return;
    }
    showPanel(defaultDoTiltePanel, false);
    showPanel(showStartResearchPanel, false);
    researchInProgress = true;
    // The index first: a research whose end is saved always names its own question, even if the
    // game stops between the two writes.
    SaveGame save = storeOf(*this);
    save.save(keys::researchingIndex, researchingIndex);
    const engine::DateTime end = engine().clock().now().addSeconds(timeOfResearch);
    save.save(keys::researchEndTime, end);
    log().info("Research {} ends at {}", researchingIndex, end.toString());
    LabSounds::play(LabSounds::Cue::Start);
}

void ResearchManager::completeResearch() {
    SaveGame save = storeOf(*this);
    // The index comes from the store, not from the field, and is checked again before the panels
    // change. researchInProgress is left alone here, so a running research keeps other cards from
    // being picked until its question is answered.
    const int saved = save.load(keys::researchingIndex, 0);
    if (const std::string why = unresumable(saved); !why.empty()) {
        dropResearch(save, why);
        return;
    }
    showPanel(incubatingPanel, false);
    showPanel(showStartResearchPanel, false);
    showPanel(questionPanel, true);
    researchingIndex = saved;
    // From here on every start of the lab finds the end reached and reopens this question.
    save.save(keys::researchEndTime, engine().clock().now());
    SetQuestionAnswers();
    LabSounds::play(LabSounds::Cue::Ready);
}

void ResearchManager::SetQuestionAnswers() {
    if (Questions* chosen = record(researchingIndex))
        chosen->SetQuestionAnswers();
}

void ResearchManager::forgetSelection() {
    // The highlight goes with the selection, or a solved card would still look picked.
    if (prevSelection)
        prevSelection->setActive(false);
    prevSelection.reset();
}

void ResearchManager::QuestionAnsweredCorrectly() {
    Questions* answered = record(researchingIndex);
    // Hiding the panel below makes a second tap on an answer stop here, so one question is paid
    // and counted once.
    if (!answered || !questionPanel || !questionPanel->activeInHierarchy())
        return;
    // Saved as solved before anything is paid: if the game stops in between, the next start()
    // finds a solved question and drops the research instead of paying again.
    const int attempts = answered->AnsweredCorrect();
    showPanel(researchCompleteWinPanel, true);
    showPanel(questionPanel, false);
    forgetSelection();
    researchInProgress = false;
    researchWinPanelSetValues(*answered);

    SaveGame save = storeOf(*this);
    grantRewards(save, *answered);
    // Needs the time left on answerTimer, so it runs before the reset further down.
    addEventScore(save, *answered, attempts);

    if (grid)
        if (DNABase* card = grid->cardAt(researchingIndex))
            card->showSolvedLook();
    // Cleared only after the card lookup, which still needs the position.
    researchingIndex = -1;
    if (answerTimer)
        answerTimer->resetTimer();
    save.remove(keys::researchEndTime);
    LabSounds::play(LabSounds::Cue::Right);
}

void ResearchManager::researchWinPanelSetValues(const Questions& answered) {
    const ResearchRewards rewards = ResearchRewards::of(answered.difficulty, enrolled_);
    if (curePotion)
        curePotion->setSprite(Questions::byDifficulty(answered.difficulty, cure4per, cure5per, cure6per));
    if (CoinsAmount)
        CoinsAmount->setText(std::to_string(rewards.coins));
    if (potionAmount)
        potionAmount->setText(rewards.cureText);
    if (sanitizerAmount)
        sanitizerAmount->setText(std::to_string(rewards.sanitizer));
}

// The card showed coins, cure and sanitizer: all three are paid.
void ResearchManager::grantRewards(SaveGame& save, const Questions& answered) {
    // Taken from the same table and mode as the win panel's figures, so the amounts shown and paid
    // match.
    const ResearchRewards rewards = ResearchRewards::of(answered.difficulty, enrolled_);
    save.add(keys::coins, rewards.coins);
    save.add(keys::cure, rewards.curePoints);
    save.add(keys::availableSanitizer, rewards.sanitizer);
}

// Both parts shrink with the attempts, up to a divisor of 4. A medium question solved at the
// second attempt with 10 s left gives 4000 / 2 = 2000 plus 10 * 75 / 2 = 375, so 2375 points;
// without a timer the bonus is 0.
void ResearchManager::addEventScore(SaveGame& save, const Questions& answered, int attempts) {
    try {
        const int divisor = attempts > 0 ? std::min(attempts, eventAttemptsCap) : 1;
        const int base = ResearchRewards::of(answered.difficulty, enrolled_).eventScoreBase / divisor;
        const float left = answerTimer ? answerTimer->CurrentTime : 0.0f;
        const int bonus = static_cast<int>(left * eventTimeBonusPerSecond / static_cast<float>(divisor));
        log().info("ZIQ Leaderboard + {} + {}", base, bonus);
        // The two parts are logged in either mode but added only for an enrolled player.
        if (save.load(keys::ziq2020Enrolled, false)) {
            save.add(keys::ziq2020Score, base + bonus);
            // The score is already added here, so a missing notifier costs the message and not the
            // points.
            if (!TextNotifier::instance)
                throw std::runtime_error("no text notifier");
            TextNotifier::instance->Notify(fmt::format("ZIQ Leaderboard +{}", base + bonus));
        }
    } catch (const std::exception&) {
        log().error("Submission to leaderboards failed");
    }
}

void ResearchManager::QuestionAnsweredWrong() {
    Questions* answered = record(researchingIndex);
    if (!answered || !questionPanel || !questionPanel->activeInHierarchy())
        return;
    forgetSelection();
    showPanel(defaultDoTiltePanel, true);
    answered->AnsweredWrong();
    showPanel(questionPanel, false);
    showPanel(researchFailedPanel, true);
    researchInProgress = false;
    researchingIndex = -1;
    // Without this the next start() would reopen the question just answered.
    storeOf(*this).remove(keys::researchEndTime);
    LabSounds::play(LabSounds::Cue::Wrong);
}

void ResearchManager::AnsweringTimeUp() {
    // Kept because QuestionAnsweredWrong sets researchingIndex to -1, and the report below still
    // needs the position.
    const int timedOut = researchingIndex;
    if (!record(timedOut))
        return;
    QuestionAnsweredWrong();
    // Read after QuestionAnsweredWrong, so the failed try it saved is included in the count.
    const int tries = storeOf(*this).load(keys::questionTries(timedOut), 0);
    Analytics::send(engine(), "TimeUp_Answer",
                    {{"QuestionID", "Q" + std::to_string(timedOut)}, {"Tries", tries}}, "");
}

} // namespace game
