/*
 * Checks that the health bar clamps its value, reports it as a whole number and loses the day when
 * it is empty. Each test starts from a running day and changes the bar through TakeDamage,
 * AddValue or the slider itself.
 */
#include "game/patrol/HealthBar.hpp"

#include "game/patrol/RulesFixture.hpp"

#include <gtest/gtest.h>

namespace {

class HealthBarTest : public patroltest::RulesFixture {
protected:
    void SetUp() override { startDay(); }
};

TEST_F(HealthBarTest, DayStartsAtFullHealth) {
    EXPECT_EQ(health->currentHealth(), 100);
}

TEST_F(HealthBarTest, ChangesStayWithinTheBarAndHealthReadsTruncated) {
    struct Case {
        float from;
        int damage, heal;
        int expected;
    };
    const Case cases[] = {
        {100, 30, 0, 70}, {70, 0, 50, 100}, {99.7f, 0, 0, 99}, {10, 0, 5, 15}, {50.5f, 20, 0, 30},
    };
    // Setting the slider directly allows fractional starts. For example, 70 + 50 is held at 100,
    // and 50.5 - 20 = 30.5 reads as 30. No case empties the bar, so the day must still be open
    // afterwards.
    for (const Case& c : cases) {
        health->slider->setValue(c.from);
        health->TakeDamage(c.damage);
        health->AddValue(c.heal);
        EXPECT_EQ(health->currentHealth(), c.expected) << "from " << c.from;
    }
    EXPECT_FALSE(referee->lost);
}

TEST_F(HealthBarTest, EmptyBarLosesTheDayOnce) {
    health->TakeDamage(60);
    EXPECT_FALSE(referee->lost);
    // 100 - 60 leaves 40, and the second 60 would give -20; the bar stops at 0 and the loss
    // follows at once, without a frame in between.
    health->TakeDamage(60);
    EXPECT_EQ(health->currentHealth(), 0);
    EXPECT_TRUE(referee->lost);
    EXPECT_EQ(reasonLabel->text(), "You could not protect the officer. Try again!");
    health->TakeDamage(25);
    EXPECT_EQ(stored(game::keys::totalLooseByDie), 1) << "later damage changes no outcome";
}

} // namespace
