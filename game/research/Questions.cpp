/*
 * Loads, shuffles, displays and scores one research question. The attempt count is read from the
 * store on awake and written back after each scored answer, under a key built from questionNumber;
 * its sign alone tells solved from open. Opening the panel shuffles the buttons first and then
 * writes the texts.
 */
#include "game/research/Questions.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/Analytics.hpp"

#include <algorithm>

namespace game {

void Questions::awake() {
    questionID = "Q" + std::to_string(questionNumber);
    tries = SaveGame(engine().persistentDataPath(), log()).load(keys::questionTries(questionNumber), 0);
}

const char* Questions::difficultyWord(Difficulty level) {
    return byDifficulty<const char*>(level, "Easy", "Medium", "Hard");
}

void Questions::SetQuestionAnswers() {
    jumble();
    setValues();
}

// The smaller of the two sizes, so an index below this count is valid in both lists: two wrong
// answers and three buttons give 2.
int Questions::shownWrongButtons() const {
    return static_cast<int>(std::min(wrongAnswer.size(), wrongAnswerButton.size()));
}

// a = 0 leaves the right answer where it is; a = 1 ... W puts it where wrong button a - 1 was. Each
// call starts from the arrangement the last one left.
void Questions::jumble() {
    const int shown = shownWrongButtons();
    for (int i = 0; i < static_cast<int>(wrongAnswerButton.size()); ++i)
        if (const auto& button = wrongAnswerButton[static_cast<std::size_t>(i)])
            button->gameObject().setActive(i < shown);
    // Both ends can come up, so a - 1 stays within the shown wrong buttons; with none shown, a can
    // only be 0.
    const int a = random().range(0, shown);
    if (jumbleMethod == JumbleMethod::transformChange)
        jumbleByTransform(a);
    else
        jumbleByIndex(a, shown);
}

void Questions::jumbleByTransform(int a) {
    if (a == 0 || !correctAnswerButton)
        return;
    const auto& other = wrongAnswerButton[static_cast<std::size_t>(a - 1)];
    if (!other)
        return;
    engine::Transform& mine = correctAnswerButton->transform();
    engine::Transform& theirs = other->transform();
    // Kept before the first write, or both buttons would end up at the same place.
    const engine::Vector3 position = mine.position();
    mine.setPosition(theirs.position());
    theirs.setPosition(position);
}

void Questions::jumbleByIndex(int a, int shown) {
    // The hidden buttons go after the shown ones first, so the layout positions drawn below are
    // the places the player sees.
    for (std::size_t i = static_cast<std::size_t>(shown); i < wrongAnswerButton.size(); ++i)
        if (wrongAnswerButton[i])
            wrongAnswerButton[i]->transform().setAsLastSibling();
    // With jumbleMinIndex 2 and a = 3 the right button goes to layout index 4.
    if (a != 0 && correctAnswerButton)
        correctAnswerButton->transform().setSiblingIndex(jumbleMinIndex + a - 1);
    if (shown == 0)
        return;
    // A second move, of a random wrong button k to a random slot b, mixes the wrong answers as
    // well.
    const int b = random().range(0, shown - 1);
    const int k = random().range(0, shown - 1);
    if (const auto& button = wrongAnswerButton[static_cast<std::size_t>(k)])
        button->transform().setSiblingIndex(jumbleMinIndex + b);
}

void Questions::setValues() {
    if (questionText)
        questionText->setText(Question);
    if (correctAnsText)
        correctAnsText->setText(correctAnswer);
    // Labels beyond the record's wrong answers are emptied, since the shared panel would otherwise
    // keep the previous question's text.
    for (std::size_t i = 0; i < wrongAnsText.size(); ++i)
        if (wrongAnsText[i])
            wrongAnsText[i]->setText(i < wrongAnswer.size() ? wrongAnswer[i] : std::string());
}

void Questions::saveTries(int value) {
    SaveGame(engine().persistentDataPath(), log()).save(keys::questionTries(questionNumber), value);
}

void Questions::AnsweredWrong() {
    // Counting on from a negative value would spoil it: -3 would become -2, and -1 would become 0,
    // which reads as never answered.
    if (solved()) {
        log().warning("{} is already solved; a wrong answer leaves it so", questionID);
        return;
    }
    tries += 1;
    saveTries(tries);
}

int Questions::AnsweredCorrect() {
    if (solved()) {
        log().warning("{} is already solved; the answer changes nothing", questionID);
        return attemptsToSolve();
    }
    const int attempts = tries + 1;
    // Two failed tries give attempts 3 and store -3. The save comes before the report, so a scene
    // without Analytics still keeps the result.
    tries = -attempts;
    saveTries(tries);
    if (Analytics* analytics = engine().findObjectOfType<Analytics>())
        analytics->CorrectAnswerSendData(questionID, attempts);
    else
        log().error("No Analytics in the scene: \"Correct_Answer\" for {} is not sent", questionID);
    return attempts;
}

} // namespace game
