// The game run as a player runs it, headless and scripted, from the menu through the research lab;
// then what it left behind: the save folder and analytics.jsonl. And the lab's bad input, tried
// on the executable: missing or broken tables and corrupt saved values give a clear message, the
// lab still opens, and nothing saved is lost.
#include "support/RunCommand.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class LabRunTest : public ::testing::Test {
protected:
    // The folder has to be there before the first put(), because an ofstream creates a file but
    // not its directory and would fail without a word.
    LabRunTest() { fs::create_directories(save()); }

    fs::path save() const { return data.path() / "save"; }
    // Each key is a file of that name holding JSON text, so a saved string needs its own quotes
    // inside the argument. The temporary stream closes at the end of the statement, which puts the
    // value on disk before the game starts.
    void put(const std::string& key, const std::string& json) { std::ofstream(save() / key) << json; }
    // Gives the raw text of the file, not a parsed value. A key that was not saved reads as an
    // empty string, so has() is what tells absence apart.
    std::string value(const std::string& key) const {
        std::ifstream in(save() / key);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool has(const std::string& key) const { return fs::exists(save() / key); }
    // One JSON object per line, in the order written. A line that is not JSON makes parse throw
    // and so fails the test; a missing file gives an empty list.
    std::vector<nlohmann::json> analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(data.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    std::string log() const {
        std::ifstream in(data.path() / "run.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the executable to its end and returns its status and output. The seed is fixed, and the
    // data folder is the fixture's, so the game finds what put() saved and a second run in the
    // same test starts from what the first left. The script is closed, and so fully written,
    // before the command starts.
    test::RunResult run(const std::string& scene, const std::string& script, const std::string& more = "") {
        const fs::path file = data.path() / "run.script";
        std::ofstream(file) << script;
        return test::runCommand(std::string(LP_EXECUTABLE) + " --headless --seed 3 --data-dir " +
                                data.path().string() + " --scene " + scene + " --script " + file.string() +
                                " --log " + (data.path() / "run.log").string() + " " + more);
    }

    // The game's content with the lab's tables changed: `questions` or `myths` empty removes the file.
    fs::path contentWith(const std::string& questions, const std::string& myths) {
        const fs::path assets = data.path() / "assets";
        // The whole content is copied so that the tables can be changed without touching the
        // shared assets. Without an overwrite option the copy throws on files that already exist,
        // so a test can call this only once.
        fs::copy(LP_ASSET_DIR, assets, fs::copy_options::recursive);
        for (const auto& [file, text] :
             {std::pair{"questions.csv", questions}, std::pair{"myths.csv", myths}}) {
            // Empty text stands for a missing file, not for a file of no length.
            if (text.empty())
                fs::remove(assets / "research" / file);
            else
                std::ofstream(assets / "research" / file) << text;
        }
        return assets;
    }

    test::TempDir data;
};

TEST_F(LabRunTest, FromTheMenuThroughTheLabAndBack) {
    put("currentLevel", "3");
    put("coins", "20");
    // Q0 and Q1 are left unsaved because the script plays them itself. A negative count marks a
    // question as solved, here at the first try.
    for (int p = 2; p <= 10; ++p)
        put("Q" + std::to_string(p) + "tries", "-1"); // nine solved: the tenth opens the myth deck
    // Times are seconds into the run, and the gaps matter. The second research starts at 4.2 and
    // is answered at 11, which leaves it 6.8 s to finish. The third starts at 11.7 and is left
    // alone until 50, long enough for both the research and its answering time to run out.
    const test::RunResult result = run("1", R"(
at 1 click ResearchButton
# a research, sped up for its price (nothing at 6 s), answered wrong
at 2.5 click CardButton0
at 2.7 click StartResearchButton
at 3 click SpeedUpButton
at 3.5 click WrongAnswerButton1
at 3.8 click TryAnotherButton
# again, waited out, answered right
at 4 click CardButton0
at 4.2 click StartResearchButton
at 11 click CorrectAnswerButton
at 11.3 click CollectRewardButton
# a research whose answer runs out of time
at 11.5 click CardButton1
at 11.7 click StartResearchButton
at 50 click TryAnotherButton
# the myth deck, open now: a card, another, closed
at 50.5 click MythsButton
at 51 click NewMythButton
at 51.5 click CloseMythsButton
at 52 click BackButton
at 53.5 click PlayButton
at 54 quit
)");
    ASSERT_EQ(result.status, 0) << result.output;

    // The size of the number counts the tries and the sign tells whether the question is solved:
    // -2 is solved at the second try, while 1 is one try used and the question still open.
    EXPECT_EQ(value("Q0tries"), "-2") << "wrong once, then right";
    EXPECT_EQ(value("Q1tries"), "1") << "the time-out";
    // The 20 coins put in are all still there beside 1000 more, so the speed-up indeed cost
    // nothing.
    EXPECT_EQ(value("coins"), "1020");
    EXPECT_EQ(value("cure"), "4");
    EXPECT_EQ(value("availableSanitizer"), "1");
    // The index of the last research stays behind when it is over. It is the two missing end times
    // below that show nothing is still running.
    EXPECT_EQ(value("researchingIndex"), "1");
    EXPECT_FALSE(has("researchEndTime"));
    EXPECT_FALSE(has("timeOfAnsweringEndsAt"));
    EXPECT_EQ(value("sceneOffset"), "3");

    const std::vector<nlohmann::json> events = analytics();
    // Two answers and at least one myth. The checks below index into the list, so a shorter one
    // has to stop the test here.
    ASSERT_GE(events.size(), 3u);
    // The wrong answer at 3.5 s has no event of its own: the first line is already the right
    // answer, and its Tries of 2 includes the wrong one.
    EXPECT_EQ(events[0]["name"], "Correct_Answer");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json::parse(R"({"QuestionID":"Q0","Tries":2})"));
    EXPECT_EQ(events[1]["name"], "TimeUp_Answer");
    EXPECT_EQ(events[1]["parameters"], nlohmann::json::parse(R"({"QuestionID":"Q1","Tries":1})"));
    int shown = 0;
    // Everything after the two answers must be a myth card. Its number is matched with the save,
    // so that a report of card 7 needs a saved myth7 holding true.
    for (std::size_t i = 2; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["name"], "myths");
        const int card = events[i]["parameters"]["myth"];
        EXPECT_EQ(value("myth" + std::to_string(card)), "true");
        ++shown;
    }
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 2) << "a card seen twice is reported once";
    for (const auto& event : events)
        EXPECT_TRUE(event.contains("time"));

    const std::string written = log();
    EXPECT_THAT(written, HasSubstr("Research 0 ends at "));
    EXPECT_THAT(written, HasSubstr("ZIQ Leaderboard + "));
    EXPECT_THAT(written, HasSubstr("Correct_Answer: Ok"));
    EXPECT_THAT(written, HasSubstr("TimeUp_Answer: Ok"));
}

TEST_F(LabRunTest, WithoutItsTablesTheLabOpensSayingSoAndLosesNothing) {
    put("coins", "75");
    const fs::path assets = contentWith("", "");
    // The myth deck is opened and closed with no table behind it, to show that its buttons are
    // there and work even then.
    const test::RunResult result =
        run("ResearchLab", "at 1 click MythsButton\nat 1.5 click CloseMythsButton\nat 2 quit\n",
            "--assets " + assets.string());
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output,
                HasSubstr("The research lab cannot read " + (assets / "research" / "questions.csv").string() +
                          ": the file is missing"));
    EXPECT_THAT(result.output, HasSubstr("myths.csv: the file is missing"));
    EXPECT_EQ(value("coins"), "75");
}

TEST_F(LabRunTest, ABrokenTableIsNamedLineByLineAndItsRowsStillPlay) {
    const fs::path assets = contentWith("id,difficulty,question,correct,wrong1,wrong2,wrong3\r\n"
                                        "Q0,Easy,Which is right?,This one,Not this,Nor this,Nor that\r\n"
                                        "Q1,easy,Lower-case word?,Yes,No,Never,Nope\r\n"
                                        "Q2,Hard,\"Never closed,Yes,No\r\n",
                                        "id,myth,fact\nM0,Only a myth\n");
    // Without a level the cards would be locked and CardButton1 could not start a research.
    put("currentLevel", "3");
    const test::RunResult result = run("ResearchLab",
                                       "at 0.5 click CardButton1\nat 0.7 click StartResearchButton\n"
                                       "at 7 click CorrectAnswerButton\nat 7.5 quit\n",
                                       "--assets " + assets.string());
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string written = log();
    EXPECT_THAT(written, HasSubstr("questions.csv:3: unknown difficulty word \"easy\""));
    EXPECT_THAT(written, HasSubstr("questions.csv:4: a quote opened in column 9 is never closed"));
    EXPECT_THAT(written, HasSubstr("myths.csv:2: missing cells: 2 of id, myth and fact"));
    EXPECT_EQ(value("Q1tries"), "-1") << "the row with the unknown word still plays, as an easy one";
}

TEST_F(LabRunTest, CorruptOrOutOfRangeSavedValuesNeverBlockTheLab) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> saved;
        std::string script; // fails (exit 2) if the lab is not where it should be
    };
    // The saved values are bad in different ways: "{garbage" and "[1,2" are not JSON at all,
    // "twelve" is valid JSON of the wrong type, and 999 and 2147483647 are proper integers out of
    // range. The last is the largest 32-bit int, so adding even 1 to it in an int would overflow.
    const std::vector<Case> cases = {
        {"a corrupt end is long past: the question opens",
         {{"researchEndTime", "{garbage"}, {"researchingIndex", "0"}, {"currentLevel", "2"}},
         "at 0.5 click CorrectAnswerButton\nat 1 quit\n"},
        {"a corrupt level reads as 0: every card locked",
         {{"currentLevel", "\"twelve\""}},
         "at 0.5 click CardButton0\nat 0.7 quit\n"},
        {"a huge level opens every card",
         {{"currentLevel", "2147483647"}},
         [] { // scrolled to the last card with the arrow key, then started
             std::string script;
             // Twenty presses 0.05 s apart, from 0.2 to 1.15 s, so the scrolling is done before
             // the click at 1.5.
             for (int i = 0; i < 20; ++i)
                 script += "at " + std::to_string(0.2 + 0.05 * i) + " key Down\n";
             return script + "at 1.5 click CardButton41\nat 1.7 click StartResearchButton\nat 2 quit\n";
         }()},
        {"an index off the list is dropped: the lab is idle",
         {{"researchEndTime", "\"2020-05-01T09:30:00.0000000+00:00\""},
          {"researchingIndex", "999"},
          {"currentLevel", "1"}},
         "at 0.5 click CardButton0\nat 0.7 click StartResearchButton\nat 1 quit\n"},
        {"a corrupt answering deadline starts the answer again",
         {{"researchEndTime", "\"2020-05-01T09:30:00.0000000+00:00\""},
          {"researchingIndex", "0"},
          {"timeOfAnsweringEndsAt", "[1,2"},
          {"currentLevel", "1"}},
         "at 2 click WrongAnswerButton2\nat 2.5 quit\n"},
    };
    for (const Case& c : cases) {
        // The cases share one data folder, so each starts from an emptied save; otherwise a
        // researchEndTime from one case would still be there in the next. The folder is made again
        // because put() needs it.
        fs::remove_all(save());
        fs::create_directories(save());
        put("coins", "321");
        for (const auto& [key, json] : c.saved)
            put(key, json);
        const test::RunResult result = run("ResearchLab", c.script);
        // The exit status carries the verdict of the script, since a click that finds no such
        // control ends the run with an error.
        EXPECT_EQ(result.status, 0) << c.what << "\n" << result.output;
        // At least rather than exactly 321, because a case may earn coins. If the key were gone,
        // stoi would throw on the empty text and fail the test as well.
        EXPECT_GE(std::stoi(value("coins")), 321) << c.what << ": coins are only ever added here";
    }
}

} // namespace
