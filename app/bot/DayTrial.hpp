#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// One shipped patrol day played headless from its first frame to its outcome, under one seed, by
// one of the two players that bound the difficulty curve: the idle player, who presses Start and
// then nothing else, and the autopilot. The tests hold the curve's two ends with it and the
// benchmarks measure how much of the countdown the autopilot needs.
struct DayTrial {
    enum class Player { idle, autopilot };

    struct Outcome {
        bool decided = false; // a win or a loss came before the trial's time ran out
        bool won = false;
        float countdownSeconds = 0;
        float secondsUsed = 0; // of the countdown, when the day was decided
        std::string lossReason;
        // Share of the countdown used, 0 to 1.
        float share() const { return countdownSeconds > 0 ? secondsUsed / countdownSeconds : 0; }
    };

    int day = 1;
    std::uint64_t seed = 1;
    Player player = Player::autopilot;
    std::filesystem::path assets;  // the content folder
    std::filesystem::path dataDir; // a fresh folder for the save; the caller removes it

    Outcome run() const;
};

} // namespace app
