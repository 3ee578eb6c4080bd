#pragma once

#include "engine/core/Handle.hpp"
#include "game/common/CountdownLooks.hpp"

namespace game {

class GameManager;

// The day's countdown, in game time: shows minutes and seconds, swaps the clock picture as time runs
// low, flickers it and vibrates once a second in the last seconds (the looks every countdown
// shares), and ends the day when time runs out (a loss on a catch day, a win on a survive day).
class Timer : public CountdownLooks {
public:
    enum class GameType {
        CatchPeople = 0, // running out of time loses the day
        Survive = 1,     // running out of time wins it
    };

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<GameManager> gameManager;
    GameType gameType = GameType::CatchPeople;

    void start() override;
    void update() override;

private:
    void showTime();
    void runOut();
};

} // namespace game
