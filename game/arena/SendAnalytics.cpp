/*
 * Builds one analytics event from the GameManager's fields at the moment of the call; the two
 * entry points differ only in their condition, the first score and the outcome word, and send
 * nothing without a GameManager.
 */
#include "game/arena/SendAnalytics.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "game/arena/GameManager.hpp"

#include <string>

namespace game::TapTiles {

namespace {

void send(engine::Engine& engine, int firstScore, const char* revive, const GameManager& run) {
    engine::PlatformServices::of(engine).analytics().customEvent(
        SendAnalytics::eventName, {{"Score1", firstScore},
                                   {"Revive", std::string(revive)},
                                   {"Score1+2", run.score},
                                   {"ReviveQuestion", run.ReviveQuestionNumber}});
}

} // namespace

void SendAnalytics::SendAnalyticsReviveFailed() {
    if (const GameManager* run = GameManager::instance.get())
        send(engine(), run->score, "Failed", *run);
}

void SendAnalytics::SendAnalyticsReviveSuccess() {
    // With 12 points before the revive and 20 now, Score1 is 12 and Score1+2 is 20: the run's
    // score already includes the first part.
    if (const GameManager* run = GameManager::instance.get(); run && run->reviveSuccess)
        send(engine(), run->scoreBeforeRevive, "Success", *run);
}

} // namespace game::TapTiles
