#include "game/research/AnswerTimer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/ClockText.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

SaveGame storeOf(const engine::Component& component) {
    return SaveGame(component.engine().persistentDataPath(), component.log());
}

} // namespace

void AnswerTimer::onEnable() {
    // Each question gets its own countdown, also after one that was stopped by a wrong answer.
    TimeUp = false;
    restartLooks();
    SaveGame save = storeOf(*this);
    if (!save.exists(keys::timeOfAnsweringEndsAt)) {
        restartDeadline();
        return;
    }
    timeOfAnsweringEndsAt = save.load(keys::timeOfAnsweringEndsAt);
    // An unreadable file reads as the first instant of year 1: no deadline the game ever set.
    if (timeOfAnsweringEndsAt == engine::DateTime{}) {
        log().warning("The answering deadline cannot be read; the answer starts again with {} s", StartTime);
        restartDeadline();
    }
}

void AnswerTimer::restartDeadline() {
    timeOfAnsweringEndsAt = engine().clock().now().addSeconds(StartTime);
    storeOf(*this).save(keys::timeOfAnsweringEndsAt, timeOfAnsweringEndsAt);
}

int AnswerTimer::secondsLeft() {
    double left = timeOfAnsweringEndsAt.secondsSince(engine().clock().now());
    if (left > StartTime) {
        log().warning("The answering deadline {} is more than {} s away; it starts again",
                      timeOfAnsweringEndsAt.toString(), StartTime);
        restartDeadline();
        left = StartTime;
    }
    return static_cast<int>(std::clamp(std::trunc(left), 0.0, static_cast<double>(StartTime)));
}

void AnswerTimer::update() {
    if (TimeUp)
        return;
    if (CurrentTime > 0)
        CurrentTime = static_cast<float>(secondsLeft());
    if (timerText)
        timerText->setText(clockText(static_cast<int>(CurrentTime)));
    if (CurrentTime <= 0) {
        TimeUp = true;
        OnTimerComplete.invoke();
        resetTimer();
    }
    // A whole count never has a fraction above a half, so the picture keeps its normal colour
    // while the phone vibrates.
    showLooks();
}

void AnswerTimer::resetTimer() {
    TimeUp = false;
    clearFlicker();
    restartLooks();
    storeOf(*this).remove(keys::timeOfAnsweringEndsAt);
}

void AnswerTimer::ForceTimeUp() {
    TimeUp = true;
    storeOf(*this).remove(keys::timeOfAnsweringEndsAt);
}

void AnswerTimer::CompleteTimer() {
    timeOfAnsweringEndsAt = engine().clock().now();
    storeOf(*this).save(keys::timeOfAnsweringEndsAt, timeOfAnsweringEndsAt);
}

} // namespace game
