#pragma once

#include "engine/core/DateTime.hpp"

#include <string>

namespace game {

// One day's winner of the special event, as the event's remote data delivers it and the store keeps it
// (in a list under "ZIQ2020dayLeaderBoards"). The member names are also the JSON member names.
struct DayLeaderBoard {
    std::string _date; // the day as received
    engine::DateTime date;
    std::string WinnerGooglePlayName;
    std::string WinnerRealname;

    // Newest first: negative when this record's day is later than `other`'s, 0 for the same instant.
    int CompareTo(const DayLeaderBoard& other) const {
        if (date == other.date) {
            return 0;
        }
        return date > other.date ? -1 : 1;
    }

    friend bool operator==(const DayLeaderBoard&, const DayLeaderBoard&) = default;
};

} // namespace game
