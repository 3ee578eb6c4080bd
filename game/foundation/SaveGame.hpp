#pragma once

#include "game/foundation/SaveKey.hpp"
#include "game/foundation/SaveValue.hpp"
#include "game/foundation/SaveWriter.hpp"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
class Log;
}

namespace game {

// The saved-state store: everything the game remembers between scenes and runs, one compact JSON file
// per key in the persistent data directory. Scripts use it as a synchronous store: a load returns
// the value most recently saved, whether or not it has reached the disk yet, so scenes can share
// values through it freely.
//
// The disk work is not the caller's, though. A save converts its value to JSON and hands the text
// to the store's writer thread (SaveWriter), which writes, flushes and renames in batches, in order,
// the latest value of a key winning; the frame never waits for the disk. A batch is whole or absent
// after a kill or a power cut at any moment, and all that such a crash can lose is what was saved
// in the last moments before it (the writer puts a batch on the disk within two flushes). flush()
// waits for the writer: the game calls it when it quits, loses focus or changes scene (SaveGuard).
// This is the store's own thread behind its interface; the scripts still have no thread of theirs.
//
// Failures never stop the game. A disk or format problem is logged and the call carries on: a load then
// gives the kind's zero value, and a save leaves the previous value in place. A file that cannot be
// read (not JSON, not of the kind asked for, a directory, a FIFO, a link to a device, unreadable,
// more than maxValueBytes) is moved aside as "KEY.unreadable-<time>" before the first save or delete
// of its key replaces it, so nothing is destroyed unseen. A save that fails on the writer's thread
// is logged by the next store call of this data directory, and counted in trouble() (the game
// shows it to the player once). A malformed key, on the other hand, is a mistake
// in the code and is refused with std::invalid_argument: a key must be a plain file name (not empty,
// not starting with '.', no '/', '\\' or NUL), so that no key can reach outside the data directory
// or meet the store's own hidden files (its journal and temporary files).
class SaveGame {
public:
    // The largest file a key is read from, and the largest value a save accepts.
    static constexpr std::size_t maxValueBytes = 1u << 20;

    // The first store of a data directory in a process opens it: temporary files a killed process
    // left are removed, and a batch it left half-written is completed.
    SaveGame(std::filesystem::path dataDirectory, engine::Log& log);

    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    // True for a file or a directory of that name.
    bool exists(std::string_view key) const;

    // A missing key gives `defaultValue` (and a warning naming the key and its path); a file that does
    // not hold a value of kind T gives T's zero value (and an error line), not `defaultValue`.
    template <SaveValue T>
    T load(std::string_view key, T defaultValue) const;
    template <SaveValue T>
    T load(std::string_view key) const {
        return load<T>(key, T{});
    }

    template <SaveValue T>
    void save(std::string_view key, const T& value);
    void save(std::string_view key, std::string_view text) { save<std::string>(key, std::string(text)); }

    // Removes the key's file; a missing key is not an error.
    void remove(std::string_view key);

    // Empties the data directory: every file and subdirectory, whoever wrote it, and every save of
    // it still on its way to the disk.
    void clear();

    // Returns when everything saved so far, in every data directory, is on the disk (or has failed,
    // which is then logged).
    void flush();

    // The saves of this data directory that never reached the disk, and why the last one failed.
    SaveTrouble trouble() const;

    // The same through a key of the table (SaveKeys.hpp), whose kind picks the value type.
    template <SaveValue T>
    bool exists(const SaveKey<T>& key) const {
        return exists(key.name());
    }
    template <SaveValue T>
    T load(const SaveKey<T>& key) const {
        return load<T>(key.name());
    }
    template <SaveValue T>
    T load(const SaveKey<T>& key, std::type_identity_t<T> defaultValue) const {
        return load<T>(key.name(), std::move(defaultValue));
    }
    template <SaveValue T>
    void save(const SaveKey<T>& key, const std::type_identity_t<T>& value) {
        save<T>(key.name(), value);
    }
    template <SaveValue T>
    void remove(const SaveKey<T>& key) {
        remove(key.name());
    }

    // Adds `amount` to a count (read with `defaultValue` when missing) and saves the sum, held within
    // the int range (see saturatingAdd); returns what was saved.
    int add(const SaveKey<int>& counter, int amount, int defaultValue = 0);

private:
    std::filesystem::path pathOf(std::string_view key) const;
    void put(std::string_view key, SaveChange change);
    // Writes what the writer has to say about this data directory to this store's log.
    void report() const;

    std::filesystem::path dataDirectory_;
    engine::Log& log_;
};

} // namespace game
