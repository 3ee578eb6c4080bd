#include "game/common/CountdownLooks.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/FloatText.hpp"
#include "game/patrol/Vibrator.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// What the picture's colour reads back as when stored in 8-bit channels.
engine::Color asBytes(engine::Color c) {
    auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255; };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace

void CountdownLooks::restartLooks() {
    if (imageToControl)
        normalColor = asBytes(imageToControl->color());
    CurrentTime = StartTime;
    for (const auto& label : timerTextsInit)
        if (label)
            label->setText(floatText(CurrentTime) + "s.");
}

void CountdownLooks::showLooks() {
    showPicture();
    if (CurrentTime < static_cast<float>(flickerImageTime))
        flicker();
}

void CountdownLooks::clearFlicker() {
    flickering = false;
    vibrationStarted = false;
    if (vibration_)
        stopRoutine(vibration_);
    vibration_ = {};
}

// Lists run from the highest threshold down, so the last picture that applies is the closest one.
void CountdownLooks::showPicture() {
    if (!imageToControl)
        return;
    for (const TimerImage& picture : timerImageControl)
        if (CurrentTime < static_cast<float>(picture.TimeLessThan))
            imageToControl->setSprite(picture.timerSprite);
}

// The picture shows the flicker colour in the first half of each second as it counts down.
void CountdownLooks::flicker() {
    flickering = true;
    if (!vibrationStarted) {
        vibrationStarted = true;
        vibration_ = startRoutine(vibrationControl());
    }
    if (imageToControl) {
        const float fraction = CurrentTime - std::trunc(CurrentTime);
        imageToControl->setColor(fraction > 0.5f ? flickerColor : normalColor);
    }
}

engine::Routine CountdownLooks::vibrationControl() {
    while (flickering && !TimeUp) {
        Vibrator::Vibrate(engine(), flickerVibrationMs);
        co_await engine::WaitForSeconds{1};
    }
}

} // namespace game
