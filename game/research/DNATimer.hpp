#pragma once

#include "engine/math/Color.hpp"
#include "game/common/CountdownLooks.hpp"

namespace engine {
class Text;
}

namespace game {

// The research countdown, on the lab's incubating panel so that it runs only while a research is
// shown as running: counts frame time down from StartTime as hh:mm:ss, offers to finish at once for
// a coin a 19 seconds left, and hands over to the question when it runs out. It has the looks of
// every countdown (CountdownLooks).
class DNATimer : public CountdownLooks {
public:
    engine::Handle<engine::Text> SpeedUpAmountText;
    engine::Color notEnoughCoinsColor = engine::Color::red();
    engine::Color enoughCoinsColor = engine::Color::white();

    int coinsPresent = 0; // the coins when the countdown (re)started
    int speedUpAmount = 0;

    static constexpr int secondsPerCoin = 19;

    void start() override;
    void update() override;
    // Regaining focus reloads the lab, which rebuilds itself from the saved research end.
    void onApplicationFocus(bool hasFocus) override;

    // For a new research: back to StartTime, running, without the last countdown's blink.
    void resetTimer();
    void CompleteTimer() { CurrentTime = 0.1f; }
    // Finishes at once if the coins cover the price; otherwise changes nothing.
    void CompleteTimerByCoins();

private:
    void showPrice();
};

} // namespace game
