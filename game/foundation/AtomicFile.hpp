#pragma once

#include <filesystem>
#include <string_view>

namespace game {

// Replaces the file at `path` with `contents` so that a crash, a kill or a power cut at any moment
// leaves either the whole old file or the whole new one, never an empty or half-written file:
// the text goes to a temporary file beside it, is flushed to the disk, and is then renamed over the
// old file (a rename within one directory is atomic). On failure the old file is untouched, the
// temporary file is removed, and std::system_error says which step failed.
//
// `FileSync::Later` leaves out the two flushes: the file is still replaced whole (a killed
// process cannot tear it), but a power cut may lose it until someone syncs it. The store's writer
// uses it for values its journal already holds on disk.
enum class FileSync { Now, Later };
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         FileSync sync = FileSync::Now);

// Flushes a file, or a directory's list of names, to the disk; false when it could not be done.
bool syncToDisk(const std::filesystem::path& path);

} // namespace game
