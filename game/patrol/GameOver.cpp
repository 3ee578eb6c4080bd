/*
 * Shows the loss panel for one reason string, with a hint and sounds to match. Reasons are
 * recognised by comparing the whole text with the constants of NPCMovement and HealthBar, so
 * callers must pass those very strings. An escape also puts a marker on the town.
 */
#include "game/patrol/GameOver.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/NPCMovement.hpp"
#include "game/patrol/RoadSide.hpp"
#include "game/patrol/SoundManager.hpp"

namespace game {

void GameOver::gameOver(const std::string& reason) {
    gameObject().setActive(true);
    if (GameOverReason)
        GameOverReason->setText(reason);
    if (GameOverHint)
        GameOverHint->setText(hintFor(reason));
    // An escape plays its own cue and then the loss cue as well; other reasons play just the loss
    // cue.
    if (reason == NPCMovement::ranAwayReason) {
        SoundManager::play(SoundManager::Cue::Escape);
        markEscape();
    }
    SoundManager::play(SoundManager::Cue::Loss);
}

std::string GameOver::hintFor(const std::string& reason) {
    if (reason == NPCMovement::ranAwayReason)
        return "Close the dead ends with barriers before anyone reaches them.";
    if (reason == HealthBar::lostReason)
        return "Barriers catch without costing health.";
    return "A barrier ahead of a walker catches it while you drive to the next.";
}

// The walker with no way on is the one that got away: it stands on the dead end it used.
void GameOver::markEscape() {
    if (!escapeMarker)
        return;
    // Stops at the first running walker without a direction; the marker takes its x and y but
    // keeps its own z.
    for (const NPCMovement* walker : engine().findObjectsOfType<NPCMovement>())
        if (walker->running && walker->currentDirection == RoadSide::none) {
            const engine::Vector3 at = walker->transform().position();
            escapeMarker->transform().setPosition({at.x, at.y, escapeMarker->transform().position().z});
            escapeMarker->setActive(true);
            return;
        }
}

} // namespace game
