/*
 * Tries candidate folders in a fixed order and returns the first that holds a levels directory, or
 * no folder and a message for the player. A requested folder settles the search whether it passes
 * or not, so a mistyped name is reported instead of being replaced by other content.
 */
#include "app/AssetLocator.hpp"

#include <fmt/core.h>
#include <system_error>

namespace app {

bool AssetLocator::isAssetFolder(const std::filesystem::path& folder) {
    // With the error_code overload a path that cannot be examined counts as no match instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder / "levels", error);
}

AssetLocator::Found AssetLocator::locate(const std::filesystem::path& requested,
                                         const std::filesystem::path& executableFolder) {
    if (!requested.empty()) {
        if (isAssetFolder(requested))
            return {std::filesystem::absolute(requested), {}};
        return {std::nullopt, fmt::format("--assets {}: not the game's content folder (it has no levels/)",
                                          requested.string())};
    }
    if (isAssetFolder(executableFolder / "assets"))
        return {executableFolder / "assets", {}};
    // For an executable in /opt/game/bin this gives /opt/game/share/lockdown-patrol/assets.
    const auto installed = executableFolder.parent_path() / "share" / "lockdown-patrol" / "assets";
    if (isAssetFolder(installed))
        return {installed, {}};
    // An absolute path climbs until the root, which has no relative part, so /assets itself is not
    // tried.
    for (auto folder = executableFolder; folder.has_relative_path(); folder = folder.parent_path())
        if (isAssetFolder(folder / "assets"))
            return {folder / "assets", {}};
    return {std::nullopt, fmt::format("cannot find the game's content (levels, fonts) near {}; "
                                      "name the folder with --assets DIR",
                                      executableFolder.string())};
}

std::filesystem::path AssetLocator::executableFolder(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        self = std::filesystem::absolute(argv0 ? argv0 : "", error);
    return self.parent_path();
}

} // namespace app
