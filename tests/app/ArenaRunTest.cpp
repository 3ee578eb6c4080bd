/*
 * Plays the real game headless with timed scripts and judges it by what it leaves behind: its exit
 * status and output, dumps of the scene, save files and analytics lines. Each test works in a
 * temporary folder, and the tests with altered questions also copy the assets there. The helpers
 * write a script, run the game on it and read the results back; where taps must hit tiles, a first
 * run with the same seed finds their places.
 */
#include "support/RunCommand.hpp"
#include "support/TempDir.hpp"

#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A file that cannot be opened reads as an empty text, so a result the game failed to write shows
// up as a failed expectation in the test.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the game is started on it.
    std::ofstream(file, std::ios::trunc) << text;
}

// The game as a player starts it, headless, with a script; `extra` adds options.
test::RunResult play(const fs::path& data, const fs::path& script, const std::string& extra = "") {
    // The fixed seed lets one run predict another: the tiles found by a first run lie in the same
    // places in the next.
    return test::runCommand(fmt::format("{} --headless --seed 5 --data-dir {} --script {} {}", LP_EXECUTABLE,
                                        data.string(), script.string(), extra));
}

// The rows of tiles in a scene dump, bottom to top: for each, the x of its dark tile and of a
// light one.
struct Row {
    float y = 0, dark = 0, light = 0;
};
std::vector<Row> rowsOf(const fs::path& dump) {
    // The map sorts by height, which gives the rows from bottom to top in whatever order the dump
    // lists the tiles. Tiles of one row share a key because their heights are printed alike.
    std::map<float, Row> rows;
    const std::regex tile(R"re("(Dark|Light)Tile" .*position=\(([-0-9.e]+), ([-0-9.e]+), )re");
    std::istringstream lines(read(dump));
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (!std::regex_search(line, found, tile))
            continue;
        // A DarkTile line with position=(1.5, -2, 0) gives x 1.5 and y -2.
        const float x = std::stof(found[2]), y = std::stof(found[3]);
        // The first tile of a row creates the entry and the second completes it. A kind missing
        // from the dump leaves its x at 0.
        Row& row = rows[y];
        row.y = y;
        (found[1] == "Dark" ? row.dark : row.light) = x;
    }
    std::vector<Row> all;
    for (const auto& [y, row] : rows)
        all.push_back(row);
    return all;
}

// From the menu through the quiz (option A three times) into the arena, by 4.5 s.
constexpr const char* throughTheQuiz = "at 1 click ArenaButton\n"
                                       "at 1.5 click OptionAButton\nat 1.7 click NextQuestionButton\n"
                                       "at 1.9 click OptionAButton\nat 2.1 click NextQuestionButton\n"
                                       "at 2.3 click OptionAButton\nat 2.5 click NextQuestionButton\n";

std::string todaysMidnightPrefix() {
    // The day is the local one, not UTC. tm_year counts from 1900 and tm_mon from 0, so 100 and 0
    // print as 2000 and 01. The result begins with a quotation mark because the saved value is a
    // quoted string.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("\"{:04}-{:02}-{:02}T", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TEST(ArenaRun, FromTheMenuThroughTheQuizReviveAndGameOverLeavesTheSaveAndTheEvents) {
    test::TempDir dir;
    // A first run finds where the rows of this seed lie.
    write(dir.path() / "probe.txt", fmt::format("{}at 4.5 dump {}\nat 4.6 quit\n", throughTheQuiz,
                                                (dir.path() / "arena.txt").string()));
    // The probe has a data folder of its own. Finishing the quiz saves the day, and in a shared
    // folder that would keep the real run from being asked.
    const auto probe = play(dir.path() / "probe", dir.path() / "probe.txt", "--scene Menu");
    ASSERT_EQ(probe.status, 0) << probe.output;
    const std::vector<Row> rows = rowsOf(dir.path() / "arena.txt");
    // The real run taps one tile in each of the four lowest rows.
    ASSERT_GE(rows.size(), 4u) << read(dir.path() / "arena.txt");

    // The real run, for a player in the special event.
    const fs::path data = dir.path() / "data";
    write(data / "save" / "ZIQ2020Enrolled", "true");
    write(data / "save" / "ZIQ2020Score", "40");
    // The script repeats the probe's up to 4.5 s, so the rows found there still hold. The dark
    // tile of row 0 scores, the light one of row 1 ends the first life, and the right answer
    // revives the player. The dark tile of row 2 then scores again, and the light one of row 3
    // ends the game before the dump at 7 s.
    write(dir.path() / "run.txt",
          fmt::format("{}at 4.5 tap {} {}\nat 4.6 tap {} {}\n" // a dark tile, then a light one
                      "at 5.3 click ReviveRightAnswerButton\nat 5.7 click ReviveContinueButton\n"
                      "at 6.1 tap {} {}\nat 6.2 tap {} {}\n" // one more, then the end
                      "at 7 dump {}\nat 7.1 quit\n",
                      throughTheQuiz, rows[0].dark, rows[0].y, rows[1].light, rows[1].y, rows[2].dark,
                      rows[2].y, rows[3].light, rows[3].y, (dir.path() / "end.txt").string()));
    const auto result = play(data, dir.path() / "run.txt", "--scene Menu");
    ASSERT_EQ(result.status, 0) << result.output;

    EXPECT_THAT(read(dir.path() / "end.txt"), HasSubstr("\"GameOverPanel\" tag=\"Untagged\" active=true"));
    // The saved time is the start of the day, not the moment of the quiz.
    EXPECT_THAT(read(data / "save" / "LastAnsweredPreQuestions"),
                HasSubstr(todaysMidnightPrefix() + "00:00:00.0000000"));
    // 40 from the save and 2 times 5 make 50. The comparison takes in the whole file, so a
    // trailing line break would fail it.
    EXPECT_EQ(read(data / "save" / "ZIQ2020Score"), "50") << "five points for each of the two tiles";

    const std::string events = read(data / "analytics.jsonl");
    std::vector<std::string> lines;
    std::istringstream split(events);
    for (std::string line; std::getline(split, line);)
        lines.push_back(line);
    // One line for the quiz and one for the game: the revive belongs to the game's event and sends
    // none of its own.
    ASSERT_EQ(lines.size(), 2u) << events;
    EXPECT_THAT(lines[0], HasSubstr(R"("name":"ArenaPreQuestions","parameters":{"Answers Given":")"));
    // One group for each of the three answers, each ending in a comma and a space: "12 Y, 3 2, 7
    // Y, " matches.
    EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"("Answers Given":"(\d+ (Y|\d), ){3}")")))
        << lines[0];
    // One tile before the revive and one after it give Score1 1 and Score1+2 2, so the second
    // figure is the total of both lives. The number of the revive question may be any.
    EXPECT_TRUE(std::regex_search(
        lines[1],
        std::regex(
            R"re("name":"Arena","parameters":\{"Score1":1,"Revive":"Success","Score1\+2":2,"ReviveQuestion":\d+\})re")))
        << lines[1];
}

// Each way a question file can be broken, tried on the game itself: a clear message naming the
// file, the game goes on (no revive; the arena without a quiz) and nothing saved is lost.
TEST(ArenaRun, ABrokenQuestionFileIsReportedAndLosesNothing) {
    struct Case {
        const char* file;
        const char* text; // nullptr: the file is missing
        const char* says;
    };
    // The two last quiz cases turn on numberOfOptions: 5 is outside 1 to 4, and 2 shows only A and
    // B while the right answer is C, so the player could not answer rightly.
    const Case cases[] = {
        {"revive-questions.json", nullptr, "revive-questions.json: cannot be read"},
        {"revive-questions.json", "[{\"QuestionText\": \"Q\",\n", "revive-questions.json: not JSON"},
        {"revive-questions.json",
         R"([{"QuestionText": "Q", "CorrectAnswerText": "R", "WrongAnswerText": ["W"], "source": "WHO"}])",
         "entry 0: no \"SolutionText\""},
        {"revive-questions.json",
         R"([{"QuestionText": "Q", "CorrectAnswerText": "R", "WrongAnswerText": [], "SolutionText": "S", "source": "WHO"}])",
         "holds no wrong answer"},
        {"quiz-questions.json", nullptr, "quiz-questions.json: cannot be read"},
        {"quiz-questions.json", "not json at all", "quiz-questions.json: not JSON"},
        {"quiz-questions.json",
         R"([{"questionText": "Q", "numberOfOptions": 2, "solutionText": "S", "source": "W"}])",
         "entry 0: no \"AnswerText\""},
        {"quiz-questions.json",
         R"([{"questionText": "Q", "numberOfOptions": 5, "AnswerText": [], "solutionText": "S", "source": "W"}])",
         "\"numberOfOptions\" must be 1 to 4"},
        {"quiz-questions.json",
         R"([{"questionText": "Q", "numberOfOptions": 2, "AnswerText": [{"AnswerText": "A", "isCorrectAnswer": false},
             {"AnswerText": "B", "isCorrectAnswer": false}, {"AnswerText": "C", "isCorrectAnswer": true}],
             "solutionText": "S", "source": "W"}])",
         "none of the shown options is marked right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.says);
        // Each case gets a fresh folder and a full copy of the assets, so a file broken for one
        // case cannot affect the next and the real assets stay untouched.
        test::TempDir dir;
        const fs::path assets = dir.path() / "assets";
        fs::copy(LP_ASSET_DIR, assets, fs::copy_options::recursive);
        if (c.text)
            write(assets / "arena" / c.file, c.text);
        else
            fs::remove(assets / "arena" / c.file);
        const fs::path data = dir.path() / "data";
        // A value unrelated to the questions, compared at the end to show that existing saves
        // survive.
        write(data / "save" / "coins", "7");
        const bool quiz = std::string(c.file) == "quiz-questions.json";
        // The quiz file matters on the way from the menu into the arena, so its cases click
        // ArenaButton and dump later; the revive cases start in the arena itself.
        write(dir.path() / "script.txt",
              quiz ? fmt::format("at 1 click ArenaButton\nat 3 dump {}\nat 3.1 quit\n",
                                 (dir.path() / "after.txt").string())
                   : fmt::format("at 1 dump {}\nat 1.1 quit\n", (dir.path() / "after.txt").string()));
        const auto result =
            play(data, dir.path() / "script.txt",
                 fmt::format("--assets {} {}", assets.string(), quiz ? "--scene Menu" : "--scene Arena"));
        // Broken questions are reported but not fatal, so the run still ends with status 0.
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_THAT(result.output, HasSubstr(c.says));
        const std::string after = read(dir.path() / "after.txt");
        EXPECT_THAT(after, HasSubstr("\"LevelProgression\"")) << "the arena opens";
        // The quiz must be absent from the dump altogether; an inactive QuizScreen would fail this
        // too.
        EXPECT_THAT(after, Not(HasSubstr("\"QuizScreen\"")));
        // A saved day would count as an answered quiz, though the player was asked nothing.
        EXPECT_FALSE(fs::exists(data / "save" / "LastAnsweredPreQuestions")) << "the day is not saved";
        EXPECT_EQ(read(data / "save" / "coins"), "7");
    }
}

// Two kinds of imperfect data that must not cost the player the quiz: an entry that shows more
// options than it gives answers, and a saved day that cannot be read as one.
TEST(ArenaRun, AShortListOfOptionsIsFilledAndACorruptSavedDayAsksTheQuiz) {
    test::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::copy(LP_ASSET_DIR, assets, fs::copy_options::recursive);
    // Three options are to be shown and one is given. That one is right, so the entry passes the
    // check for a right answer among the shown options, and the other two have to be filled in.
    write(assets / "arena" / "quiz-questions.json",
          R"([{"questionText": "Is it kind to cough into your elbow?", "numberOfOptions": 3,
               "AnswerText": [{"AnswerText": "Yes", "isCorrectAnswer": true}],
               "solutionText": "Your elbow catches the germs.", "source": "NHS"}])");
    const fs::path data = dir.path() / "data";
    // Properly quoted like a real saved day, but with no date inside.
    write(data / "save" / "LastAnsweredPreQuestions", "\"yesterday, more or less\"");
    write(dir.path() / "script.txt", fmt::format("at 1 click ArenaButton\nat 1.5 dump {}\nat 1.6 quit\n",
                                                 (dir.path() / "quiz.txt").string()));
    // With --log the messages are looked for in the log file, not in the captured output.
    const auto result = play(
        data, dir.path() / "script.txt",
        fmt::format("--scene Menu --assets {} --log {}", assets.string(), (dir.path() / "log.txt").string()));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(read(dir.path() / "log.txt"), HasSubstr("entry 0: 3 options shown but 1 given"));
    const std::string quiz = read(dir.path() / "quiz.txt");
    EXPECT_THAT(quiz, HasSubstr("\"QuizScreen\" tag=\"Untagged\" active=true"));
    // Option C is shown though the file gives it no text, and D stays hidden: the number shown
    // follows numberOfOptions, not the length of the list.
    EXPECT_THAT(quiz, HasSubstr("\"OptionCButton\" tag=\"Untagged\" active=true"));
    EXPECT_THAT(quiz, HasSubstr("\"OptionDButton\" tag=\"Untagged\" active=false"));
}

} // namespace
