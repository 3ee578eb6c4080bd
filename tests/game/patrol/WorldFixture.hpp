#pragma once

// The world of a patrol day on top of its rules: road tiles laid out from a small picture, the
// car with its contact check, violators, and a camera for taps. Tiles, car and violators are
// built as the day's builder builds them.

#include "engine/camera/Camera.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/patrol/ConfigureRoadDirections.hpp"
#include "game/patrol/DamageToGive.hpp"
#include "game/patrol/NPCMovement.hpp"
#include "game/patrol/PlayerCollide.hpp"
#include "game/patrol/Road.hpp"
#include "game/patrol/RulesFixture.hpp"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace patroltest {

class WorldFixture : public RulesFixture {
protected:
    static constexpr float tileTrigger = 0.2f;

    // Builds the day's rules with no stand-in violators, then, in the same creation batch, the
    // roads of `map` and whatever `more` adds; works out every tile's sides as the builder does;
    // then lets the day start and time run.
    void startWorld(const std::vector<std::string>& map, const std::function<void()>& more = {}) {
        buildWorld(map, more);
        frames(2);
        referee->NormalTime();
    }

    void buildWorld(const std::vector<std::string>& map, const std::function<void()>& more = {}) {
        Day day;
        day.violators = 0;
        scene([&] {
            buildDay(day);
            buildRoads(map);
            if (more)
                more();
        });
        for (auto& [cell, road] : tiles)
            road->gameObject().getComponent<game::ConfigureRoadDirections>()->Calculate();
    }

    // '#' is a road tile, anything else an empty cell. Column c of row r (top row first) stands
    // at (2c, 2(rows - 1 - r)).
    void buildRoads(const std::vector<std::string>& map) {
        rows = static_cast<int>(map.size());
        roadsParent = &engine.createObject("Roads");
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < static_cast<int>(map[static_cast<std::size_t>(r)].size()); ++c)
                if (map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
                    tiles[{c, r}] = &makeTile(at(c, r));
    }

    engine::Vector3 at(int c, int r) const {
        return {2.0f * static_cast<float>(c), 2.0f * static_cast<float>(rows - 1 - r), 0};
    }

    game::Road& makeTile(engine::Vector3 position, engine::Transform* parent = nullptr) {
        auto& tile = engine.createObject("Road", parent ? parent : &roadsParent->transform());
        tile.setTag("Road");
        tile.transform().setPosition(position);
        auto& trigger = tile.addComponent<engine::BoxCollider2D>();
        trigger.setIsTrigger(true);
        trigger.setSize({tileTrigger, tileTrigger});
        auto& road = tile.addComponent<game::Road>();
        tile.addComponent<game::ConfigureRoadDirections>();

        auto& barrier = engine.createObject("Barrier", &tile.transform());
        barrier.setTag("Checkpoint");
        barrier.addComponent<game::PlayerCollide>();
        barrier.setActive(false);
        road.barrier = &barrier;
        auto& horizontal = engine.createObject("ConstructingH", &tile.transform());
        horizontal.setActive(false);
        road.ConstructingBarrierHorizontal = &horizontal;
        auto& vertical = engine.createObject("ConstructingV", &tile.transform());
        vertical.setActive(false);
        road.ConstructingBarrierVertical = &vertical;
        return road;
    }

    game::Road& road(int c, int r) { return *tiles.at({c, r}); }
    engine::GameObject& tileObject(int c, int r) { return road(c, r).gameObject(); }

    // The rules' car, made a real one: a moving body, a small trigger and the contact check.
    game::PlayerCollide& carAt(engine::Vector3 position) {
        car->transform().setPosition(position);
        car->addComponent<engine::Rigidbody2D>();
        auto& body = car->addComponent<engine::CircleCollider2D>();
        body.setIsTrigger(true);
        body.setRadius(0.4f);
        carCheck = &car->addComponent<game::PlayerCollide>();
        return *carCheck;
    }

    // A violator as the builder makes one: the root tagged "ToCatch" walks, its child tagged
    // "Enemy" is what contact checks meet.
    game::NPCMovement& violatorAt(int c, int r, bool running = true) {
        auto& root = engine.createObject("Violator");
        root.setTag("ToCatch");
        root.transform().setPosition(at(c, r));
        root.addComponent<engine::Rigidbody2D>();
        auto& walker = root.addComponent<game::NPCMovement>();
        walker.running = running;
        walker.currentRoad = &tileObject(c, r);
        addEnemyChild(root);
        return walker;
    }

    engine::GameObject& addEnemyChild(engine::GameObject& root, engine::Vector3 offset = {}) {
        auto& enemy = engine.createObject("Enemy", &root.transform());
        enemy.setTag("Enemy");
        enemy.transform().setLocalPosition(offset);
        auto& body = enemy.addComponent<engine::CircleCollider2D>();
        body.setIsTrigger(true);
        body.setRadius(0.3f);
        enemy.addComponent<game::DamageToGive>();
        return enemy;
    }

    // An orthographic camera looking straight down at `centre`.
    engine::Camera& cameraOver(engine::Vector3 centre) {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        auto& object = engine.createObject("MainCamera");
        object.setTag(engine::Camera::mainCameraTag);
        object.transform().setPosition({centre.x, centre.y, -10});
        camera = &object.addComponent<engine::Camera>();
        camera->orthographicSize = 10;
        return *camera;
    }
    engine::Vector2 screenPointOf(engine::Vector3 world) const {
        return camera->worldToScreenPoint(world).xy();
    }

    engine::InputQueue& input() { return engine::Input::of(engine).queue(); }
    void tapWorld(engine::Vector3 world) {
        input().tap(engine::mousePointerId, screenPointOf(world));
        frames(1);
    }

    int violatorsLeft() const { return static_cast<int>(engine.findGameObjectsWithTag("ToCatch").size()); }

    int rows = 0;
    engine::GameObject* roadsParent = nullptr;
    std::map<std::pair<int, int>, game::Road*> tiles;
    game::PlayerCollide* carCheck = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace patroltest
