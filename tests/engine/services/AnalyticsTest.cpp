/*
 * Sends events through Analytics and checks both the result returned and what reached the sink. A
 * memory sink records accepted events for the tests of the rules. A JSON lines sink writes to a
 * temporary file, which is read back and parsed to check order, types, time and encoding. The
 * later tests damage the file, or cut a write short, and check that the next event still gets a
 * line of its own. A manual clock keeps the times fixed.
 */
#include "engine/services/Analytics.hpp"

#include "engine/core/ManualClock.hpp"
#include "engine/services/JsonLinesAnalyticsSink.hpp"
#include "engine/services/MemoryAnalyticsSink.hpp"
#include "support/TempDir.hpp"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::Analytics;
using engine::AnalyticsParameters;
using engine::AnalyticsResult;
using engine::DateTime;

// A last line without a line break is still returned, which the torn-line test relies on. A file
// that cannot be opened gives an empty list.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path file = dir / "analytics.jsonl";
    // The last argument is the offset from UTC in minutes: 330 appears as +05:30 in the written
    // time.
    engine::ManualClock clock{DateTime::fromParts(2020, 5, 1, 9, 30, 0, 0, 330)};
};

TEST_F(AnalyticsTest, WritesOneJsonLinePerEventInTheSendersOrderAndAppendsAcrossRuns) {
    {
        // The inner scope ends the first run: its Analytics and sink are gone before the second
        // pair opens the same file.
        Analytics analytics(clock, std::make_shared<engine::JsonLinesAnalyticsSink>(file));
        // Deliberately not alphabetical: a sorted writer would show here.
        EXPECT_EQ(analytics.customEvent("Level3Lost", {{"NPCRemaining", 2},
                                                       {"DayProgression", std::string("TF")},
                                                       {"Enrolled", true},
                                                       {"Events", "d87 u3,-2\n"}}),
                  AnalyticsResult::Ok);
    }
    clock.advanceSeconds(61);
    Analytics later(clock,
                    std::make_shared<engine::JsonLinesAnalyticsSink>(file)); // the next run of the game
    EXPECT_EQ(later.customEvent("myths", {{"myth", 4}}), AnalyticsResult::Ok);
    // The second Analytics is still alive here, so a line held back until its destruction would be
    // missing from the count.
    EXPECT_EQ(linesOf(file).size(), 2u) << "flushed at once, and the second run appends";

    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 2u);
    // The ordered variant keeps keys as they stand in the file. Plain nlohmann::json would sort
    // them and hide the order being checked.
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first["name"], "Level3Lost");
    EXPECT_EQ(first["time"], "2020-05-01T09:30:00.0000000+05:30");
    std::vector<std::string> keys;
    for (const auto& item : first["parameters"].items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"NPCRemaining", "DayProgression", "Enrolled", "Events"}));
    EXPECT_TRUE(first["parameters"]["NPCRemaining"].is_number_integer());
    EXPECT_TRUE(first["parameters"]["Enrolled"].is_boolean());
    EXPECT_EQ(first["parameters"]["DayProgression"], "TF");
    EXPECT_EQ(first["parameters"]["Events"], "d87 u3,-2\n") << "a line break in a text stays inside its line";

    const auto second = nlohmann::ordered_json::parse(lines[1]);
    EXPECT_EQ(second["parameters"]["myth"], 4);
    EXPECT_EQ(second["time"], "2020-05-01T09:31:01.0000000+05:30");
}

TEST_F(AnalyticsTest, RefusedEventsSayWhyAndNeverReachTheSink) {
    auto recorder = std::make_shared<engine::MemoryAnalyticsSink>();
    Analytics analytics(clock, recorder);
    // Eleven parameters are one too many and ten are just allowed, so the pair pins the limit from
    // both sides. Their names differ, which keeps the rule against repeated names out of it.
    AnalyticsParameters eleven, ten;
    for (int i = 0; i < 11; ++i)
        eleven.emplace_back("p" + std::to_string(i), i);
    ten.assign(eleven.begin(), eleven.end() - 1);

    struct Case {
        std::string name;
        AnalyticsParameters parameters;
        AnalyticsResult result;
    };
    const std::vector<Case> cases = {
        {"", {{"a", 1}}, AnalyticsResult::InvalidData},
        {"e", {{"", 1}}, AnalyticsResult::InvalidData},
        {"e", {{"a", 1}, {"b", 2}, {"a", 3}}, AnalyticsResult::InvalidData},
        {"e", eleven, AnalyticsResult::TooManyItems},
        {"e", ten, AnalyticsResult::Ok},
        {"e", {}, AnalyticsResult::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(analytics.customEvent(c.name, c.parameters), c.result) << engine::toString(c.result);
    // Two of the six cases are Ok, the ten parameters and the event with none, and just those were
    // recorded.
    EXPECT_EQ(recorder->events().size(), 2u);

    analytics.setEnabled(false);
    EXPECT_EQ(analytics.customEvent("e"), AnalyticsResult::AnalyticsDisabled);
    // Switched on again so that the next refusal comes from the sink and not from this setting.
    analytics.setEnabled(true);

    // A sink that cannot write (the file's place is taken by a folder) is a failure, not an Ok.
    std::filesystem::create_directories(dir / "taken");
    analytics.setSink(std::make_shared<engine::JsonLinesAnalyticsSink>(dir / "taken"));
    EXPECT_EQ(analytics.customEvent("e"), AnalyticsResult::WriteFailed);
    EXPECT_EQ(recorder->events().size(), 2u);
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsKeptReadableRatherThanLost) {
    Analytics analytics(clock, std::make_shared<engine::JsonLinesAnalyticsSink>(file));
    // The byte FF cannot occur in UTF-8, so the text has to be repaired before it can go into
    // JSON.
    EXPECT_EQ(analytics.customEvent("GamerScale", {{"Name", std::string("Ann\xff")}}), AnalyticsResult::Ok);
    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 1u);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: the bad byte is replaced
    // and the letters before it stay.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["parameters"]["Name"], "Ann\xEF\xBF\xBD");
}

// A disk that fills up part-way through a line (the file-size limit stands for it, its signal
// ignored), then has room again: the torn part is taken back, so every line is a whole event and
// the next event is not glued to a broken one.
TEST_F(AnalyticsTest, AFullDiskLeavesNoTornLineBehind) {
    // Gives a fresh sink on the same file at each call, so each writer has to cope with the file
    // as it finds it.
    auto sink = [&] { return std::make_shared<engine::JsonLinesAnalyticsSink>(file); };
    Analytics(clock, sink()).customEvent("first", {{"n", 1}});
    const auto size = std::filesystem::file_size(file);

    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and the test run itself keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the sink can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Room for ten more bytes: the write of the second event can start but cannot finish,
        // which makes the torn line. Only the soft limit is lowered.
        const rlimit limit{static_cast<rlim_t>(size + 10), RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child reports through its exit code, 0 for WriteFailed. It leaves by _exit, which
        // skips destructors and exit handlers, so it does not run the fixture's clean-up or the
        // rest of the tests.
        Analytics full(clock, sink());
        ::_exit(full.customEvent("cut", {{"n", 2}}) == AnalyticsResult::WriteFailed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was reported as written";
    // The same size as before the child ran means that the bytes which did fit were taken back.
    EXPECT_EQ(std::filesystem::file_size(file), size);

    EXPECT_EQ(Analytics(clock, sink()).customEvent("after"), AnalyticsResult::Ok);
    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "after");
}

TEST_F(AnalyticsTest, AFileThatEndsInATornLineGetsALineBreakBeforeTheNextEvent) {
    // One whole line, then the start of another with no line break, as an interrupted run would
    // leave it.
    std::ofstream(file, std::ios::binary) << "{\"name\":\"first\"}\n{\"name\":\"to";
    EXPECT_EQ(Analytics(clock, std::make_shared<engine::JsonLinesAnalyticsSink>(file)).customEvent("next"),
              AnalyticsResult::Ok);
    const auto lines = linesOf(file);
    // The whole line, the torn one and the new event. Without the added break, the new event would
    // be joined to the torn text and neither could be parsed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"name\":\"to"); // kept as it was: it is not ours to drop
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "next");
}

} // namespace
