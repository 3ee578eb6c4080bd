#include "engine/sdl/SdlPlatform.hpp"

#include <SDL.h>

namespace engine {

bool SdlPlatform::openUrl(const std::string& url) {
    if (url.empty())
        return false; // an unset address field: there is nothing to hand over
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace engine
