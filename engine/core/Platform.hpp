#pragma once

#include <string>

namespace engine {

// What the engine asks of the operating system: to quit and to open an address in the user's
// browser. The window back end answers through SDL; headless runs record the requests.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void quit() {}
    // Returns false when the address could not be handed to the system.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace engine
