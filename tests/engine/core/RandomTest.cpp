/*
 * Checks the bounds of seeded random draws and that equal seeds give equal sequences.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>
#include <set>

using engine::Random;

TEST(RandomTest, IntegerRangesIncludeBothEndsAndNothingOutside) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    // The five values are -2 to 2; with 2000 draws, missing one by chance is practically
    // impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.range(3, 3), 3);
}

TEST(RandomTest, FloatsStayInTheirRangeAndTheSameSeedRepeats) {
    Random a(99), b(99);
    for (int i = 0; i < 1000; ++i) {
        float v = a.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_EQ(v, b.value());
        float r = a.range(2.0f, 4.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 4.0f);
        // Keeps b in step with a, which has just drawn too; otherwise the next value() comparison
        // would fail.
        b.range(2.0f, 4.0f);
    }
    EXPECT_NE(Random(1).range(0, 1000000), Random(2).range(0, 1000000));
}
