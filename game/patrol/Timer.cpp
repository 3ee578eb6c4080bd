#include "game/patrol/Timer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/GameManager.hpp"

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

// Minutes without a leading zero, seconds in two digits: 75.9 s shows 1:15.
void Timer::showTime() {
    if (!timerText)
        return;
    const int whole = static_cast<int>(CurrentTime);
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
