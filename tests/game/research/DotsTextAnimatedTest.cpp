/*
 * Steps a dots component by hand 3000 times to check the walk and its text, then lets frames run
 * to check that it also steps by itself on a timer.
 */
#include "game/research/DotsTextAnimated.hpp"

#include "engine/ui/Text.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <cstdlib>
#include <set>

namespace {

using DotsTextAnimatedTest = patroltest::PatrolFixture;

// The dots walk at random, one a step, and never leave 0 to 10.
TEST_F(DotsTextAnimatedTest, TheWalkStaysBetweenNoDotsAndTen) {
    game::DotsTextAnimated* dots = nullptr;
    scene([&] {
        engine::GameObject& object = engine.createObject("Dots");
        dots = &object.addComponent<game::DotsTextAnimated>();
        dots->dotsText = &object.addComponent<engine::Text>();
    });
    std::set<int> counts;
    for (int i = 0; i < 3000; ++i) {
        const int before = dots->currentDots;
        dots->step();
        // Standing still is a failure too, so at 0 the walk must go to 1 and at 10 back to 9.
        EXPECT_EQ(std::abs(dots->currentDots - before), 1);
        ASSERT_GE(dots->currentDots, 0);
        ASSERT_LE(dots->currentDots, 10);
        EXPECT_EQ(dots->dotsText->text(), std::string(static_cast<std::size_t>(dots->currentDots), '.'));
        counts.insert(dots->currentDots);
    }
    EXPECT_EQ(counts.size(), 11u) << "and reaches every length";
    frames(1);
    const int walked = dots->currentDots;
    // Just over one interval: a second step could bring the count back to where it was.
    seconds(0.41f);
    EXPECT_NE(dots->currentDots, walked) << "a step every 0.4 s";
}

} // namespace
