#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <optional>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

// Adds an arena score to the special event's score: five points for each point of the run, for
// an enrolled player only, announced by the text notifier ("ZIQ Leaderboard +70"). The score is
// read from the text that shows it; a text that is not a whole decimal number (or one so large
// that the event score would overflow) adds nothing and logs "Submission to leaderboards failed".
class TapTilesSubmitLeaderboards : public engine::Script {
public:
    static constexpr int pointsPerTile = 5;

    engine::Handle<engine::Text> scoreText;

    void submitScore();

    // The text as a decimal integer: optional sign, digits, nothing else.
    static std::optional<int> parseScore(std::string_view text);
};

} // namespace game
