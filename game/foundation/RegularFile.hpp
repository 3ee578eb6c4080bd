#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

// The whole text of a file that outside hands may have put in our way: a saved key, a script, a
// level. Only a regular file of at most `maxBytes` is read. It is opened without blocking, so a
// FIFO never waits for a writer, and checked after opening, so a link to /dev/zero or to a
// device is refused rather than read until memory runs out.
//
// Throws RegularFileError, whose message says what the file is instead ("it is a FIFO, not a
// regular file", "it is 3000000 bytes, more than the 1048576 allowed", "Permission denied");
// the caller adds the file's name and what it meant to do with it.
std::string readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

class RegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
