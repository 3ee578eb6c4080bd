/*
 * Counts down in update, repricing the early finish each frame, and reports to the ResearchManager
 * once when the time runs out. Paying only shortens CurrentTime, so a bought finish ends through
 * the same path as a natural one.
 */
#include "game/research/DNATimer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/sceneManager.hpp"
#include "game/research/ClockText.hpp"
#include "game/research/LabSounds.hpp"
#include "game/research/ResearchManager.hpp"

namespace game {

namespace {

int storedCoins(const engine::Component& component) {
    return SaveGame(component.engine().persistentDataPath(), component.log()).load(keys::coins, 0);
}

} // namespace

void DNATimer::start() {
    restartLooks();
    coinsPresent = storedCoins(*this);
}

void DNATimer::resetTimer() {
    // update returns at once while this is set, so a new countdown would stand still without
    // clearing it.
    TimeUp = false;
    clearFlicker();
    restartLooks();
    // The price's colour compares against the coins of this research, not of the first one.
    coinsPresent = storedCoins(*this);
}

void DNATimer::update() {
    if (TimeUp)
        return;
    CurrentTime -= time().deltaTime;
    // Whole coins, rounded down: 100 seconds left cost 5, and fewer than 19 cost nothing.
    speedUpAmount = static_cast<int>(CurrentTime) / secondsPerCoin;
    showPrice();
    if (timerText)
        timerText->setText(clockText(static_cast<int>(CurrentTime)));
    if (CurrentTime < 0) {
        // Set before the call, so that completion is reported once per countdown.
        TimeUp = true;
        if (ResearchManager::instance)
            ResearchManager::instance->completeResearch();
    }
    showLooks();
}

void DNATimer::showPrice() {
    if (!SpeedUpAmountText)
        return;
    SpeedUpAmountText->setText(std::to_string(speedUpAmount));
    SpeedUpAmountText->setColor(coinsPresent < speedUpAmount ? notEnoughCoinsColor : enoughCoinsColor);
}

void DNATimer::CompleteTimerByCoins() {
    SaveGame save(engine().persistentDataPath(), log());
    // Read afresh from the save, because coinsPresent is only a snapshot for the price's colour.
    const int coins = save.load(keys::coins, 0);
    if (TimeUp || coins < speedUpAmount) {
        LabSounds::play(LabSounds::Cue::Refused);
        return;
    }
    save.save(keys::coins, coins - speedUpAmount);
    CurrentTime = 0.1f;
    LabSounds::play(LabSounds::Cue::Coins);
}

void DNATimer::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        return;
    if (auto* scenes = engine().findObjectOfType<sceneManager>())
        scenes->ReloadScene();
}

} // namespace game
