#pragma once

#include <filesystem>
#include <string_view>

namespace game {

// Replaces the file at `path` with `contents` so that a crash, a kill or a power cut at any moment
// leaves either the whole old file or the whole new one, never an empty or half-written file:
// the text goes to a temporary file beside it, is flushed to the disk, and is then renamed over the
// old file (a rename within one directory is atomic). On failure the old file is untouched, the
// temporary file is removed, and std::system_error says which step failed.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace game
