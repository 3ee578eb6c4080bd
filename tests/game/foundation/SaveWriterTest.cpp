// The store's writer thread as the game meets it: saves that are read back before they reach the
// disk, files the store did not write, and what a killed writer leaves behind.
#include "SaveGameFixture.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/foundation/SaveWriter.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;
using engine::LogLevel;

using SaveWriterTest = SaveGameFixture;

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SaveWriterTest, ALoadSeesTheLatestSaveBeforeItReachesTheDisk) {
    for (int coins = 1; coins <= 200; ++coins) {
        save.save(keys::coins, coins);
        ASSERT_EQ(save.load(keys::coins), coins);
    }
    game::SaveGame another(data, log); // every store of a directory shares its pending saves
    EXPECT_EQ(another.load(keys::coins), 200);

    save.remove(keys::coins);
    EXPECT_FALSE(another.exists(keys::coins));
    EXPECT_EQ(another.load(keys::coins, 7), 7);
    save.save(keys::username, "Ann");
    EXPECT_TRUE(another.exists(keys::username));

    EXPECT_EQ(fileText("username"), "\"Ann\"");
    EXPECT_FALSE(fs::exists(pathOf("coins")));
    EXPECT_EQ(namesIn(data), std::vector<std::string>{"username"}) << "the journal outlived the flush";
    EXPECT_EQ(logged->count("Could not"), 0u);
}

// A key's file that is not a small regular file is refused at once, read as the zero value, and
// kept under another name when the key is next saved, so nothing is lost unseen.
TEST_F(SaveWriterTest, AFileTheStoreCannotReadIsMovedAsideBeforeItsKeyIsReplaced) {
    struct Hostile {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool keepsContents; // the moved file still holds what was there
    };
    const Hostile cases[] = {
        {"empty", [](const fs::path& f) { std::ofstream(f) << ""; }, true},
        {"not JSON", [](const fs::path& f) { std::ofstream(f) << "abc"; }, true},
        {"the wrong kind", [](const fs::path& f) { std::ofstream(f) << "\"12\""; }, true},
        {"too big", [](const fs::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, '1'); }, true},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false},
        {"a directory", [](const fs::path& f) { fs::create_directories(f / "inside"); }, false},
    };
    fs::create_directories(data);
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        const fs::path file = pathOf("TotalWin");
        hostile.make(file);
        const std::string before = fs::is_regular_file(fs::symlink_status(file)) ? fileText("TotalWin") : "";
        logged->clear();

        EXPECT_EQ(save.load(keys::totalWin, 5), 0);
        EXPECT_EQ(logged->count("Could not load save key \"TotalWin\""), 1u);
        save.save(keys::totalWin, 1);
        save.flush();

        EXPECT_EQ(fileText("TotalWin"), "1");
        std::vector<std::string> aside;
        for (const std::string& name : namesIn(data))
            if (name.starts_with("TotalWin.unreadable-"))
                aside.push_back(name);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(logged->contains("is kept as"));
        if (hostile.keepsContents) {
            EXPECT_EQ(fileText(aside[0]), before);
        }
        fs::remove_all(data / aside[0]);
        fs::remove(file);
    }
}

TEST_F(SaveWriterTest, AKeyThatReadsWellIsReplacedInPlace) {
    writeFile("XP", "1200");
    EXPECT_EQ(save.load(keys::xp), 1200);
    save.save(keys::xp, 1300);
    save.flush();
    EXPECT_EQ(namesIn(data), std::vector<std::string>{"XP"});
}

TEST_F(SaveWriterTest, AValueTooBigForAKeyIsRefusedAndTheOldOneKept) {
    save.save(keys::username, "Ann");
    save.save(keys::username, std::string(game::SaveGame::maxValueBytes, 'x'));
    EXPECT_EQ(save.load(keys::username), "Ann");
    EXPECT_EQ(logged->count("Could not save key \"username\""), 1u);
}

// While the game holds frames, what a frame saves waits to be sealed and then goes to the disk as
// one batch; it is read back all the same meanwhile.
TEST_F(SaveWriterTest, HeldSavesWaitForTheFrameToSealThem) {
    game::SaveWriter& writer = game::SaveWriter::shared();
    writer.holdFrames();
    save.save(keys::xp, 2100);
    save.save(keys::currentLevel, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time enough for the writer, were it free
    EXPECT_FALSE(fs::exists(pathOf("XP")));
    EXPECT_EQ(save.load(keys::xp), 2100);
    writer.seal();
    writer.releaseFrames();
    EXPECT_EQ(fileText("XP"), "2100");
    EXPECT_EQ(fileText("currentLevel"), "2");
}

// What a process killed mid-save leaves, found by the next one to open the directory.
class SaveWriterReopenTest : public SaveGameFixture {
protected:
    fs::path left = temp / "left";

    SaveWriterReopenTest() { fs::create_directories(left); }
    void leave(const std::string& name, const std::string& text) const {
        std::ofstream(left / name, std::ios::binary) << text;
    }
};

TEST_F(SaveWriterReopenTest, OpeningRemovesTemporaryFilesAndCompletesAJournalledBatch) {
    leave(".coins.Ab12Cd", "12");
    leave("..journal.Zz9999", "{");
    leave("coins", "10");
    leave("XP", "900");
    leave("cure", "4");
    nlohmann::json journal;
    journal["coins"]["text"] = "12";
    journal["XP"]["text"] = "900"; // already written before the kill
    journal["cure"]["deleted"] = true;
    journal["username"]["text"] = "\"Ann\"";
    leave(".journal", journal.dump());

    game::SaveGame opened(left, log);
    EXPECT_EQ(opened.load(keys::coins), 12);
    EXPECT_EQ(opened.load(keys::xp), 900);
    EXPECT_FALSE(opened.exists(keys::cure));
    EXPECT_EQ(opened.load(keys::username), "Ann");
    EXPECT_EQ(namesIn(left), (std::vector<std::string>{"XP", "coins", "username"}));
    EXPECT_TRUE(logged->contains("Completed 3 saves cut short"));
}

TEST_F(SaveWriterReopenTest, AJournalThatDoesNotParseIsKeptAsideAndChangesNothing) {
    leave("coins", "10");
    leave(".journal", "{\"coins\":{\"te");

    game::SaveGame opened(left, log);
    EXPECT_EQ(opened.load(keys::coins), 10);
    const auto names = namesIn(left);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0].starts_with(".journal.unreadable-")) << names[0];
    EXPECT_EQ(logged->count("cannot be read"), 1u);
}

} // namespace
