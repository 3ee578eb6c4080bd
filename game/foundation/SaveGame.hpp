#pragma once

#include "game/foundation/SaveKey.hpp"
#include "game/foundation/SaveValue.hpp"

#include <filesystem>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
class Log;
}

namespace game {

// The saved-state store: everything the game remembers between scenes and runs, one compact JSON file
// per key in the persistent data directory. Nothing is cached; every load reads its file again and
// every save reaches the disk before it returns, so scenes can share values through it freely.
//
// Failures never stop the game. A disk or format problem is logged and the call carries on: a load then
// gives the kind's zero value, and a save leaves the previous value in place (files are replaced
// atomically, so not even a crash mid-save loses it). A malformed key, on the other hand, is a mistake
// in the code and is refused with std::invalid_argument: a key must be a plain file name (not empty,
// not "." or "..", no '/', '\\' or NUL), so that no key can reach outside the data directory.
class SaveGame {
public:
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

    // Empties the data directory: every file and subdirectory, whoever wrote it.
    void clear();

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

private:
    std::filesystem::path pathOf(std::string_view key) const;

    std::filesystem::path dataDirectory_;
    engine::Log& log_;
};

} // namespace game
