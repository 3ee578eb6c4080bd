/*
 * Holds health in the slider, or in a private number when no slider is found, and runs the loss
 * check after each change. awake looks for the slider before start fills it. The private number
 * begins at 0, so it counts as health only once start has run.
 */
#include "game/patrol/HealthBar.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Slider.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/SoundManager.hpp"

#include <algorithm>

namespace game {

void HealthBar::awake() {
    if (!slider)
        slider = gameObject().getComponent<engine::Slider>();
}

void HealthBar::start() {
    SetValue(fullHealth);
}

float HealthBar::value() const {
    return slider ? slider->value() : unsliderValue_;
}

void HealthBar::setSliderValue(float v) {
    if (slider)
        slider->setValue(v);
    else
        unsliderValue_ = std::clamp(v, 0.0f, static_cast<float>(fullHealth));
}

void HealthBar::TakeDamage(int value) {
    setSliderValue(this->value() - static_cast<float>(value));
    if (SoundManager::instance)
        SoundManager::instance->PlayDamageTaken();
    CheckHealth();
}

void HealthBar::AddValue(int value) {
    setSliderValue(this->value() + static_cast<float>(value));
    CheckHealth();
}

void HealthBar::SetValue(int value) {
    setSliderValue(static_cast<float>(value));
    CheckHealth();
}

// Truncation can give 0 while the day goes on: 0.5 reads as 0 here, but CheckHealth compares the
// untruncated value.
int HealthBar::currentHealth() const {
    return static_cast<int>(value());
}

void HealthBar::CheckHealth() {
    if (value() <= 0)
        if (auto* referee = engine().findObjectOfType<GameManager>())
            referee->LostGame(lostReason);
}

} // namespace game
