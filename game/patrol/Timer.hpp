#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class GameManager;

// The day's countdown, in game time: shows minutes and seconds, swaps the clock picture as time runs
// low, flickers it and vibrates once a second in the last seconds, and ends the day when time runs
// out (a loss on a catch day, a win on a survive day).
class Timer : public engine::Script {
public:
    enum class GameType {
        CatchPeople = 0, // running out of time loses the day
        Survive = 1,     // running out of time wins it
    };

    // A clock picture that applies while the remaining time is below TimeLessThan seconds.
    struct TimerImage {
        engine::Sprite timerSprite;
        int TimeLessThan = 0;
    };

    // --- Set by the scene -----------------------------------------------------------------
    engine::Handle<GameManager> gameManager;
    GameType gameType = GameType::CatchPeople;
    float StartTime = 0;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Image> imageToControl;
    int flickerImageTime = 0;
    engine::Color flickerColor = engine::Color::red();
    std::vector<TimerImage> timerImageControl; // ordered from the highest threshold down
    std::vector<engine::Handle<engine::Text>> timerTextsInit;

    // --- Code-set -------------------------------------------------------------------------
    float CurrentTime = 0; // remaining seconds
    bool flickering = false;
    engine::Color normalColor;
    bool TimeUp = false; // the countdown has stopped; the referee sets it at the day's end
    bool vibrationStarted = false;

    void start() override;
    void update() override;

    // Stops the countdown where it is.
    void ForceTimeUp() { TimeUp = true; }

private:
    void showTime();
    void runOut();
    void showPicture();
    void flicker();
    engine::Routine vibrationControl();
};

} // namespace game
