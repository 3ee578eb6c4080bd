/*
 * Reads a whole file into memory under a size cap, throwing RegularFileError on any failed check
 * or call. The file is opened first and then examined through its descriptor, so the checks and
 * the reads concern the same file even if the path is replaced meanwhile.
 */
#include "game/foundation/RegularFile.hpp"

#include "game/foundation/FileDescriptor.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

namespace {

// Wording for the error message only; the caller has already found that the file is not regular.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

} // namespace

std::string readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0)
        throw RegularFileError(std::strerror(errno));
    struct stat status {};
    if (::fstat(in.get(), &status) != 0)
        throw RegularFileError(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw RegularFileError(fmt::format("it is {}, not a regular file", kindOf(status.st_mode)));
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw RegularFileError(
            fmt::format("it is {} bytes, more than the {} allowed", status.st_size, maxBytes));

    // The size is a hint only: the file may grow while it is read, so the cap holds for what
    // actually arrives.
    std::string text;
    // A file whose size is reported as 0 starts with an empty buffer and is read in blocks.
    text.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (true) {
        // A full buffer needs spare room even at the expected end, since only a read returning 0
        // proves the end. The buffer never exceeds maxBytes by more than one block.
        if (filled == text.size()) {
            if (text.size() > maxBytes)
                throw RegularFileError(fmt::format("it grew past the {} bytes allowed", maxBytes));
            text.resize(text.size() + 4096);
        }
        const ssize_t got = ::read(in.get(), text.data() + filled, text.size() - filled);
        if (got < 0) {
            // A signal interrupted the read before any data came; the same read is tried again.
            if (errno == EINTR)
                continue;
            throw RegularFileError(std::strerror(errno));
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    // Catches growth inside the last block: with a cap of 100, a file that went from 100 to 150
    // bytes fits the enlarged buffer and is refused only here.
    if (text.size() > maxBytes)
        throw RegularFileError(fmt::format("it grew past the {} bytes allowed", maxBytes));
    return text;
}

} // namespace game
