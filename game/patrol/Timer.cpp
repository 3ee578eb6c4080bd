#include "game/patrol/Timer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/GameManager.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

const std::string ranOutReason = "You ran out of time!";

} // namespace

void Timer::start() {
    if (!gameManager)
        gameManager = engine().findObjectOfType<GameManager>();
    restartLooks();
}

void Timer::update() {
    if (TimeUp)
        return;
    CurrentTime -= time().deltaTime;
    showTime();
    if (CurrentTime < 0)
        runOut();
    showLooks();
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

} // namespace game
