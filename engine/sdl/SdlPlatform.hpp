#pragma once

#include "engine/core/Platform.hpp"

#include <string>

namespace engine {

// The window build's platform: addresses go to the system's opener (the default browser or mail
// program) through SDL. Quitting needs nothing from SDL: the frame loop ends on the engine's
// quit flag and the window closes with it.
class SdlPlatform final : public Platform {
public:
    // False for an empty address and when the system refused it.
    bool openUrl(const std::string& url) override;
};

} // namespace engine
