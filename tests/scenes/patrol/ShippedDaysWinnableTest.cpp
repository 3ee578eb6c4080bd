#include "engine/ui/Text.hpp"
#include "game/patrol/GameOver.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/Timer.hpp"
#include "scenes/patrol/PatrolSceneFixture.hpp"
#include "scenes/patrol/PerfectPlayer.hpp"

namespace patrolscene {
namespace {

// A new player goes through the twelve days in order, from a fresh save, with the perfect
// player's hands; each day is to be won on the first try within its countdown. Going in order is
// the road the level select opens, and it is also how a player comes by the sanitizer that the
// later days call for: experience levels pay it.
TEST_F(PatrolSceneFixture, EveryShippedDayIsWonInTurnWithinItsCountdown) {
    listShippedDays();
    openDay(1);
    for (int number = 1; number <= SceneIndices::dayCount; ++number) {
        SCOPED_TRACE("day " + std::to_string(number));
        ASSERT_EQ(day.days->currentDay, number);
        const LevelFile level = shippedDay(number);
        PerfectPlayer player(engine, level, day);
        const int limit = static_cast<int>((level.countdownSeconds + 2) / dt);
        for (int frame = 0; frame < limit && !decided(); ++frame) {
            player.play();
            frames(1);
        }
        ASSERT_TRUE(decided());
        EXPECT_TRUE(won()) << "lost with " << day.timer->CurrentTime << " s left and health "
                           << day.health->currentHealth() << ": "
                           << day.gameOverPanel->getComponent<game::GameOver>()->GameOverReason->text();
        if (number == SceneIndices::dayCount)
            break;
        if (won()) {
            EXPECT_FALSE(day.timer->CurrentTime < 0 && level.type == game::Timer::GameType::CatchPeople);
            press("NextDayButton");
        } else {
            engine.loadScene(SceneIndices::firstDay + number); // go on, so the later days are still tried
        }
        for (int frame = 0; frame < 240 && day.days && day.days->currentDay == number; ++frame)
            frames(1);
    }
    EXPECT_EQ(save().load(game::keys::totalWin), SceneIndices::dayCount);
    EXPECT_EQ(save().load(game::keys::maxDayCompleted), SceneIndices::dayCount);
}

} // namespace
} // namespace patrolscene
