#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// One research question of the lab: its texts and difficulty (from the question table), and the
// player's attempts at it, saved under "Q{questionNumber}tries": 0 never answered, n > 0 failed n
// times, -n solved at the n-th attempt. The record at position k of the lab's research list has
// questionNumber k, since other scenes read the attempts by position.
//
// Every record of the lab shares the question panel's controls: opening the panel for a record
// shuffles the answer buttons and writes the record's texts into them. A question with fewer than
// three wrong answers hides the buttons it does not use and shuffles among those it shows.
class Questions : public engine::Script {
public:
    enum class Difficulty { easy = 0, medium = 1, hard = 2 };
    enum class JumbleMethod {
        transformChange = 0, // the right button swaps places with a wrong one
        indexChange = 1,     // the buttons change their order in a layout
    };

    Difficulty difficulty = Difficulty::easy;
    int ResearchLevel = 1; // shown on a locked card in the event
    JumbleMethod jumbleMethod = JumbleMethod::transformChange;
    int jumbleMinIndex = 2; // layout position of the first answer button (indexChange)
    std::string questionID; // "Q" + questionNumber, set when created
    int questionNumber = 0;
    int tries = 0;

    std::string QuestionAnswerPreview; // the question, a line feed, the right answer
    std::string Question;
    std::string correctAnswer;
    std::vector<std::string> wrongAnswer; // zero to three, in table order

    engine::Handle<engine::Button> correctAnswerButton;
    std::vector<engine::Handle<engine::Button>> wrongAnswerButton;
    engine::Handle<engine::Text> questionText;
    engine::Handle<engine::Text> correctAnsText;
    std::vector<engine::Handle<engine::Text>> wrongAnsText;

    void awake() override;

    // One of three things by a difficulty: byDifficulty(d, easyPicture, mediumPicture, hardPicture).
    template <class T>
    static const T& byDifficulty(Difficulty level, const T& easy, const T& medium, const T& hard) {
        return level == Difficulty::hard ? hard : level == Difficulty::medium ? medium : easy;
    }
    // "Easy", "Medium" or "Hard": the word of the question table.
    static const char* difficultyWord(Difficulty level);

    bool solved() const { return tries < 0; }
    // The attempts it took, for a solved record; 0 for an open one.
    int attemptsToSolve() const { return tries < 0 ? -tries : 0; }

    // Shuffles the buttons and fills the panel: each time the question panel opens for this record.
    void SetQuestionAnswers();
    void jumble();
    void setValues();

    // A wrong answer or a time-out: one more failed try, saved. A solved record stays solved.
    void AnsweredWrong();
    // The right answer: the tries including this one, saved as -n and kept so in the record (so its
    // card is solved at once), reported as "Correct_Answer". Returns n.
    int AnsweredCorrect();

    // The wrong-answer buttons in use: as many as the record has wrong answers (and the panel has).
    int shownWrongButtons() const;

private:
    void jumbleByTransform(int a);
    void jumbleByIndex(int a, int shown);
    void saveTries(int value);
};

} // namespace game
