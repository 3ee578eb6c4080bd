/*
 * Keeps the sanitizer stock and carries out its effect. Start loads the saved count, sets the
 * button's visibility and raises a first shield; both ways of using a bottle then share one step
 * that reports progress, heals, shields and hides the button for a while.
 */
#include "game/patrol/PowerUpHandler.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/LevelProgressEvents.hpp"
#include "game/patrol/PlayerCollide.hpp"

namespace game {

namespace {

void addProgress(const char* code) {
    if (LevelProgressEvents::instance)
        LevelProgressEvents::instance->AddProgress(code);
}

} // namespace

void PowerUpHandler::awake() {
    instance = this;
}

void PowerUpHandler::onDestroy() {
    // A newer handler may already have taken the slot, and its entry must survive this one's end.
    if (instance.get() == this)
        instance.reset();
}

void PowerUpHandler::start() {
    sanitizerAmount = SaveGame(engine().persistentDataPath(), log()).load(keys::availableSanitizer, 0);
    SanitizerObjectShow();
    // Must follow SanitizerObjectShow, which hides the button at zero stock.
    if (forcedShow && sanitizer)
        sanitizer->setActive(true);
    if (playerCollide)
        playerCollide->Shield(dayStartShieldSeconds);
}

void PowerUpHandler::SanitizerObjectShow() {
    if (sanitizer)
        sanitizer->setActive(sanitizerAmount > 0);
}

void PowerUpHandler::Sanitize() {
    // The button is only offered with stock, but a button forced into view (or a script) can
    // still reach here: never let the saved stock go below zero.
    if (sanitizerAmount <= 0)
        return;
    applySanitizer();
    ++sanitizerUsed;
    --sanitizerAmount;
    SaveGame(engine().persistentDataPath(), log()).save(keys::availableSanitizer, sanitizerAmount);
}

void PowerUpHandler::SanitizeWithoutUsingSanitizer() {
    applySanitizer();
    ++sanitizerUsed;
    --sanitizerAmount;
}

void PowerUpHandler::applySanitizer() {
    addProgress("s");
    if (HealthBar* bar = health())
        bar->AddValue(healAmount);
    if (playerCollide)
        playerCollide->Shield(sanitizeShieldSeconds);
    // Hiding lasts 5 seconds, like the shield, so the button returns about when the shield drops.
    startRoutine(HideSanitizer(hideSeconds));
}

engine::Routine PowerUpHandler::HideSanitizer(float seconds) {
    if (sanitizer)
        sanitizer->setActive(false);
    co_await engine::WaitForSeconds{seconds};
    // The stock is read after the wait, so a use that took it from 1 to 0 leaves the button
    // hidden, even one forced into view at start.
    SanitizerObjectShow();
    addProgress("p");
}

HealthBar* PowerUpHandler::health() const {
    return engine().findObjectOfType<HealthBar>();
}

} // namespace game
