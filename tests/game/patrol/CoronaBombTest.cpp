/*
 * Sets off bombs near a car standing at the origin and reads the officer's health afterwards. One
 * test lets the fuse run out over time; the others call Blast directly, so that only damage and
 * distance matter. Health starts at 100, and each expected value is what remains.
 */
#include "game/patrol/CoronaBomb.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

class CoronaBombTest : public patroltest::WorldFixture {
protected:
    void SetUp() override {
        startWorld({"###"}, [&] { carAt({0, 0, 0}); });
    }

    // Damage and fuse are set inside the scene callback, before any frame can count the fuse down.
    game::CoronaBomb& bombAt(engine::Vector3 position, int damage = 25, float fuse = 2) {
        game::CoronaBomb* bomb = nullptr;
        scene([&] {
            auto& object = engine.createObject("CoronaBomb");
            object.transform().setPosition(position);
            bomb = &object.addComponent<game::CoronaBomb>();
            bomb->damageAmount = damage;
            bomb->fuseSeconds = fuse;
        });
        return *bomb;
    }
};

TEST_F(CoronaBombTest, BlastHurtsTheOfficerThroughTheShieldThenTheBombClearsAway) {
    // The shield takes nothing off the blast: 100 - 25 leaves 75.
    carCheck->Shield(10);
    // The handle turns false once the object is destroyed, so it can be tested after the bomb has
    // gone, which a plain reference could not.
    engine::Handle<engine::GameObject> bomb(bombAt({1.5f, 0, 0}).gameObject());
    // With a fuse of 2 seconds, 1.9 is just before the blast and 2.1 just after. The object
    // outlives its blast and is gone by 3.1.
    seconds(1.9f);
    EXPECT_EQ(health->currentHealth(), 100) << "not yet gone off";
    seconds(0.2f);
    EXPECT_EQ(health->currentHealth(), 75);
    EXPECT_EQ(trace->progress.substr(0, 1), "e");
    EXPECT_TRUE(bomb);
    seconds(1.0f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(vibrations(), (std::vector<std::int64_t>{20}));
}

TEST_F(CoronaBombTest, BombWithoutDamageDealsTheDefault) {
    // A damage of 0 counts as not set and costs 25, giving 75; a damage of 40 is used as it is,
    // giving 60. Health is refilled in each round so the losses do not add up.
    for (const auto& [damage, expected] : {std::pair{0, 75}, std::pair{40, 60}}) {
        health->SetValue(100);
        bombAt({0.5f, 0, 0}, damage, 0).Blast();
        EXPECT_EQ(health->currentHealth(), expected) << "damage " << damage;
    }
}

TEST_F(CoronaBombTest, OfficerOutsideTheBlastIsUnhurt) {
    // At 4 units from the car the blast does not reach, whereas the bomb at 1.5 units in the first
    // test does.
    bombAt({4, 0, 0}, 25, 0).Blast();
    EXPECT_EQ(health->currentHealth(), 100);
    EXPECT_TRUE(trace->progress.empty());
}

} // namespace
