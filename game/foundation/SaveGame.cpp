/*
 * Checks keys, converts values to and from JSON text, and passes changes to the shared SaveWriter,
 * which knows each store by its data directory. A load asks the writer for a pending change before
 * it looks at the disk, which is how it sees saves not yet written. Loading, saving and removing
 * first validate the key, then log the writer's waiting messages. A key found unreadable is noted
 * with the writer, and the next change to that key carries the order to move the old file aside.
 */
#include "game/foundation/SaveGame.hpp"

#include "engine/core/Log.hpp"
#include "game/foundation/RegularFile.hpp"
#include "game/foundation/Saturating.hpp"
#include "game/foundation/SaveJson.hpp"
#include "game/foundation/TextFile.hpp"

#include <fmt/format.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace game {

namespace {

namespace fs = std::filesystem;

// Files written by hand or by other tools may start with a UTF-8 byte-order mark.
template <SaveValue T>
T parsed(std::string_view text) {
    return fromSaveJson<T>(SaveJsonValue::parse(TextFile::withoutByteOrderMark(text)));
}

} // namespace

// Normalising makes "data/./save" and "data/save" the same directory to the shared writer, which
// is asked by this path for pending changes, messages and failures.
SaveGame::SaveGame(fs::path dataDirectory, engine::Log& log)
    : dataDirectory_(std::move(dataDirectory).lexically_normal()), log_(log) {
    SaveWriter::shared().open(dataDirectory_);
    report();
}

void SaveGame::report() const {
    for (const auto& [level, line] : SaveWriter::shared().takeMessages(dataDirectory_)) {
        log_.write(level, line);
    }
}

// Each public operation on a key passes through here, so a malformed key throws before the disk or
// the writer is touched.
fs::path SaveGame::pathOf(std::string_view key) const {
    if (key.empty()) {
        throw std::invalid_argument("a save key cannot be empty");
    }
    // The explicit length 3 keeps the NUL in the set; built from the literal alone, the view would
    // end before it.
    constexpr std::string_view separatorsAndNul{"/\\\0", 3};
    if (key.front() == '.' || key.find_first_of(separatorsAndNul) != std::string_view::npos) {
        throw std::invalid_argument(
            fmt::format("save key \"{}\" is not a plain file name inside the data directory", key));
    }
    return dataDirectory_ / fs::path(key);
}

bool SaveGame::exists(std::string_view key) const {
    const fs::path path = pathOf(key);
    // A pending change outranks the disk: one without text is a removal, so the key counts as
    // absent even while its file is still there.
    if (auto pending = SaveWriter::shared().pending(dataDirectory_, std::string(key))) {
        return pending->text.has_value();
    }
    std::error_code error;
    const bool found = fs::exists(path, error);
    if (error) {
        log_.error("Could not look for save key \"{}\" at {}: {}", key, path.string(), error.message());
    }
    return found;
}

template <SaveValue T>
T SaveGame::load(std::string_view key, T defaultValue) const {
    // Outside the try blocks, so a malformed key reaches the caller as an exception instead of
    // becoming a log line.
    const fs::path path = pathOf(key);
    report();
    std::optional<std::string> text;
    if (auto pending = SaveWriter::shared().pending(dataDirectory_, std::string(key))) {
        // For a pending removal this stays empty, and the load ends in the default below without
        // reading the old file.
        text = pending->text;
    } else if (exists(key)) {
        try {
            text = readRegularFile(path, maxValueBytes);
        } catch (const std::exception& e) {
            log_.error("Could not load save key \"{}\" from {}: {}", key, path.string(), e.what());
            // Remembered so that put() has the file moved aside before it is replaced.
            SaveWriter::shared().noteUnreadable(dataDirectory_, std::string(key));
            return T{};
        }
    }
    if (!text) {
        log_.warning("Save key \"{}\" not found at {}; using the default", key, path.string());
        return defaultValue;
    }
    try {
        return parsed<T>(*text);
    } catch (const std::exception& e) {
        log_.error("Could not load save key \"{}\" from {}: {}", key, path.string(), e.what());
        SaveWriter::shared().noteUnreadable(dataDirectory_, std::string(key));
        return T{};
    }
}

// Shared by save() and remove(). Taking the unreadable mark here attaches the move to the very
// change that would overwrite or delete the file.
void SaveGame::put(std::string_view key, SaveChange change) {
    const std::string name(key);
    change.moveAsideFirst = SaveWriter::shared().takeUnreadable(dataDirectory_, name);
    SaveWriter::shared().put(dataDirectory_, name, std::move(change));
}

template <SaveValue T>
void SaveGame::save(std::string_view key, const T& value) {
    const fs::path path = pathOf(key);
    report();
    try {
        // Converting here, before anything is handed on, means a value with no JSON form (text
        // that is not UTF-8) leaves the stored value as it was.
        std::string text = toSaveJson(value).dump();
        // The limit applies to the JSON form, quotes and escapes included: ten plain letters count
        // as 12 bytes. It is the same limit load() reads with, so an accepted value is not too
        // large to load again.
        if (text.size() > maxValueBytes) {
            throw std::length_error(
                fmt::format("the value is {} bytes, more than the {} a key holds", text.size(), maxValueBytes));
        }
        put(key, SaveChange{std::move(text)});
    } catch (const std::exception& e) {
        log_.error("Could not save key \"{}\" to {}: {}", key, path.string(), e.what());
    }
}

void SaveGame::remove(std::string_view key) {
    // Called for its check alone; the path is not needed.
    pathOf(key);
    report();
    // A change without text stands for removal.
    put(key, SaveChange{});
}

int SaveGame::add(const SaveKey<int>& counter, int amount, int defaultValue) {
    // A missing counter starts from defaultValue, but an unreadable one starts from 0: with a
    // default of 5 and an amount of 3, the results are 8 and 3.
    const int sum = saturatingAdd(load(counter, defaultValue), amount);
    save(counter, sum);
    return sum;
}

void SaveGame::flush() {
    SaveWriter::shared().flush();
    report();
}

SaveTrouble SaveGame::trouble() const {
    return SaveWriter::shared().trouble(dataDirectory_);
}

void SaveGame::clear() {
    // Pending saves are dropped before the files go; otherwise the writer could put them back into
    // the emptied directory.
    SaveWriter::shared().forget(dataDirectory_);
    report();
    // Listing first and removing afterwards keeps the directory scan away from entries being removed.
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(dataDirectory_, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    // A directory that does not exist is already empty, so that is not logged. After any other
    // listing error, the entries found so far are still removed.
    if (error && error != std::errc::no_such_file_or_directory) {
        log_.error("Could not list the saved data in {}: {}", dataDirectory_.string(), error.message());
    }
    for (const fs::path& entry : entries) {
        std::error_code removeError;
        fs::remove_all(entry, removeError);
        if (removeError) {
            log_.error("Could not clear {}: {}", entry.string(), removeError.message());
        }
    }
}

// The template bodies are in this file, so other files can link only against the kinds
// instantiated here. A new kind of value needs a line in both lists and its conversions in
// SaveJson.
template int SaveGame::load<int>(std::string_view, int) const;
template bool SaveGame::load<bool>(std::string_view, bool) const;
template std::string SaveGame::load<std::string>(std::string_view, std::string) const;
template engine::DateTime SaveGame::load<engine::DateTime>(std::string_view, engine::DateTime) const;
template UnlockedCars SaveGame::load<UnlockedCars>(std::string_view, UnlockedCars) const;
template std::vector<DayLeaderBoard>
    SaveGame::load<std::vector<DayLeaderBoard>>(std::string_view, std::vector<DayLeaderBoard>) const;

template void SaveGame::save<int>(std::string_view, const int&);
template void SaveGame::save<bool>(std::string_view, const bool&);
template void SaveGame::save<std::string>(std::string_view, const std::string&);
template void SaveGame::save<engine::DateTime>(std::string_view, const engine::DateTime&);
template void SaveGame::save<UnlockedCars>(std::string_view, const UnlockedCars&);
template void SaveGame::save<std::vector<DayLeaderBoard>>(std::string_view,
                                                          const std::vector<DayLeaderBoard>&);

} // namespace game
