/*
 * Carries a run from its first loss to its final one. GameOver() serves both: the first call opens
 * the revive panel and returns, while a later call, or the first when no revive is available, goes
 * on to the ending, which `over_` lets happen once. Revive() sits between them and clears the
 * progression's own GameOver flag so that the scroll can go on.
 */
#include "game/arena/GameManager.hpp"

#include "engine/ui/Text.hpp"
#include "game/arena/LevelProgression.hpp"
#include "game/arena/TileInfo.hpp"
#include "game/patrol/SoundManager.hpp"

#include <string>

namespace game::TapTiles {

engine::Handle<GameManager> GameManager::instance;

void GameManager::awake() {
    instance = this;
    score = 0;
}

void GameManager::onDestroy() {
    // An older instance destroyed after a newer one woke must leave the newer one registered.
    if (instance.get() == this)
        instance.reset();
}

void GameManager::UpdateUI() {
    if (scoreText)
        scoreText->setText(std::to_string(score));
}

void GameManager::GameOver() {
    if (over_)
        return; // the final score is shown and submitted once
    if (!revived && reviveAvailable) {
        revived = true;
        scoreBeforeRevive = score;
        if (revivePanel)
            revivePanel->setActive(true);
        return;
    }
    revived = true;
    over_ = true;
    if (LevelProgression* progression = LevelProgression::instance.get())
        progression->GameOver = true; // a wrong revive answer ends the run without a tap
    if (revivePanel)
        revivePanel->setActive(false);
    if (GameOverPanel)
        GameOverPanel->setActive(true);
    if (FinalScoreText)
        FinalScoreText->setText(std::to_string(score));
    SoundManager::play(SoundManager::Cue::Loss);
    OnGameOver.invoke();
}

void GameManager::Revive() {
    if (LevelProgression* progression = LevelProgression::instance.get()) {
        progression->GameOver = false;
        // The scroll stays off until the next press on a tile enables it in InputManager.
        progression->setEnabled(false);
        // The whole group of the tile that ended the run is repainted, not just that tile.
        if (progression->latestTap)
            if (auto* missed = progression->latestTap->getComponent<TileInfo>();
                missed && missed->tileGroup.tiles)
                for (const auto& tile : *missed->tileGroup.tiles)
                    if (tile)
                        tile->paint(TileInfo::revivedColor);
    }
    if (revivePanel)
        revivePanel->setActive(false);
}

void GameManager::ReviveSuccessful() {
    reviveSuccess = true;
}

} // namespace game::TapTiles
