#include "game/foundation/AtomicFile.hpp"

#include "game/foundation/FileDescriptor.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace game {

namespace {

namespace fs = std::filesystem;

// Reads errno first, before anything else can overwrite it.
[[noreturn]] void throwLastError(const char* step, const fs::path& file) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string(step) + " " + file.string());
}

void writeAll(int fd, std::string_view contents, const fs::path& file) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwLastError("cannot write", file);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

bool syncToDisk(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    return file.get() >= 0 && ::fsync(file.get()) == 0;
}

void writeFileAtomically(const fs::path& path, std::string_view contents, FileSync sync) {
    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Hidden and unique beside the target; mkstemp never reuses a name that exists.
    std::string temporary = (directory / ("." + path.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        throwLastError("cannot create a temporary file for", path);
    }
    try {
        writeAll(file.get(), contents, temporary);
        if (sync == FileSync::Now && ::fsync(file.get()) != 0) {
            throwLastError("cannot flush", temporary);
        }
        if (!file.close()) {
            throwLastError("cannot close", temporary);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            throwLastError("cannot replace", path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself survive a power cut. Some file systems cannot sync a directory; the
    // new file is in place by then either way, so a failure here is not worth reporting.
    if (sync == FileSync::Now) {
        syncToDisk(directory);
    }
}

} // namespace game
