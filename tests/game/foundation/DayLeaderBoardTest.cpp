/*
 * Sorts three winners, given as days 3, 1 and 2 of one month, by the sign of CompareTo and expects
 * 3, 2, 1; an entry compared with itself gives 0.
 */
#include "game/foundation/DayLeaderBoard.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using game::DayLeaderBoard;

TEST(DayLeaderBoard, SortsNewestFirst) {
    std::vector<DayLeaderBoard> days;
    for (int day : {3, 1, 2}) {
        days.push_back({std::to_string(day), DateTime::fromParts(2020, 3, day), "nick", "name"});
    }
    std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(days[0]._date + days[1]._date + days[2]._date, "321");
    EXPECT_EQ(days[0].CompareTo(days[0]), 0);
}

} // namespace
