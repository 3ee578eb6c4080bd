#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"

namespace engine {
class Text;
}

namespace game::TapTiles {

// The tap-tiles run's score and its ends. The first light tap offers the revive question; a
// right answer revives the run once, and the next light tap (or a wrong answer) is the final
// game over, which shows the final score and runs `OnGameOver`.
//
// (The patrol day's referee is game::GameManager; this one belongs to the arena alone.)
class GameManager : public engine::Script {
public:
    static engine::Handle<GameManager> instance;

    engine::Handle<engine::Text> scoreText;
    int score = 0;
    int scoreBeforeRevive = 0;
    engine::Handle<engine::GameObject> GameOverPanel;
    engine::Handle<engine::Text> FinalScoreText;
    engine::Handle<engine::GameObject> revivePanel;
    bool revived = false;       // the revive has been offered
    bool reviveSuccess = false; // the revive question was answered right
    engine::CallbackList<> OnGameOver;
    int ReviveQuestionNumber = 0; // set by the revive panel's loader
    // False when there is no revive question to ask: the first light tap then ends the run.
    bool reviveAvailable = true;

    void awake() override;
    void onDestroy() override;

    void UpdateUI();
    void GameOver();
    void Revive();
    void ReviveSuccessful();

    // The final game over has come.
    bool over() const { return over_; }

private:
    bool over_ = false;
};

} // namespace game::TapTiles
