#pragma once

#include "engine/math/Color.hpp"

#include <SDL.h>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Log;

// The PNG pictures of image sprites, loaded with SDL_image from the assets folder on first use
// and kept as textures. Each picture also gets a white silhouette (its alpha, every colour
// white), which highlights draw additively so a glow follows the picture's shape.
//
// A picture that cannot be loaded logs one error and is not tried again; painters draw the
// placeholder colour in its place, so a missing file shows at a glance without flooding the log.
class SdlImageCache {
public:
    static constexpr Color placeholderColor{1, 0, 1, 1}; // magenta

    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        int width = 0, height = 0;
    };

    SdlImageCache(SDL_Renderer* renderer, Log& log, std::filesystem::path assetsDirectory);
    ~SdlImageCache();
    SdlImageCache(const SdlImageCache&) = delete;
    SdlImageCache& operator=(const SdlImageCache&) = delete;

    // The picture at `path` (relative to the assets folder); none when it cannot be loaded.
    const Picture* find(const std::string& path);
    // Frees every texture; pictures load again when next asked for (after a device reset).
    void clear();

private:
    Picture load(const std::string& path);

    SDL_Renderer* renderer_;
    Log& log_;
    std::filesystem::path assets_;
    std::map<std::string, Picture, std::less<>> pictures_; // a failed load is kept without texture
};

} // namespace engine
