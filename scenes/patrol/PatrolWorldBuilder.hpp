#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Prefab.hpp"
#include "scenes/level/LevelFile.hpp"
#include "scenes/patrol/PatrolDay.hpp"

namespace game {
class Road;
}

namespace scenes {

// The town of a patrol day, from its level file: the road tiles with their barriers, the walls,
// roofs and tip blocks, the police car, the violators, the wanderer and the camera that follows
// the car. The parts are built in the order the day needs them: each step fills in `day` for the
// steps after it.
class PatrolWorldBuilder {
public:
    // Degrees per second the car turns by: quick enough to face a corner before it drives round it.
    static constexpr float carTurnSpeed = 540;
    // Joystick target offset per unit of deflection. Tiles are 2 units apart, so a firm push puts
    // the target on the next tile and the car sets off; the garage may change it per car.
    static constexpr float joystickSensitivity = 2;
    // The car's view: as many tiles across as the town has (plus a border), but never fewer than
    // minTilesAcross nor more than maxTilesAcross, so a phone shows people big enough to see.
    static constexpr float minTilesAcross = 7;
    static constexpr float maxTilesAcross = 11;

    PatrolWorldBuilder(engine::Engine& engine, const LevelFile& level, PatrolDay& day);

    void buildRoads();
    void buildCar();
    void buildViolators();
    void buildWanderer(); // does nothing on a day without a route
    void buildCamera();   // after the car, which it follows
    // Wall boxes, roofs and tip blocks, with the tips' labels on a canvas of their own.
    void buildWalls();
    // A sign on every dead end, where violators get away, and the mark a loss puts on the one used.
    void buildExitSigns();

    // The authoring step "Calculate Directions" on every tile; run it once the creation calls
    // have run, since the tiles' colliders only count from then.
    void workOutRoadSides();

    // Half the view's height the tip labels are drawn for, on a screen of this width / height.
    static float carViewSize(const LevelFile& level, float aspect);

private:
    engine::GameObject& makeTile(LevelFile::Cell cell, engine::Transform& parent);
    void addBarriers(engine::GameObject& tile, game::Road& road);
    engine::GameObject& tileObject(LevelFile::Cell cell) const;

    engine::Prefab virusContact() const;
    engine::Prefab virusBomb() const;
    engine::Prefab tipBlock(engine::Transform& labels) const;

    engine::Engine& engine_;
    const LevelFile& level_;
    PatrolDay& day_;
};

} // namespace scenes
