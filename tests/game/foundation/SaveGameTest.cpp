/*
 * Checks what a caller of the store gets back: the value saved, the caller's default when the key
 * is missing, and the type's zero value when something is there but cannot be read. The log tells
 * these apart, with a warning for a missing key, an error for an unreadable one and silence for a
 * good one. Content the store would not write itself is put on disk with writeFile before the key
 * is loaded.
 */
#include "SaveGameFixture.hpp"
#include "game/foundation/SaveKeys.hpp"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
using engine::DateTime;
using engine::LogLevel;
using game::DayLeaderBoard;
using game::UnlockedCars;

using SaveGameTest = SaveGameFixture;

std::size_t linesAt(const engine::CaptureLogSink& sink, LogLevel level) {
    return static_cast<std::size_t>(std::count_if(sink.lines().begin(), sink.lines().end(),
                                                  [&](const auto& line) { return line.level == level; }));
}

TEST_F(SaveGameTest, MissingKeysGiveTheCallersDefaultAndWarnWithKeyAndPath) {
    EXPECT_EQ(save.load(keys::coins), 0);
    EXPECT_EQ(save.load(keys::maxDayIndex, 2), 2);
    EXPECT_EQ(save.load(keys::gender, "-"), "-");
    EXPECT_EQ(save.load(keys::unlockedCars), UnlockedCars{});
    EXPECT_EQ(save.load(keys::researchEndTime), DateTime{});

    // Five loads, five warnings: a missing key warns even when the caller passes a default, as for
    // maxDayIndex and gender.
    ASSERT_EQ(linesAt(*logged, LogLevel::Warning), 5u);
    EXPECT_EQ(logged->count(pathOf("maxDayIndex").string()), 1u);
    EXPECT_TRUE(logged->contains("\"maxDayIndex\""));
    EXPECT_FALSE(save.exists(keys::coins));
}

TEST_F(SaveGameTest, EveryKindReadsBackAsSaved) {
    const DateTime end = DateTime::fromParts(2020, 5, 1, 9, 30, 15, 1234567, -210);
    const std::vector<DayLeaderBoard> winners{
        {"2020-03-02", DateTime::fromParts(2020, 3, 2, 0, 0, 0, 0, 60), "ace", "Ann"},
        {"2020-03-01", DateTime::fromParts(2020, 3, 1), "b\u00f6b", "Bob \"B\" Smith"},
    };
    save.save(keys::xp, INT_MIN);
    save.save(keys::coins, INT_MAX);
    save.save(keys::myth(4), true);
    save.save(keys::city, "K\u00f6ln, \"Altstadt\"\n\t\\");
    save.save(keys::occupation, "");
    save.save(keys::researchEndTime, end);
    save.save(keys::unlockedCars, UnlockedCars{{3, 1}});
    save.save(keys::ziq2020DayLeaderBoards, winners);

    EXPECT_EQ(save.load(keys::xp), INT_MIN);
    EXPECT_EQ(save.load(keys::coins), INT_MAX);
    EXPECT_TRUE(save.load(keys::myth(4)));
    EXPECT_EQ(save.load(keys::city), "K\u00f6ln, \"Altstadt\"\n\t\\");
    // The default differs from what was saved, so an empty string taken for a missing key would
    // come back as "unset".
    EXPECT_EQ(save.load(keys::occupation, "unset"), "");
    EXPECT_EQ(save.load(keys::researchEndTime).toString(), end.toString());
    EXPECT_EQ(save.load(keys::unlockedCars).availableCars, (std::vector<int>{3, 1}));
    const auto loaded = save.load(keys::ziq2020DayLeaderBoards);
    EXPECT_EQ(loaded, winners);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].date.offsetMinutes(), 60);
    EXPECT_TRUE(logged->lines().empty());
}

TEST_F(SaveGameTest, RawKeysReachTheSameValuesAsTableKeys) {
    save.save("TotalWin", 4);
    EXPECT_EQ(save.load(keys::totalWin), 4);
    save.save(keys::username, "ann");
    // A plain string says nothing of the value's type, so the caller names it; a table key brings
    // its own.
    EXPECT_EQ(save.load<std::string>("username"), "ann");
}

TEST_F(SaveGameTest, NumberedKeysAreSeparateFilesPerNumber) {
    const std::pair<std::string, std::string> names[] = {
        {keys::levelStarted(3).name(), "level3started"}, {keys::levelProgress(10).name(), "level10Progress"},
        {keys::questionTries(12).name(), "Q12tries"},    {keys::myth(0).name(), "myth0"},
        {keys::attempt(5).name(), "attempt5"},
    };
    for (const auto& [built, expected] : names) {
        EXPECT_EQ(built, expected);
    }

    save.save(keys::levelProgress(1), "T");
    save.save(keys::levelProgress(10), "FF");
    EXPECT_EQ(save.load(keys::levelProgress(1)), "T");
    EXPECT_EQ(save.load(keys::levelProgress(10)), "FF");
    EXPECT_EQ(fileText("level1Progress"), "\"T\"");
    EXPECT_EQ(fileText("level10Progress"), "\"FF\"");
}

TEST_F(SaveGameTest, ClearWipesEveryKeyAndEverythingElseInTheDataDirectory) {
    save.save(keys::coins, 250);
    save.save(keys::ziq2020Enrolled, true);
    save.save(keys::unlockedCars, UnlockedCars{{1}});
    // Neither this file nor the nested directory came from the store, so clear must go by what is
    // on disk, not by the keys it knows.
    writeFile("notes.txt", "not ours");
    std::filesystem::create_directories(data / "cache" / "deeper");
    writeFile("cache/deeper/blob", "x");

    save.clear();

    // The directory itself has to remain, because iterating over a missing one throws.
    EXPECT_EQ(entriesInDataDirectory(), 0u);
    EXPECT_FALSE(save.exists(keys::coins));
    EXPECT_FALSE(save.exists("cache"));
    EXPECT_EQ(save.load(keys::coins, 7), 7);
    EXPECT_FALSE(save.load(keys::ziq2020Enrolled));
    EXPECT_TRUE(save.load(keys::unlockedCars).availableCars.empty());
    EXPECT_EQ(linesAt(*logged, LogLevel::Error), 0u);
}

TEST_F(SaveGameTest, ClearWithoutADataDirectoryIsQuiet) {
    save.clear();
    EXPECT_TRUE(logged->lines().empty());
}

TEST_F(SaveGameTest, ADirectoryOfThatNameExistsButHoldsNoValue) {
    std::filesystem::create_directories(data / "coins");
    EXPECT_TRUE(save.exists(keys::coins));
    EXPECT_EQ(save.load(keys::coins, 9), 0); // present but unreadable: the zero value, not the default
    EXPECT_EQ(linesAt(*logged, LogLevel::Error), 1u);
}

TEST_F(SaveGameTest, RemoveDeletesOnlyThatKeyAndIgnoresMissingOnes) {
    save.save(keys::researchEndTime, DateTime::fromParts(2020, 5, 1));
    save.save(keys::researchingIndex, 3);
    save.remove(keys::researchEndTime);
    save.remove(keys::timeOfAnsweringEndsAt);
    EXPECT_FALSE(save.exists(keys::researchEndTime));
    EXPECT_EQ(save.load(keys::researchingIndex), 3);
    EXPECT_TRUE(logged->lines().empty());
}

// Covers text that is not JSON, JSON of another kind, and numbers that do not fit an int.
// 4294967296 is 2 to the power 32 and would wrap to a plausible 0, so the error line is what
// proves it was refused; -2147483649 is one below INT_MIN, and "1 2" starts with a valid number
// but does not end there.
TEST_F(SaveGameTest, AFileThatIsNotAnIntLoadsAsZeroNotTheDefault) {
    for (const char* text :
         {"garbage", "", "12.5", "\"12\"", "true", "4294967296", "-2147483649", "[1]", "1 2"}) {
        writeFile("XP", text);
        logged->clear();
        EXPECT_EQ(save.load(keys::xp, 500), 0) << text;
        EXPECT_EQ(linesAt(*logged, LogLevel::Error), 1u) << text;
        EXPECT_TRUE(logged->contains("\"XP\"")) << text;
    }
}

// Each default differs from the zero value, so a load that fell back on it would fail here. The
// list entry has only one of its fields, and one bad element spoils the car list as a whole: the 1
// is not kept.
TEST_F(SaveGameTest, AFileOfTheWrongShapeLoadsAsTheZeroValueOfEachKind) {
    writeFile("flag", "1");
    writeFile("text", "42");
    writeFile("when", "\"yesterday\"");
    writeFile("cars", "{\"availableCars\":[1,\"two\"]}");
    writeFile("winners", "[{\"_date\":\"x\"}]");

    EXPECT_FALSE(save.load<bool>("flag", true));
    EXPECT_EQ(save.load<std::string>("text", "default"), "");
    EXPECT_EQ(save.load<DateTime>("when", DateTime::fromParts(2020, 1, 1)), DateTime{});
    EXPECT_EQ(save.load<UnlockedCars>("cars", UnlockedCars{{5}}), UnlockedCars{});
    EXPECT_TRUE(save.load<std::vector<DayLeaderBoard>>("winners", {DayLeaderBoard{}}).empty());
    EXPECT_EQ(linesAt(*logged, LogLevel::Error), 5u);
}

TEST_F(SaveGameTest, ReadersAcceptAUtf8ByteOrderMark) {
    // The literal is split because a hex escape takes in as many hex digits as follow, and 42
    // would become part of \xBF.
    writeFile("coins", "\xEF\xBB\xBF"
                       "42");
    writeFile("UnlockedCars", "\xEF\xBB\xBF{\"availableCars\":[2]}");
    EXPECT_EQ(save.load(keys::coins), 42);
    EXPECT_EQ(save.load(keys::unlockedCars).availableCars, std::vector<int>{2});
    EXPECT_TRUE(logged->lines().empty());
}

TEST_F(SaveGameTest, RefusesKeysThatAreNotPlainFileNames) {
    save.save(keys::coins, 1); // the data directory exists, so only the key can be at fault
    // The explicit length of 7 keeps the zero byte and the x after it; without it the string would
    // end at "coins", a valid key.
    const std::string refused[] = {
        "",    "/tmp/coins", "../coins", "..", ".", "a/b", "a\\b", "..\\coins", std::string("coins\0x", 7),
        ".journal", ".coins.Ab12Cd"}; // the store's own hidden files
    for (const std::string& key : refused) {
        EXPECT_THROW(save.exists(key), std::invalid_argument) << key;
        EXPECT_THROW(save.load<int>(key), std::invalid_argument) << key;
        EXPECT_THROW(save.load<int>(key, 3), std::invalid_argument) << key;
        EXPECT_THROW(save.save(key, 5), std::invalid_argument) << key;
        EXPECT_THROW(save.remove(key), std::invalid_argument) << key;
    }
    EXPECT_EQ(save.load(keys::coins), 1);
    // The data directory is temp/save, so this is where "../coins" would have landed.
    EXPECT_FALSE(std::filesystem::exists(temp / "coins"));
    EXPECT_EQ(entriesInDataDirectory(), 1u);
}

TEST_F(SaveGameTest, AValueWithNoJsonFormKeepsThePreviousValue) {
    save.save(keys::username, "Ann");
    // 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and cannot continue it.
    save.save(keys::username, "\xC3\x28"); // not UTF-8
    EXPECT_EQ(save.load(keys::username), "Ann");
    EXPECT_EQ(logged->count("Could not save key \"username\""), 1u);
}

// The key is not loaded before the save; in the writer's tests, a directory whose load failed
// first is moved aside instead.
TEST_F(SaveGameTest, ASaveOverADirectoryFailsWithoutLeavingATemporaryFile) {
    std::filesystem::create_directories(data / "coins" / "inside");
    save.save(keys::coins, 5);
    // The write fails on the writer's side, so the error line is certain to be there only after
    // the flush.
    save.flush();
    EXPECT_EQ(logged->count("Could not save key \"coins\""), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(data / "coins" / "inside"));
    EXPECT_EQ(entriesInDataDirectory(), 1u);
}

} // namespace
