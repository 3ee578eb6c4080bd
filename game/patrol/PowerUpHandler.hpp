#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlayerCollide;
class HealthBar;

// The day's sanitizer: the stock carried over between days, the button that uses a bottle, and the
// shield each use (and the start of every day) raises.
class PowerUpHandler : public engine::Script {
public:
    // The day's one handler, set when its object is created and cleared when it goes away.
    inline static engine::Handle<PowerUpHandler> instance;

    static constexpr float dayStartShieldSeconds = 1.75f;
    static constexpr float sanitizeShieldSeconds = 5.0f;
    static constexpr float hideSeconds = 5.0f;
    static constexpr int healAmount = 35;

    engine::Handle<PlayerCollide> playerCollide; // the player car's contact check
    // The sanitizer button object. Keep it apart from this handler's object: hiding the button
    // must not stop the handler's routines.
    engine::Handle<engine::GameObject> sanitizer;
    int sanitizerAmount = 0; // bottles in stock in this day
    bool forcedShow = false; // show the button even with an empty stock
    int sanitizerUsed = 0;   // uses in this day

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Uses one bottle and saves the new stock; does nothing with an empty stock.
    void Sanitize();
    // The same effect without touching the saved stock (tutorial).
    void SanitizeWithoutUsingSanitizer();
    // The button is visible exactly when the stock is above 0.
    void SanitizerObjectShow();

private:
    void applySanitizer();
    engine::Routine HideSanitizer(float seconds);
    HealthBar* health() const;
};

} // namespace game
