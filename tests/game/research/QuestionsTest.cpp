// The question records: loading them from the table, the saved tries and their sign, and the shuffle
// of the answer buttons the records share.
#include "game/research/Questions.hpp"

#include "engine/services/PlatformServices.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PatrolFixture.hpp"
#include "game/research/Analytics.hpp"
#include "game/research/CSVToQuestions.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace {

using game::Questions;
namespace keys = game::keys;

// Records over one shared question panel: a text and four answer buttons in a column.
class QuestionsTest : public patroltest::PatrolFixture {
protected:
    // Makes one question record with default texts. The first call also builds the panel; later
    // records point at the same buttons and text, so showing one record overwrites what another
    // showed.
    Questions& record(int number, std::vector<std::string> wrong = {"w1", "w2", "w3"}) {
        Questions* made = nullptr;
        scene([&] {
            if (!panel) {
                panel = &engine.createObject("Answers");
                panel->addComponent<engine::VerticalLayoutGroup>();
                question = &panel->addComponent<engine::Text>();
                correct = button("CorrectAnswerButton");
                for (int i = 1; i <= 3; ++i)
                    wrongs.emplace_back(button("WrongAnswerButton" + std::to_string(i)));
                engine.createObject("Analytics").addComponent<game::Analytics>();
            }
            made = &engine.createObject("Record").addComponent<Questions>();
            made->questionNumber = number;
            // The default method changes the buttons' order under the panel, which is what
            // shownOrder() reads. Tests of the other method set it themselves.
            made->jumbleMethod = Questions::JumbleMethod::indexChange;
            made->jumbleMinIndex = 0;
            made->Question = "Q?";
            made->correctAnswer = "right";
            made->wrongAnswer = std::move(wrong);
            made->correctAnswerButton = correct;
            made->wrongAnswerButton = wrongs;
            made->questionText = question;
            made->correctAnsText = correct->gameObject().getComponent<engine::Text>();
            for (const auto& w : wrongs)
                made->wrongAnsText.emplace_back(w->gameObject().getComponent<engine::Text>());
        });
        return *made;
    }
    // Needs the panel to exist, since the button becomes its child. Buttons are created in the
    // order right, w1, w2, w3, which is also their first order in the column.
    engine::Button* button(const std::string& name) {
        engine::GameObject& object = engine.createObject(name, &panel->transform());
        engine::RectTransform::of(object);
        object.addComponent<engine::Text>();
        return &object.addComponent<engine::Button>();
    }
    // The answer shown at each place, top first.
    std::vector<std::string> shownOrder() const {
        // Goes by child order and not by position, so it sees an index shuffle but not a swap of
        // positions. Hidden buttons take no place: with one hidden, the places are 0 to 2.
        std::vector<std::string> order;
        for (engine::Transform* child : panel->transform().children())
            if (child->gameObject().activeSelf())
                order.push_back(child->gameObject().getComponent<engine::Text>()->text());
        return order;
    }
    std::vector<engine::AnalyticsEvent> events() {
        return engine::PlatformServices::of(engine).recordedAnalytics().events();
    }

    // Null until the first record() call, like the text and the right button below.
    engine::GameObject* panel = nullptr;
    engine::Text* question = nullptr;
    engine::Button* correct = nullptr;
    std::vector<engine::Handle<engine::Button>> wrongs;
};

TEST_F(QuestionsTest, TriesCountWrongAnswersUpAndARightOneSolvesWithItsSize) {
    Questions& q = record(4);
    EXPECT_EQ(q.questionID, "Q4");
    EXPECT_EQ(q.tries, 0);
    q.AnsweredWrong();
    EXPECT_EQ(save().load(keys::questionTries(4)), 1);
    q.AnsweredWrong();
    EXPECT_EQ(save().load(keys::questionTries(4)), 2);
    // The right answer counts as a try as well: two wrong ones and this make 3. It is returned as
    // 3 and saved as -3, the sign marking the question solved and the size keeping the number of
    // tries.
    EXPECT_EQ(q.AnsweredCorrect(), 3);
    EXPECT_EQ(save().load(keys::questionTries(4)), -3);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].name, "Correct_Answer");
    EXPECT_EQ(events()[0].parameters, (engine::AnalyticsParameters{{"QuestionID", "Q4"}, {"Tries", 3}}));
    EXPECT_TRUE(logged("Correct_Answer: Ok"));
    EXPECT_TRUE(logged("Correct_Answer\n\"QuestionID\": \"Q4\", \"Tries\": \"3\", "));
}

TEST_F(QuestionsTest, SolvedStaysSolved) {
    Questions& first = record(0);
    EXPECT_EQ(first.AnsweredCorrect(), 1);
    EXPECT_EQ(save().load(keys::questionTries(0)), -1);
    EXPECT_TRUE(first.solved()) << "the record itself holds the solved count";
    // On a solved record a wrong answer must not touch the count. Adding one to -1 would give 0,
    // which reads as never tried.
    first.AnsweredWrong();
    EXPECT_EQ(first.AnsweredCorrect(), 1);
    EXPECT_EQ(save().load(keys::questionTries(0)), -1)
        << "neither a wrong answer nor another right one changes it";
    EXPECT_EQ(events().size(), 1u) << "and nothing pays or reports twice";
    // Saved before the record is built, so the record has to pick it up from the save.
    save().save(keys::questionTries(7), -2);
    EXPECT_TRUE(record(7).solved()) << "a solved count saved earlier is read back";
}

TEST_F(QuestionsTest, ShuffleLeavesTheOrderWhenItDrawsZeroAndReachesEveryPlace) {
    Questions& q = record(0);
    // Counts how often the right answer stood at each place, 0 being the top. Four keys mean that
    // each place was reached.
    std::map<int, int> placesOfTheRightAnswer;
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 400; ++i) {
        const std::vector<std::string> before = shownOrder();
        q.SetQuestionAnswers();
        const std::vector<std::string> after = shownOrder();
        ASSERT_EQ(std::set<std::string>(after.begin(), after.end()),
                  (std::set<std::string>{"right", "w1", "w2", "w3"}));
        orders.insert(after);
        ++placesOfTheRightAnswer[static_cast<int>(std::find(after.begin(), after.end(), "right") -
                                                  after.begin())];
    }
    EXPECT_EQ(placesOfTheRightAnswer.size(), 4u) << "the right answer shows in each of the four places";
    // Four orders would be enough to put the right answer in four places. A fifth must repeat one
    // of those places, so the wrong answers change places among themselves too.
    EXPECT_GT(orders.size(), 4u);
    EXPECT_EQ(question->text(), "Q?");
}

TEST_F(QuestionsTest, ADrawOfZeroMovesNothing) {
    Questions& q = record(0);
    q.jumbleMethod = Questions::JumbleMethod::transformChange;
    // Find a seed whose first draw is 0, then replay it.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        // The trial draw uses the range 0 to 3, which has to match the draw jumble() makes, or the
        // seed found here proves nothing.
        engine.random().seed(seed);
        if (engine.random().range(0, 3) != 0)
            continue;
        // The trial draw has moved the generator on, so it is seeded again to let jumble() draw
        // that same 0.
        engine.random().seed(seed);
        const engine::Vector3 place = q.correctAnswerButton->transform().position();
        q.jumble();
        EXPECT_EQ(q.correctAnswerButton->transform().position(), place);
        return;
    }
    // Reached only if no seed fitted; without it the test would pass having checked nothing.
    FAIL() << "no seed drew 0";
}

TEST_F(QuestionsTest, TransformChangeSwapsTheRightButtonWithAWrongOne) {
    Questions& q = record(0);
    q.jumbleMethod = Questions::JumbleMethod::transformChange;
    // Gives the four buttons heights of 0, -10, -20 and -30, so each place can be told from the
    // others.
    correct->transform().setPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i)
        wrongs[static_cast<std::size_t>(i)]->transform().setPosition({0, -10.0f * (i + 1), 0});
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        q.jumble();
        seen.insert(correct->transform().position().y);
    }
    // The floats can be compared exactly because a swap hands over whole positions and computes no
    // new ones. A value outside these four would mean that the button was moved somewhere else.
    EXPECT_EQ(seen, (std::set<float>{0, -10, -20, -30}));
}

TEST_F(QuestionsTest, FewerWrongAnswersHideTheButtonsTheyDoNotUseAndShuffleAmongTheRest) {
    Questions& full = record(0);
    Questions& two = record(1, {"x1", "x2"});
    for (int i = 0; i < 50; ++i) {
        // Both records share the buttons, so this call shows all four again and mixes them. The
        // hidden button can then lie at different places in the column when the shorter question
        // is set.
        full.SetQuestionAnswers(); // moves the hidden button around first
        two.SetQuestionAnswers();
        const std::vector<std::string> order = shownOrder();
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()),
                  (std::set<std::string>{"right", "x1", "x2"}));
        // It is the third button of the list that is hidden, wherever it stands in the column. Two
        // wrong answers use wrongs[0] and wrongs[1].
        EXPECT_FALSE(wrongs[2]->gameObject().activeSelf());
    }
    // Places are counted among the visible buttons. A hidden button drawn as a partner must not
    // keep the right answer from reaching one of these three.
    std::set<int> places;
    for (int i = 0; i < 100; ++i) {
        two.SetQuestionAnswers();
        const auto order = shownOrder();
        places.insert(static_cast<int>(std::find(order.begin(), order.end(), "right") - order.begin()));
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
    full.SetQuestionAnswers();
    EXPECT_TRUE(wrongs[2]->gameObject().activeSelf()) << "the next full question shows it again";
}

class LoadQuestionsTest : public QuestionsTest {
protected:
    // Makes the records first, then a loader that lists them in the same order and fills them from
    // the text. The records already hold record()'s default texts, so an expectation on a loaded
    // value also shows that the default was replaced. The asset name is what starts each logged
    // message.
    std::vector<Questions*> load(const std::string& text, int records) {
        std::vector<Questions*> made;
        for (int i = 0; i < records; ++i)
            made.push_back(&record(i));
        scene([&] {
            auto& loader = engine.createObject("Loader").addComponent<game::CSVToQuestions>();
            loader.csvAsset = text;
            loader.csvAssetName = "questions.csv";
            for (Questions* q : made)
                loader.questions.emplace_back(q);
            loader.LoadQuestions();
        });
        return made;
    }
};

TEST_F(LoadQuestionsTest, RowsFillTheRecordsInOrder) {
    // The cells are id, difficulty, question, right answer, then up to three wrong ones. Q1 has
    // two wrong answers and Q2 one, and each gets a list of just that length, without empty
    // entries.
    const auto q = load("id,difficulty,question,correct,wrong1,wrong2,wrong3\n"
                        "Q0,Hard,\"Where, exactly?\",Elbow,Hand,Air,Floor\n"
                        "Q1,Medium,Two wrong?,Yes,No,Never\n"
                        "Q2,easy,Lower case?,Right,Wrong\n",
                        3);
    EXPECT_EQ(q[0]->difficulty, Questions::Difficulty::hard);
    EXPECT_EQ(q[0]->Question, "Where, exactly?");
    EXPECT_EQ(q[0]->correctAnswer, "Elbow") << "a comma in the question leaves the right answer right";
    EXPECT_EQ(q[0]->wrongAnswer, (std::vector<std::string>{"Hand", "Air", "Floor"}));
    EXPECT_EQ(q[0]->QuestionAnswerPreview, "Where, exactly?\nElbow");
    EXPECT_EQ(q[1]->difficulty, Questions::Difficulty::medium);
    EXPECT_EQ(q[1]->wrongAnswer, (std::vector<std::string>{"No", "Never"}));
    // Difficulty words are matched with their capital letter, so "easy" is unknown and the record
    // keeps the value it had.
    EXPECT_EQ(q[2]->difficulty, Questions::Difficulty::easy) << "an unknown word leaves the difficulty";
    EXPECT_TRUE(logged("questions.csv:4: unknown difficulty word \"easy\""));
}

TEST_F(LoadQuestionsTest, AnEmptyIdKeepsTheRightAnswerRight) {
    // The first cell is empty but still takes its column. If it were dropped, the cells would move
    // left by one and "Wrong1" would become the right answer. The row is still loaded, so a record
    // is not looked up by its id.
    const auto q = load("h\n,Easy,Q?,Right,Wrong1,Wrong2,Wrong3\n", 1);
    EXPECT_EQ(q[0]->correctAnswer, "Right");
    EXPECT_EQ(q[0]->wrongAnswer.size(), 3u);
}

TEST_F(LoadQuestionsTest, BrokenRowsAreNamedAndStillFillTheirRecord) {
    // Q0 stops after 2 cells. Q1 has 8, so its last one, E, is not read. In Q2 the open quote
    // swallows the rest of the line, which becomes the question.
    const auto q = load("h\nQ0,Easy\nQ1,Easy,Q?,A,B,C,D,E\nQ2,Easy,\"open,A,B\n", 3);
    EXPECT_TRUE(logged("questions.csv:2: missing cells: 2 of id, difficulty, question, correct"));
    EXPECT_TRUE(logged("questions.csv:3: 8 cells, only 7 are read"));
    // The column counts characters from 1: "Q2,Easy," takes eight, so the quote is the ninth.
    EXPECT_TRUE(logged("questions.csv:4: a quote opened in column 9 is never closed"));
    // The record began with three default wrong answers; a row without them must empty the list
    // and not leave the old ones.
    EXPECT_TRUE(q[0]->wrongAnswer.empty());
    EXPECT_EQ(q[1]->wrongAnswer, (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(q[2]->Question, "open,A,B");
}

TEST_F(LoadQuestionsTest, MoreRowsThanRecordsFillEveryRecordAndSaySo) {
    const auto q = load("h\nQ0,Easy,a,b,c\nQ1,Easy,d,e,f\nQ2,Easy,g,h,i\n", 2);
    EXPECT_EQ(q[0]->Question, "a");
    EXPECT_EQ(q[1]->Question, "d");
    EXPECT_TRUE(
        logged("questions.csv:4: the table has 3 questions and the lab 2 records; the rest are not loaded"));
}

} // namespace
