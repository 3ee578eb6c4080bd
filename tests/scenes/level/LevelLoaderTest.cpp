/*
 * Feeds level text, files and a level built in code to the loader and checks either the values
 * read or the exact place and reason of the refusal. Most refusals come from a table in which one
 * valid day is changed in a single piece, so each entry has one thing to be refused for. The
 * remaining tests cover tolerated spellings and line ends, files that cannot be read, and
 * validation without any text. The table depends on its base being valid, which has a test of its
 * own.
 */
#include "scenes/level/LevelLoader.hpp"

#include "scenes/level/LevelError.hpp"
#include "scenes/level/TutorialLevelFixture.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using scenes::LevelError;
using scenes::LevelFile;
using scenes::LevelLoader;
using Cell = LevelFile::Cell;
using testing::HasSubstr;

// A small valid day; each malformed case below changes one piece of it.
constexpr std::string_view baseText = "# fixture\n" // 1
                                      "day: 1\n"    // 2
                                      "type: CatchPeople\n"
                                      "countdown: 60\n" // 4
                                      "checkpoints: 2\n"
                                      "map:\n"  // 6
                                      "%%%%%\n" // 7
                                      "%C.V%\n" // 8
                                      "%.%.%\n" // 9
                                      "%...%\n" // 10
                                      "%%%%%\n";

// Replaces the first occurrence only, so "%%%%%" changes the top border and leaves the bottom one.
// The new piece may differ in length, which moves later columns and, with a line break in it,
// later lines. A piece that is not in the base is reported, and replace() then throws
// out_of_range.
std::string edited(std::string_view from, std::string_view to) {
    std::string text(baseText);
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The base text as a careless editor might save it: UTF-16, little-endian, with its mark.
std::string inUtf16() {
    // The two leading bytes are the little-endian mark; each plain character then becomes its own
    // byte followed by a zero byte.
    std::string text = "\xFF\xFE";
    for (char c : baseText) {
        text += c;
        text += '\0';
    }
    return text;
}

// A map with a violator on every cell after the car's: far more than a day may hold.
std::string crowded() {
    // Keeps the header up to and including the map line, whose text with its line break is the 5
    // characters added.
    std::string text(baseText.substr(0, baseText.find("map:\n") + 5));
    text += "C" + std::string(199, 'V') + "\n";
    for (int row = 0; row < 5; ++row) {
        text += std::string(200, 'V') + "\n";
    }
    return text;
}

// Line and column count from 1 in the text as written. The message needs to be only a part of the
// reason given, so an entry can leave out wording it does not care about.
struct Malformed {
    // Also becomes the test's name, so two entries must still differ once other characters than
    // letters and digits are replaced.
    const char* what;
    std::string text;
    int line;
    int column;
    std::string message;
};

const Malformed malformed[] = {
    {"typo in a key", edited("countdown: 60", "countdwon: 60"), 4, 1,
     "unknown key 'countdwon' (did you mean 'countdown'?)"},
    {"unknown key", edited("checkpoints: 2", "checkpoints: 2\nspeed: 3"), 6, 1,
     "unknown key 'speed'; the keys are"},
    {"not a number", edited("countdown: 60", "countdown: ninety"), 4, 12,
     "countdown: 'ninety' is not a number"},
    {"number with a unit", edited("countdown: 60", "countdown: 90s"), 4, 12, "'90s' is not a number"},
    {"too short a countdown", edited("countdown: 60", "countdown: 0"), 4, 12,
     "countdown: 0 is out of range; it must be from 10 to 3600 seconds"},
    {"not a number at all", edited("countdown: 60", "countdown: nan"), 4, 12,
     "countdown: 'nan' is not a number"},
    {"fraction for a count", edited("checkpoints: 2", "checkpoints: 2.5"), 5, 14,
     "checkpoints: '2.5' is not a whole number"},
    {"negative count", edited("checkpoints: 2", "checkpoints: -1"), 5, 14, "from 0 to 20"},
    {"bomb that would hit for 25", edited("checkpoints: 2", "checkpoints: 2\nbomb-damage: 0"), 6, 14,
     "from 1 to 100"},
    {"unknown day type", edited("type: CatchPeople", "type: Chase"), 3, 7,
     "type: 'Chase' must be CatchPeople"},
    {"unknown switch", edited("checkpoints: 2", "checkpoints: 2\nbombs: maybe"), 6, 8,
     "bombs: 'maybe' must be on or off"},
    {"key given twice", edited("countdown: 60", "countdown: 60\ncountdown: 70"), 5, 1,
     "'countdown' is given twice; the first is on line 4"},
    {"key without value", edited("countdown: 60", "countdown:"), 4, 11, "'countdown' has no value"},
    {"line without colon", edited("countdown: 60", "countdown 60"), 4, 1, "expected 'key: value'"},
    {"missing required key", edited("countdown: 60\n", ""), 5, 1, "the header has no 'countdown:' line"},
    {"map rows without map line", edited("map:\n", ""), 6, 1,
     "this looks like a map row, but no 'map:' line"},
    {"no map at all", std::string(baseText.substr(0, baseText.find("map:"))), 5, 1,
     "the file ends without a map"},
    {"map beside its line", edited("map:", "map: big"), 6, 6, "put the rows of the map on the lines below"},
    {"short row", edited("%.%.%", "%.%."), 9, 5, "this row is 4 cells wide but the first row (line 7) is 5"},
    {"long row", edited("%.%.%", "%.%.%%"), 9, 6, "this row is 6 cells wide"},
    {"unknown map character", edited("%.%.%", "%.x.%"), 9, 3, "unknown map character 'x'"},
    {"indented row with a comment", edited("%.%.%", "  %.x.%   # note"), 9, 5, "unknown map character 'x'"},
    {"space in a row", edited("%.%.%", "%. .%"), 9, 3, "a space inside a map row"},
    {"no car", edited("%C.V%", "%..V%"), 6, 1, "the map has no car start"},
    {"two cars", edited("%...%", "%.C.%"), 10, 3, "a second car start 'C'; the first is at line 8, column 2"},
    {"catch day without violators", edited("%C.V%", "%C..%"), 6, 1,
     "a CatchPeople day needs at least one violator"},
    {"unreachable road", edited("%%%%%", "%%%%."), 7, 5,
     "this road cannot be reached from the car's start at line 8, column 2 (1 road cell is cut off)"},
    {"route with a gap", edited("%...%", "%1.3%"), 10, 4,
     "the wanderer's route skips waypoint 2: it goes from 1 to 3"},
    {"route without a start", edited("%...%", "%.2.%"), 10, 3, "has no waypoint 1"},
    {"waypoint twice", edited("%...%", "%1.1%"), 10, 4,
     "waypoint 1 appears twice; the first is at line 10, column 2"},
    {"lone waypoint", edited("%...%", "%1..%"), 10, 2, "the wanderer has only waypoint 1"},
    {"waypoint on a dead end", edited("%...%", "%1%2%"), 10, 2, "waypoint 1 is on a dead end"},
    {"bombs without wanderer", edited("checkpoints: 2", "checkpoints: 2\nbombs: on"), 7, 1,
     "'bombs: on' needs a wanderer"},
    {"bombs that never fall",
     edited("checkpoints: 2\nmap:\n%%%%%\n%C.V%\n%.%.%\n%...%",
            "checkpoints: 2\nbombs: on\nmap:\n%%%%%\n%C.V%\n%.%.%\n%12.%"),
     11, 2, "no two waypoints are more than 7 units"},
    {"tip block out of reach", edited("%%%%%\n%C", "T%%%%\n%C"), 7, 1,
     "this tip block has no road beside it"},
    {"tip block without tips", edited("%.%.%", "%.T.%"), 9, 3, "the header has no 'tip:' lines"},
    {"too many violators", crowded(), 12, 2, "more than 1000 violators; a day holds at most 1000"},
    {"saved as UTF-16", inUtf16(), 1, 1, "the file is in UTF-16; save the file as UTF-8"},
    // What a message quotes of the file is escaped and cut short.
    {"NUL inside a key", edited("countdown: 60", std::string("count\0down: 60", 14)), 4, 1,
     "unknown key 'count\\0down' (did you mean 'countdown'?)"},
    {"huge key", edited("countdown: 60", std::string(100'000, 'k') + ": 60"), 4, 1,
     "unknown key '" + std::string(80, 'k') + "...'; the keys are"},
    {"binary value", edited("countdown: 60", "countdown: \xFF\xFE\x01"), 4, 12,
     "countdown: '\\xFF\\xFE\\x01' is not a number"},
};

class MalformedLevel : public testing::TestWithParam<Malformed> {};

// Reaching the line after the parse means the text was accepted, which is the failure here. Place
// and reason are checked apart and then together in what(), whose prefix is file, line and column.
TEST_P(MalformedLevel, IsRefusedAtItsPlace) {
    const Malformed& bad = GetParam();
    try {
        LevelLoader::parse(bad.text, "day3.level");
        FAIL() << "accepted: " << bad.what;
    } catch (const LevelError& error) {
        EXPECT_EQ(error.file(), "day3.level");
        // The full message is added to a failed comparison, because the number alone would not
        // tell which fault was found instead.
        EXPECT_EQ(error.line(), bad.line) << error.what();
        EXPECT_EQ(error.column(), bad.column) << error.what();
        EXPECT_THAT(error.reason(), HasSubstr(bad.message));
        EXPECT_THAT(error.what(), HasSubstr(fmt::format("day3.level:{}:{}: ", bad.line, bad.column)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedLevel, testing::ValuesIn(malformed),
                         [](const testing::TestParamInfo<Malformed>& info) {
                             // Test names may hold only letters, digits and underscores, so "typo
                             // in a key" becomes "typo_in_a_key".
                             std::string name;
                             for (char c : std::string_view(info.param.what)) {
                                 // The cast is needed because isalnum() is undefined for negative
                                 // values, which a plain char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Were the base itself refused, entries of the table could fail, or pass, for a reason that is not
// theirs. Its rows hold 3 + 2 + 3 = 8 road cells, the car's and the violator's among them.
TEST(LevelLoader, TheBaseOfTheMalformedTableIsValid) {
    LevelFile level = LevelLoader::parse(baseText, "day3.level");
    EXPECT_EQ(level.roadCells().size(), 8u);
}

TEST(LevelLoader, ReadsEveryHeaderValueAndTheMap) {
    LevelFile level = test::tutorialLevel();
    EXPECT_EQ(level.name, "tutorial.level");
    EXPECT_EQ(level.day, 0);
    EXPECT_EQ(level.title, "Fixture");
    EXPECT_EQ(level.type, game::Timer::GameType::CatchPeople);
    EXPECT_FLOAT_EQ(level.countdownSeconds, 60);
    EXPECT_EQ(level.checkpoints, 2);
    EXPECT_FLOAT_EQ(level.carSpeed, 5);
    EXPECT_FLOAT_EQ(level.violatorSpeed, 1.5f);
    EXPECT_EQ(level.violatorDamage, 25); // left to its default
    EXPECT_TRUE(level.bombs);
    EXPECT_EQ(level.bombDamage, 10);
    EXPECT_FLOAT_EQ(level.bombRadius, 2);
    EXPECT_THAT(level.tips, testing::ElementsAre("Stay home", "Wash your hands"));

    EXPECT_EQ(level.width, 7);
    EXPECT_EQ(level.height, 5);
    EXPECT_EQ(level.carStart, (Cell{1, 3}));
    EXPECT_THAT(level.violatorStarts, testing::ElementsAre(Cell{5, 1}));
    // The route is in the order of the waypoint numbers.
    EXPECT_THAT(level.wandererRoute, testing::ElementsAre(Cell{1, 1}, Cell{5, 3}));
    EXPECT_THAT(level.tipBlocks(), testing::ElementsAre(Cell{3, 2}));
    // The ring is the inner 5 x 3 cells less the three in its middle; the car, violator and
    // waypoint cells count as road.
    EXPECT_EQ(level.roadCells().size(), 12u);
}

TEST(LevelLoader, ToleratesWindowsLineEndsAByteOrderMarkCaseAndComments) {
    // The three bytes are the UTF-8 byte order mark, which must not become part of the first key
    // or line.
    std::string text = "\xEF\xBB\xBF";
    for (char c : baseText) {
        // Each line, map rows included, gets trailing spaces, a comment and a carriage return, so
        // the width of 5 below shows that none of these count as cells.
        text += c == '\n' ? std::string("   # a remark\r\n") : std::string(1, c);
    }
    // The 17 characters are the whole old line. The key goes to upper case and the value to lower
    // case, so both must be matched without regard to case.
    text.replace(text.find("type: CatchPeople"), 17, "TYPE: survive");
    LevelFile level = LevelLoader::parse(text, "windows.level");
    EXPECT_EQ(level.type, game::Timer::GameType::Survive);
    EXPECT_EQ(level.width, 5);
    EXPECT_EQ(level.carStart, (Cell{1, 1}));

    std::string oldMac(baseText); // lines ended by a lone carriage return
    std::replace(oldMac.begin(), oldMac.end(), '\n', '\r');
    EXPECT_EQ(LevelLoader::parse(oldMac, "mac.level").roadCells().size(), 8u);
    // A good file alone would not show that lines are still counted, so a bad row is looked for
    // under its number as well.
    std::string badMac = edited("%.%.%", "%.x.%");
    std::replace(badMac.begin(), badMac.end(), '\n', '\r');
    try {
        LevelLoader::parse(badMac, "mac.level");
        FAIL() << "accepted";
    } catch (const LevelError& error) {
        EXPECT_EQ(error.line(), 9) << "each lone carriage return ends a line";
    }
}

TEST(LevelLoader, ASurviveDayMayHaveNoViolators) {
    // The type must change together with the row: the same map without a violator is refused on a
    // CatchPeople day.
    std::string text = edited("type: CatchPeople", "type: Survive");
    text.replace(text.find("%C.V%"), 5, "%C..%");
    EXPECT_TRUE(LevelLoader::parse(text, "quiet.level").violatorStarts.empty());
}

TEST(LevelLoader, LoadsAFileAndNamesItsPathInErrors) {
    test::TempDir dir;
    {
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before the loader opens the file.
        std::ofstream(dir / "good.level") << test::tutorialLevelText;
        std::ofstream(dir / "bad.level") << edited("%.%.%", "%.x.%");
    }
    EXPECT_EQ(LevelLoader::loadFile(dir / "good.level").wandererRoute.size(), 2u);
    try {
        LevelLoader::loadFile(dir / "bad.level");
        FAIL();
    } catch (const LevelError& error) {
        // The whole text is compared: the path as given to loadFile(), then line, column and
        // reason, with nothing before or after.
        EXPECT_EQ(error.what(), (dir / "bad.level").string() + ":9:3: " + error.reason());
    }
}

TEST(LevelLoader, RefusesAMissingOversizedOrSpecialFileAsAWhole) {
    // One byte above the limit is enough. The file is all comment characters, and it is the size
    // that must be reported, not the missing map.
    test::TempDir dir;
    { std::ofstream(dir / "huge.level") << std::string(LevelLoader::maxFileBytes + 1, '#'); }
    // A pipe without a writer blocks a plain open for reading, so a loader that did not look at
    // the kind of file first would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo.level").c_str(), 0600), 0);
    // The last path is a device that never ends; waiting for its end or for a size to be exceeded
    // after reading it all would not work.
    for (const std::filesystem::path& file :
         {dir / "missing.level", dir / "huge.level", dir / "fifo.level", std::filesystem::path("/dev/zero")}) {
        try {
            LevelLoader::loadFile(file);
            FAIL() << file;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.line(), 0) << error.what();
            EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": cannot read the level file: "));
        }
    }
}

// Such a level has no text to point into, so line and column are the map's row and column plus
// one.
TEST(LevelLoader, ValidatesALevelMadeInCodeByMapRowAndColumn) {
    LevelFile level = test::tutorialLevel();
    // One cut would leave the ring connected the other way round; it takes both to separate the
    // east half from the car at {1, 3}.
    level.setTile({3, 3}, LevelFile::Tile::building); // cuts the ring's south side...
    level.setTile({3, 1}, LevelFile::Tile::building); // ...and its north side: the east half is cut off
    try {
        LevelLoader::validate(level);
        FAIL();
    } catch (const LevelError& error) {
        EXPECT_EQ(error.line(), 2);   // row 1
        EXPECT_EQ(error.column(), 5); // column 4, the first cut-off road in reading order
        EXPECT_THAT(error.reason(), HasSubstr("cannot be reached"));
    }
}

TEST(LevelLoader, NamesTheShippedDayFiles) {
    // Days below ten are padded to two digits, while 12 below stays as it is.
    EXPECT_EQ(LevelLoader::dayFileName(7), "day07.level");
    EXPECT_EQ(LevelLoader::dayFileName(12), "day12.level");
}

} // namespace
