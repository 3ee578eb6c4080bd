/*
 * Reads the score back from its label, turns it into event points and adds them to the saved
 * total. Enrolment is checked first, so a player who is not enrolled leaves without a log line.
 * Parsing and both range checks come before the save, so a rejected score leaves the stored total
 * as it was.
 */
#include "game/arena/TapTilesSubmitLeaderboards.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/TextNotifier.hpp"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

namespace game {

namespace {

constexpr const char* failed = "Submission to leaderboards failed";

bool fitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

std::optional<int> TapTilesSubmitLeaderboards::parseScore(std::string_view text) {
    // from_chars accepts a minus but no plus, so one leading plus is dropped here. In "+-5" the
    // plus is kept, which makes the parse fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" yields 12 but stops at the a.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void TapTilesSubmitLeaderboards::submitScore() {
    SaveGame save(engine().persistentDataPath(), engine().log());
    if (!save.load(keys::ziq2020Enrolled))
        return;
    const std::optional<int> score = scoreText ? parseScore(scoreText->text()) : std::nullopt;
    if (!score) {
        log().info(failed);
        return;
    }
    // Worked out in 64 bits so that an overflow can be seen: a score of 500,000,000 gives
    // 2,500,000,000 points, more than an int holds, and is refused instead of wrapping.
    const std::int64_t points = static_cast<std::int64_t>(*score) * pointsPerTile;
    const std::int64_t total = static_cast<std::int64_t>(save.load(keys::ziq2020Score)) + points;
    if (!fitsInt(points) || !fitsInt(total)) {
        log().info(failed);
        return;
    }
    save.save(keys::ziq2020Score, static_cast<int>(total));
    if (TextNotifier::instance)
        TextNotifier::instance->Notify(fmt::format("ZIQ Leaderboard +{}", points));
    else
        log().info(failed);
}

} // namespace game
