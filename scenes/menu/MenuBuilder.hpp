#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The addresses the menu's links open. The defaults are placeholders of ours until the game has
// its pages.
struct MenuLinks {
    std::string privacyPolicy = "https://lockdown-patrol.example.org/privacy";
    std::string storePage = "https://lockdown-patrol.example.org/store";
    std::string instagramPage = "https://www.instagram.com/lockdownpatrol";
    std::string contactEmail = "mailto:hello@lockdown-patrol.example.org";
    std::string eventEmail = "mailto:event@lockdown-patrol.example.org";
};

// The main menu (build index 1). Its controls, by object name:
//   main panel     PlayButton (the next day to play), ContinueButton, LevelsButton (opens the level
//                  select), TutorialButton (day 0), SettingsButton, QuitButton
//   settings       SoundToggle, PrivacyPolicyButton, RateButton, InstagramButton, ContactButton,
//                  EventEmailButton, CloseSettingsButton
//   level select   DayButton1 ... DayButton12 (day N loads build index N + 2), BackButton
// with the scene's sceneManager, its transition overlay and the game's background music.
void buildMenu(engine::Engine& engine);
void buildMenu(engine::Engine& engine, const MenuLinks& links);

} // namespace scenes
