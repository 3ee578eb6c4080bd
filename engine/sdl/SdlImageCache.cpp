/*
 * Loads pictures from the assets folder on first use and keeps, for each path, a colour texture
 * and a white silhouette with the same alpha. `find` calls `load` for a new path and answers from
 * the map after that. The cache owns the textures, so `clear` and the destructor must run while
 * the renderer exists, and a found picture must not be used after them.
 */
#include "engine/sdl/SdlImageCache.hpp"

#include "engine/core/Log.hpp"

#include <SDL_image.h>
#include <memory>

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear); // sprites are drawn at any size
    }
    return texture;
}

// Every pixel white, with the picture's alpha. The surface is RGBA32 (see load).
void whiten(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8* pixel = row + static_cast<std::ptrdiff_t>(x) * 4;
            pixel[0] = pixel[1] = pixel[2] = 255; // RGBA32 keeps alpha in the last byte
        }
    }
    SDL_UnlockSurface(surface);
}

} // namespace

SdlImageCache::SdlImageCache(SDL_Renderer* renderer, Log& log, std::filesystem::path assetsDirectory)
    : renderer_(renderer), log_(log), assets_(std::move(assetsDirectory)) {}

SdlImageCache::~SdlImageCache() {
    clear();
}

void SdlImageCache::clear() {
    for (auto& [path, picture] : pictures_) {
        if (picture.texture)
            SDL_DestroyTexture(picture.texture);
        if (picture.silhouette)
            SDL_DestroyTexture(picture.silhouette);
    }
    pictures_.clear();
}

const SdlImageCache::Picture* SdlImageCache::find(const std::string& path) {
    auto it = pictures_.find(path);
    // A failed load is stored too, as a picture without a texture, so a missing file is tried and
    // reported once and gives null until `clear`.
    if (it == pictures_.end())
        it = pictures_.emplace(path, load(path)).first;
    return it->second.texture ? &it->second : nullptr;
}

SdlImageCache::Picture SdlImageCache::load(const std::string& path) {
    const std::filesystem::path file = assets_ / path;
    SurfacePtr loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                    SDL_FreeSurface);
    Picture picture;
    if (rgba)
        picture.texture = textureOf(renderer_, rgba.get());
    // One check covers an unreadable file, a failed conversion and a failed upload, as each leaves
    // the texture null.
    if (!picture.texture) {
        log_.error("Cannot load the image \"{}\" ({}): {}", path, file.string(), IMG_GetError());
        return {};
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    // Must follow the making of the colour texture, because it overwrites the pixels that one is
    // copied from.
    whiten(rgba.get());
    picture.silhouette = textureOf(renderer_, rgba.get());
    return picture;
}

} // namespace engine
