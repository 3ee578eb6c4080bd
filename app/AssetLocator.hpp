#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Finds the game's content folder at run time, so an installed or moved binary finds its levels
// and fonts and nothing is compiled in. A folder counts when it holds the shipped levels.
//
// Looked for, in order: the folder the player named (--assets), which must then be one; "assets"
// beside the executable; the installed layout (bin/../share/lockdown-patrol/assets); and "assets"
// in each folder above the executable's, which is the source tree for a build folder inside it.
class AssetLocator {
public:
    struct Found {
        std::optional<std::filesystem::path> folder;
        std::string problem; // why nothing was found, for the player
    };

    static Found locate(const std::filesystem::path& requested, const std::filesystem::path& executableFolder);
    // The folder of the running executable (from /proc/self/exe), or `argv0`'s when that is unreadable.
    static std::filesystem::path executableFolder(const char* argv0);
    static bool isAssetFolder(const std::filesystem::path& folder);
};

} // namespace app
