#include "game/menus/MenuAnimationsManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

namespace {

// The panels open small and grow to full size in their show clip.
constexpr float openingScale = 0.1f;

} // namespace

void MenuAnimationsManager::OpenSettingsCall() {
    if (mainPanel)
        mainPanel->setBool("Hide", true);
    if (SettingsPanel)
        SettingsPanel->transform().setLocalScale({openingScale, openingScale, openingScale});
}

void MenuAnimationsManager::CloseSettingsCall() {
    if (SettingsPanel)
        SettingsPanel->setBool("Hide", true);
}

void MenuAnimationsManager::CloseSettings() {
    moveRightToLeft();
}

void MenuAnimationsManager::OpenMainPanel() {
    if (mainPanel)
        show(*mainPanel);
}

void MenuAnimationsManager::OpenSettings() {
    if (SettingsPanel)
        show(*SettingsPanel);
}

void MenuAnimationsManager::moveLeftToRight() {
    if (imageAnimator)
        slide(*imageAnimator, "move");
}

void MenuAnimationsManager::moveRightToLeft() {
    if (imageAnimator)
        slide(*imageAnimator, "moveBack");
}

void MenuAnimationsManager::EventName(std::string_view eventName) {
    if (eventName == "DisabledMainPanel")
        moveLeftToRight();
    else if (eventName == "DisabledImage")
        OpenSettings();
    else if (eventName == "DisabledSettings")
        moveRightToLeft();
    else if (eventName == "EnabledImage")
        OpenMainPanel();
}

// Activation comes first: an animator that was switched off starts over when switched on again,
// which would forget a parameter set before it.
void MenuAnimationsManager::show(engine::Animator& panel) {
    panel.gameObject().setActive(true);
    panel.setBool("Hide", false);
}

void MenuAnimationsManager::slide(engine::Animator& picture, std::string_view trigger) {
    picture.gameObject().setActive(true);
    picture.setTrigger(trigger);
}

} // namespace game
