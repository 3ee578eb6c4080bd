#include "game/patrol/Timer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/FloatText.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/Vibrator.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

const std::string ranOutReason = "You ran out of time!";
constexpr std::int64_t flickerVibrationMs = 100;

// What the picture's colour reads back as when stored in 8-bit channels.
engine::Color asBytes(engine::Color c) {
    auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255; };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace

void Timer::start() {
    if (!gameManager)
        gameManager = engine().findObjectOfType<GameManager>();
    if (imageToControl)
        normalColor = asBytes(imageToControl->color());
    CurrentTime = StartTime;
    for (const auto& label : timerTextsInit)
        if (label)
            label->setText(floatText(CurrentTime) + "s.");
}

void Timer::update() {
    if (TimeUp)
        return;
    CurrentTime -= time().deltaTime;
    showTime();
    if (CurrentTime < 0)
        runOut();
    showPicture();
    if (CurrentTime < static_cast<float>(flickerImageTime))
        flicker();
}

// Minutes without a leading zero, seconds in two digits, a started second counted whole: 75.9 s
// shows 1:16, a 90 s day shows 1:30 until its first second is gone, and 0:00 means time is up.
void Timer::showTime() {
    if (!timerText)
        return;
    const int whole = std::max(0, static_cast<int>(std::ceil(CurrentTime)));
    timerText->setText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

void Timer::runOut() {
    TimeUp = true;
    if (!gameManager)
        return;
    switch (gameType) {
    case GameType::CatchPeople:
        gameManager->LostGame(ranOutReason);
        break;
    case GameType::Survive:
        gameManager->WinGame("", true);
        break;
    }
}

// Lists run from the highest threshold down, so the last picture that applies is the closest one.
void Timer::showPicture() {
    if (!imageToControl)
        return;
    for (const TimerImage& picture : timerImageControl)
        if (CurrentTime < static_cast<float>(picture.TimeLessThan))
            imageToControl->setSprite(picture.timerSprite);
}

// The picture shows the flicker colour in the first half of each second as it counts down.
void Timer::flicker() {
    flickering = true;
    if (!vibrationStarted) {
        vibrationStarted = true;
        startRoutine(vibrationControl());
    }
    if (imageToControl) {
        const float fraction = CurrentTime - std::trunc(CurrentTime);
        imageToControl->setColor(fraction > 0.5f ? flickerColor : normalColor);
    }
}

engine::Routine Timer::vibrationControl() {
    while (flickering && !TimeUp) {
        Vibrator::Vibrate(engine(), flickerVibrationMs);
        co_await engine::WaitForSeconds{1};
    }
}

} // namespace game
