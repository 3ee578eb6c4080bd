/*
 * Pins the text the store puts on disk, so that a change of key name, field order or number and
 * date format shows up as a failure here. Each case saves through the fixture's store and then
 * reads the file with a plain stream, not with load, since matching mistakes in writing and
 * reading would cancel out.
 */
#include "SaveGameFixture.hpp"
#include "game/foundation/SaveKeys.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace keys = game::keys;
using engine::DateTime;

using SaveGameFileFormatTest = SaveGameFixture;

struct OnDisk {
    const char* key;
    std::function<void(game::SaveGame&)> write;
    const char* text;
};

// The files are the game's external form: compact JSON, one value per file named after its key.
TEST_F(SaveGameFileFormatTest, EachKindIsStoredAsCompactJsonInAFileNamedAfterItsKey) {
    const OnDisk cases[] = {
        {"coins", [](auto& s) { s.save(keys::coins, 1250); }, "1250"},
        {"Q7tries", [](auto& s) { s.save(keys::questionTries(7), -3); }, "-3"},
        {"myth2", [](auto& s) { s.save(keys::myth(2), true); }, "true"},
        {"ZIQ2020Enrolled", [](auto& s) { s.save(keys::ziq2020Enrolled, false); }, "false"},
        {"username", [](auto& s) { s.save(keys::username, "Ann \"A\"\n\\"); }, R"("Ann \"A\"\n\\")"},
        {"occupation", [](auto& s) { s.save(keys::occupation, ""); }, R"("")"},
        {"researchEndTime",
         [](auto& s) { s.save(keys::researchEndTime, DateTime::fromParts(2020, 5, 1, 9, 30, 0, 0, 330)); },
         R"("2020-05-01T09:30:00.0000000+05:30")"},
        {"UnlockedCars",
         [](auto& s) {
             s.save(keys::unlockedCars, game::UnlockedCars{{0, 2}});
         },
         R"({"availableCars":[0,2]})"},
        {"ZIQ2020dayLeaderBoards",
         [](auto& s) {
             // An offset of -60 minutes must come out as -01:00, just as 330 comes out as +05:30
             // above.
             s.save(keys::ziq2020DayLeaderBoards,
                    {{"01/03/2020", DateTime::fromParts(2020, 3, 1, 0, 0, 0, 0, -60), "ace", "Ann"}});
         },
         R"([{"_date":"01/03/2020","date":"2020-03-01T00:00:00.0000000-01:00",)"
         R"("WinnerGooglePlayName":"ace","WinnerRealname":"Ann"}])"},
        {"empty", [](auto& s) { s.save("empty", std::vector<game::DayLeaderBoard>{}); }, "[]"},
    };
    for (const auto& c : cases) {
        // The cases share one store and directory, which works because their keys differ; fileText
        // flushes before it reads.
        c.write(save);
        EXPECT_EQ(fileText(c.key), c.text) << c.key;
    }
    EXPECT_TRUE(logged->lines().empty());
}

// The second value is shorter, so bytes of the first would remain if the file were overwritten
// without being cut.
TEST_F(SaveGameFileFormatTest, ASaveReplacesTheWholeFile) {
    save.save(keys::city, "a long city name");
    save.save(keys::city, "Ur");
    EXPECT_EQ(fileText("city"), R"("Ur")");
    EXPECT_EQ(entriesInDataDirectory(), 1u); // no temporary file left behind
}

} // namespace
