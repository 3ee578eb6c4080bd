#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace game {

// The main menu's links out of the game: each operation hands one address, set in the scene, to
// the system's browser or mail program.
class MenuManager : public engine::Script {
public:
    std::string privacy_policy;
    std::string playStorePage;
    std::string instagramPage;
    std::string contactEmail;
    std::string ZIQEmail;

    void openPrivacyPolicy() { open(privacy_policy); }
    void openPlayStorePage() { open(playStorePage); }
    void openInstagram() { open(instagramPage); }
    void openContactEmail() { open(contactEmail); }
    void openZIQEmail() { open(ZIQEmail); }

private:
    void open(const std::string& address);
};

} // namespace game
