#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace game {

// The leaderboard service: created once, it lives for the rest of the run. There is no online
// service behind it yet, so each submission is logged and kept in `submissions`, in call order.
class LeaderboardsManager : public engine::Script {
public:
    struct Submission {
        std::string board;
        int score = 0;
        bool operator==(const Submission&) const = default;
    };

    static engine::Handle<LeaderboardsManager> instance;

    bool initLeaderBoardsValueUpdated = false;
    int levelReached = 0; // the saved experience level, read once the service runs
    std::vector<Submission> submissions;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void SubmitScoreToLeaderBoard_PlayerXP(int xp);
    void SubmitScoreToLeaderBoard_LevelReached(int highestLevel);
    void SubmitScoreToLeaderBoard_ZIQCompete2020();
    void ShowLeaderBoardUI();

private:
    void submit(const std::string& board, int score);
};

} // namespace game
