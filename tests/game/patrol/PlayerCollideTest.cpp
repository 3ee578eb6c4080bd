/*
 * Sets standing violators and a hazard around a parked car and checks what each kind of contact
 * costs and counts. A catch by the car takes 25 health unless it is shielded, while a catch by a
 * barrier or by the violator's own touch takes none. Contacts are already resolved when start
 * returns, so a test that needs a shield or barrier first adds its violator afterwards. Results
 * are read from the referee, the health bar, the saved counters and the trace text.
 */
#include "game/patrol/PlayerCollide.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

// A corridor of five tiles along y = 0, the car in the middle at (4, 0), and standing violators
// placed around it.
class PlayerCollideTest : public patroltest::WorldFixture {
protected:
    void start(const std::function<void()>& more = {}) {
        startWorld({"#####"}, [&] {
            carAt({4, 0, 0});
            carCheck->particleCoronaEffect = [](engine::Engine& e) -> engine::GameObject& {
                auto& effect = e.createObject("CoronaEffect");
                // The 45 degree turn gives the later check for zero angles something to detect: it
                // passes only if placing the effect resets its rotation.
                effect.transform().setLocalEulerAngles({0, 0, 45});
                return effect;
            };
            if (more)
                more();
        });
    }

    engine::GameObject& standingViolator(engine::Vector3 position) {
        auto& walker = violatorAt(0, 0, false);
        // Overwriting the position lets a test choose points between tiles, such as x = 5.5, to
        // measure reach.
        walker.transform().setPosition(position);
        return walker.gameObject();
    }

    int touchKills() { return stored(game::keys::touchKilledNPC); }
};

TEST_F(PlayerCollideTest, CarCatchesViolatorsWithinTwoUnitsAndPaysWithHealth) {
    // A handle turns false once its object is destroyed, so it can be tested after the catch,
    // where a raw pointer would dangle.
    engine::Handle<engine::GameObject> caught;
    start([&] {
        // With the car at x = 4 this one is 1.5 units away and is caught; the one at 7.5 is 3.5
        // units away and stays.
        caught = &standingViolator({5.5f, 0, 0});
        standingViolator({7.5f, 0, 0});
    });
    EXPECT_FALSE(caught) << "the violator is removed as a whole";
    EXPECT_EQ(violatorsLeft(), 1);
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(health->currentHealth(), 75);
    EXPECT_EQ(touchKills(), 1);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(trace->progress.substr(0, 1), "d");

    const engine::GameObject* effect = engine.find("CoronaEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), (engine::Vector3{4, 0, 0}));
    EXPECT_EQ(effect->transform().eulerAngles(), (engine::Vector3{})) << "placed unrotated";
}

TEST_F(PlayerCollideTest, ShieldedCarCatchesWithoutLosingHealthOrShowingTheEffect) {
    engine::GameObject* shieldLook = nullptr;
    start([&] {
        shieldLook = &engine.createObject("Shield", &car->transform());
        carCheck->particleSystemShield = shieldLook;
    });
    carCheck->Shield(2);
    EXPECT_FALSE(carCheck->vulnerable);
    EXPECT_TRUE(shieldLook->activeSelf());

    // Added after the shield is up, as an earlier one would be caught during start. It is the sole
    // violator, so catching it also wins.
    scene([&] { standingViolator({5, 0, 0}); });
    frames(1);
    EXPECT_EQ(violatorsLeft(), 0);
    EXPECT_TRUE(referee->won);
    EXPECT_EQ(health->currentHealth(), 100);
    EXPECT_EQ(engine.find("CoronaEffect"), nullptr);

    seconds(2.1f);
    EXPECT_TRUE(carCheck->vulnerable);
    EXPECT_FALSE(shieldLook->activeSelf());
}

TEST_F(PlayerCollideTest, NewShieldReplacesTheOneStillUp) {
    start();
    carCheck->Shield(5);
    seconds(2);
    // The first shield would end at 5 s and this one, raised at 2 s, ends at 7 s. The checks fall
    // at 6 s and 7.1 s, on either side of the second end.
    carCheck->Shield(5);
    seconds(4);
    EXPECT_FALSE(carCheck->vulnerable) << "the first shield's end must not drop the second";
    seconds(1.1f);
    EXPECT_TRUE(carCheck->vulnerable);
}

TEST_F(PlayerCollideTest, BarrierCatchCostsNoHealthAndIsTracedAsCheckpoint) {
    start([&] {
        // This one is 1.5 units from the barrier tile at (2, 0) but 2.5 from the car, so the
        // barrier alone reaches it. The other is 4 units from the car and survives.
        standingViolator({2, 1.5f, 0});
        standingViolator({8, 0, 0});
    });
    ASSERT_TRUE(road(1, 0).LockBarrier());
    seconds(2.1f);
    EXPECT_EQ(violatorsLeft(), 1);
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(health->currentHealth(), 100);
    EXPECT_FALSE(save().exists(game::keys::touchKilledNPC));
    // The order writes five characters, "u2,0 ", so the catch's own mark starts at index 5.
    EXPECT_EQ(trace->progress.substr(0, 5), "u2,0 ");
    EXPECT_EQ(trace->progress.substr(5, 1), "x");
}

TEST_F(PlayerCollideTest, HazardOnlyHurtsWithItsOwnDamage) {
    engine::Handle<engine::GameObject> gone;
    start([&] {
        // Stands 4 units from the car, out of reach, and keeps the round open so that neither a
        // catch nor a win can hide behind the hazard.
        standingViolator({0, 0, 0});
        auto* hazard = &engine.createObject("Virus");
        gone = hazard;
        hazard->setTag("Enemy");
        hazard->transform().setPosition({5, 0, 0});
        hazard->addComponent<engine::CircleCollider2D>().setIsTrigger(true);
        hazard->addComponent<game::DamageToGive>().DamageAmount = 10;
    });
    EXPECT_FALSE(gone);
    EXPECT_EQ(health->currentHealth(), 90);
    EXPECT_EQ(referee->NPCCount, 1) << "a hazard is no catch";
    EXPECT_FALSE(referee->won);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 0);
}

TEST_F(PlayerCollideTest, FourthUnshieldedCatchLosesOnHealthEvenWhenItIsTheLastViolator) {
    start([&] {
        // The distances are 1.5, 1, 1 and 1.5 units, so the car reaches all four. Four catches at
        // 25 each use up the full 100 health, and the loss comes before the last violator is taken
        // off the count.
        for (float x : {2.5f, 3.0f, 5.0f, 5.5f})
            standingViolator({x, 0, 0});
    });
    EXPECT_EQ(health->currentHealth(), 0);
    EXPECT_TRUE(referee->lost);
    EXPECT_FALSE(referee->won);
    EXPECT_EQ(reasonLabel->text(), game::HealthBar::lostReason);
    EXPECT_EQ(referee->NPCCount, 1) << "the catch after the loss is ignored";
}

// --- Each violator is caught once, by whichever check meets it first ------------------------

TEST_F(PlayerCollideTest, ViolatorWithTwoEnemyPartsInReachCountsOneCatch) {
    start([&] {
        // The added part is also in reach, so counting parts instead of violators would leave
        // health at 50 and the count at 0.
        addEnemyChild(standingViolator({5.5f, 0, 0}), {0, 0.5f, 0});
        standingViolator({0, 0, 0});
    });
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(touchKills(), 1);
    EXPECT_EQ(health->currentHealth(), 75);
}

TEST_F(PlayerCollideTest, CarAndBarrierMeetingOneViolatorInTheSameFrameCountOneCatch) {
    start([&] {
        // These two stay out of reach and keep the round from being won before the shared catch
        // happens.
        standingViolator({0, 0, 0});
        standingViolator({0, 0, 0});
    });
    ASSERT_TRUE(road(3, 0).LockBarrier()); // at (6, 0), 2 units from the car
    seconds(2.1f);
    scene([&] { standingViolator({5, 0, 0}); }); // within reach of both
    frames(1);
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
    EXPECT_EQ(health->currentHealth(), 100) << "the barrier, made first, met it first";
}

TEST_F(PlayerCollideTest, ViolatorRunningIntoTheCarIsCaughtOnceByItsOwnTouch) {
    start([&] {
        // Half a unit from the car's centre. The touch adds to the total of kills but leaves
        // health and the car's own kill counter alone, which tells the two paths apart.
        standingViolator({4.5f, 0, 0}); // overlapping the car
        standingViolator({0, 0, 0});
    });
    EXPECT_EQ(referee->NPCCount, 1);
    EXPECT_EQ(violatorsLeft(), 1);
    EXPECT_EQ(stored(game::keys::totalNPCKilled), 1);
    EXPECT_FALSE(save().exists(game::keys::touchKilledNPC)) << "the car's check never met it";
    EXPECT_EQ(health->currentHealth(), 100);
}

} // namespace
