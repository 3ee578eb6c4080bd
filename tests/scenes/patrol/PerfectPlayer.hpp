#pragma once

// A scripted player who knows the whole map and plays a patrol day as well as a person could with
// the day's own controls: it presses Start, closes every dead end with a barrier (opening the
// placer with its button and tapping the tile on the town's view), then drives the car's target
// onto the nearest violator, uses a bottle of sanitizer before a catch that would cost the last
// of the officer's health, and drives out of a virus bomb's reach while its fuse burns.

#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/patrol/CheckpointGenerator.hpp"
#include "game/patrol/CoronaBomb.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/PlayerCollide.hpp"
#include "game/patrol/PlayerMovementManager.hpp"
#include "game/patrol/Road.hpp"
#include "scenes/level/LevelFile.hpp"
#include "game/patrol/CheckpointPlacerToggle.hpp"
#include "scenes/patrol/PatrolDay.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace patrolscene {

class PerfectPlayer {
public:
    static constexpr float bombFuse = 2.0f;
    static constexpr float carReach = 0.5f;   // the car's own collider
    static constexpr float bombMargin = 1.5f; // how far outside a blast the car keeps
    static constexpr float closingIn = 5.0f;  // a violator this near is about to be caught
    static constexpr int lowHealth = 40;      // sanitizer heals 35
    static constexpr float screenMargin = 40; // pixels kept from the screen's edge when tapping

    PerfectPlayer(engine::Engine& engine, scenes::LevelFile level, const scenes::PatrolDay& day)
        : engine_(engine), level_(std::move(level)), day_(day) {
        for (auto deadEnd : level_.deadEnds())
            for (auto way : level_.roadNeighbours(deadEnd))
                if (level_.isStraightRoad(way))
                    barriers_.push_back(way);
    }

    int roadTaps() const { return taps_; }

    // One frame's decisions; call it before each frame.
    void play() {
        if (!day_.referee || day_.referee->decided())
            return;
        if (day_.startPanel && day_.startPanel->activeSelf()) {
            day_.startButton->click();
            day_.driver->moveEnabled = false; // the target is ours to move from now on
            return;
        }
        trackBombs();
        if (auto cell = barrierStillToPlace()) {
            barricade(*cell);
            return;
        }
        if (day_.placerToggle->isOpen())
            day_.checkpointButton->click();

        engine::Vector3 goal = chase();
        if (auto refuge = refugeFromBombs())
            goal = *refuge;
        else
            sanitizeIfNeeded();
        day_.carTarget->transform().setPosition(goal);
    }

private:
    using Cell = scenes::LevelFile::Cell;

    engine::Vector3 carPosition() const { return day_.car->transform().position(); }

    game::Road* tile(Cell cell) const { return day_.tiles[level_.index(cell)].get(); }

    std::optional<Cell> barrierStillToPlace() const {
        if (game::CheckpointGenerator::remainingCheckpointCount <= 0)
            return std::nullopt;
        for (Cell cell : barriers_)
            if (!tile(cell)->isLocking)
                return cell;
        return std::nullopt;
    }

    // Opens the placer, whose view shows the whole town, and taps the tile once it is clear of the
    // screen's controls; the car heads for the tile meanwhile, in case it never is.
    void barricade(Cell cell) {
        const engine::Vector3 at = level_.worldPosition(cell);
        day_.carTarget->transform().setPosition(at);
        if (!day_.placerToggle->isOpen()) {
            day_.checkpointButton->click();
            return;
        }
        const engine::Vector2 screen = day_.camera->worldToScreenPoint(at).xy();
        if (!tappable(screen))
            return;
        engine::Input::of(engine_).queue().tap(engine::mousePointerId, screen);
        ++taps_;
    }

    bool tappable(engine::Vector2 screen) const {
        const auto& s = engine_.screen();
        if (screen.x < screenMargin || screen.y < screenMargin ||
            screen.x > static_cast<float>(s.width) - screenMargin ||
            screen.y > static_cast<float>(s.height) - screenMargin)
            return false;
        return engine::UiSystem::of(engine_).raycast(screen) == nullptr;
    }

    const engine::GameObject* nearestViolator() const {
        const engine::GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& violator : day_.violators) {
            if (!violator)
                continue;
            const float d = engine::Vector3::distance(violator->transform().position(), carPosition());
            if (d < best) {
                best = d;
                nearest = violator.get();
            }
        }
        return nearest;
    }

    engine::Vector3 chase() const {
        const engine::GameObject* violator = nearestViolator();
        return violator ? violator->transform().position() : carPosition();
    }

    void sanitizeIfNeeded() {
        if (!day_.sanitizerButton->isInteractable() || !day_.carContact->vulnerable)
            return;
        const int health = day_.health->currentHealth();
        const engine::GameObject* violator = nearestViolator();
        const bool catchAhead = violator && engine::Vector3::distance(violator->transform().position(),
                                                                      carPosition()) < closingIn;
        if (health <= lowHealth || (catchAhead && health - level_.violatorDamage <= 0))
            day_.sanitizerButton->click();
    }

    void trackBombs() {
        for (game::CoronaBomb* bomb : engine_.findObjectsOfType<game::CoronaBomb>()) {
            const bool known = std::any_of(bombs_.begin(), bombs_.end(),
                                           [bomb](const auto& seen) { return seen.first.get() == bomb; });
            if (!known)
                bombs_.emplace_back(engine::Handle<game::CoronaBomb>(bomb), engine_.time().time);
        }
        std::erase_if(bombs_, [](const auto& seen) { return !seen.first; });
    }

    // The road within a few steps farthest from every bomb about to go off near the car.
    std::optional<engine::Vector3> refugeFromBombs() const {
        std::vector<engine::Vector3> danger;
        for (const auto& [bomb, seenAt] : bombs_) {
            const engine::Vector3 at = bomb->transform().position();
            const bool burning = engine_.time().time - seenAt < bombFuse + 0.1;
            if (burning &&
                engine::Vector3::distance(at, carPosition()) < bomb->BlastRadius + carReach + bombMargin)
                danger.push_back(at);
        }
        const auto here = level_.cellAt(carPosition());
        if (danger.empty() || !here)
            return std::nullopt;
        const std::vector<int> steps = level_.stepsFrom(*here);
        std::optional<engine::Vector3> refuge;
        float best = -1;
        for (Cell cell : level_.roadCells()) {
            const int s = steps[level_.index(cell)];
            if (s < 1 || s > 4)
                continue;
            const engine::Vector3 at = level_.worldPosition(cell);
            float nearestBomb = std::numeric_limits<float>::max();
            for (const engine::Vector3& bomb : danger)
                nearestBomb = std::min(nearestBomb, engine::Vector3::distance(at, bomb));
            if (nearestBomb > best) {
                best = nearestBomb;
                refuge = at;
            }
        }
        return refuge;
    }

    engine::Engine& engine_;
    scenes::LevelFile level_;
    const scenes::PatrolDay& day_;
    std::vector<Cell> barriers_;
    std::vector<std::pair<engine::Handle<game::CoronaBomb>, double>> bombs_;
    int taps_ = 0;
};

} // namespace patrolscene
