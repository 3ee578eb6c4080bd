#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Slider;
}

namespace game {

// The officer's health, kept as the value of a UI slider (0 to 100 in the day scenes) so that the
// bar on screen and the number the rules read can never disagree. An empty bar loses the day.
class HealthBar : public engine::Script {
public:
    static constexpr int fullHealth = 100;
    inline static const std::string lostReason = "You could not protect the officer. Try again!";

    // The slider holding the value; when the builder leaves it empty, the slider on this object.
    // With no slider at all the value is kept here, within 0 to 100, so a bar left unwired
    // doesn't lose the day at its start.
    engine::Handle<engine::Slider> slider;

    void awake() override;
    void start() override;

    // Health minus `value`, the damage sound, then the loss check.
    void TakeDamage(int value);
    // Health plus `value` (the slider clamps it to its range), then the loss check.
    void AddValue(int value);
    // Health set to `value`, then the loss check.
    void SetValue(int value);
    // Health truncated toward zero.
    int currentHealth() const;
    // Loses the day when health is 0 or less.
    void CheckHealth();

private:
    float value() const;
    void setSliderValue(float v);

    float unsliderValue_ = 0;
};

} // namespace game
