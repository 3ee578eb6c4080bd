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

// What every countdown of the game looks like, whatever it counts (a patrol day, a research, an
// answer): labels that show the full time once as "90s.", a picture that changes as time runs
// low, and below a threshold a picture that blinks once a second while the phone vibrates 100 ms
// a second. The countdowns derive from it and add their own time format and their own end.
class CountdownLooks : public engine::Script {
public:
    // A picture that applies while the remaining time is below TimeLessThan seconds.
    struct TimerImage {
        engine::Sprite timerSprite;
        int TimeLessThan = 0;
    };

    // --- Set by the scene -----------------------------------------------------------------
    float StartTime = 0;
    engine::Handle<engine::Text> timerText;
    std::vector<engine::Handle<engine::Text>> timerTextsInit; // show StartTime once, as "90s."
    engine::Handle<engine::Image> imageToControl;
    int flickerImageTime = 0; // seconds below which the picture blinks and the phone vibrates
    engine::Color flickerColor = engine::Color::red();
    std::vector<TimerImage> timerImageControl; // ordered from the highest threshold down

    // --- Code-set -------------------------------------------------------------------------
    float CurrentTime = 0; // remaining seconds
    bool flickering = false;
    engine::Color normalColor;
    bool TimeUp = false; // the countdown has stopped
    bool vibrationStarted = false;

    // Stops the countdown where it is.
    void ForceTimeUp() { TimeUp = true; }

    static constexpr std::int64_t flickerVibrationMs = 100;

protected:
    // The picture's colour now becomes the normal one (as stored in 8-bit channels), the count
    // goes back to StartTime and the start labels show it.
    void restartLooks();
    // Pictures by threshold (the last matching entry wins), then, below the threshold, the blink
    // and the vibration, for the time left now.
    void showLooks();
    // Ends the blink and its vibration, so the next countdown's last seconds start them afresh.
    void clearFlicker();

private:
    void showPicture();
    void flicker();
    engine::Routine vibrationControl();

    engine::RoutineHandle vibration_;
};

} // namespace game
