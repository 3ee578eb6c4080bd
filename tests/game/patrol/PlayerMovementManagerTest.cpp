/*
 * Checks how stick and pointer input move the target that the car drives towards. Start places the
 * target on the car; after that the stick sets it to a small offset from the car, while a finger
 * held on a road sets it to that tile and asks the seeker for a path. Taps on a screen control, or
 * while the object in tapsTakenBy is active, must leave the target where it is. The offset
 * arithmetic is tested apart, without a world.
 */
#include "game/patrol/PlayerMovementManager.hpp"

#include "engine/pathfinding/Seeker.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(PlayerMovementManagerOffset, JoystickIsQuantisedToFifthsThenScaled) {
    struct Case {
        float h, v, sensitivity;
        Vector3 offset;
    };
    // Each axis is multiplied by 5, rounded, divided by 5 and then scaled. Halves go to the even
    // number: 0.3 gives 1.5, then 2, then 0.4, while 0.5 gives 2.5, then 2, and so 0.4 as well.
    // With sensitivity 2, -0.19 becomes -0.2 and then -0.4.
    const Case cases[] = {
        {1, 0, 1, {1, 0}},
        {0.3f, 0, 1, {0.4f, 0}},
        {0.1f, 0, 1, {0, 0}},
        {0.5f, 0, 1, {0.4f, 0}},
        {0.7f, -0.3f, 1, {0.8f, -0.4f}},
        {1, -1, 0.45f, {0.45f, -0.45f}},
        {-0.19f, 0.11f, 2, {-0.4f, 0.4f}},
    };
    for (const Case& c : cases) {
        const Vector3 offset = game::PlayerMovementManager::joystickOffset(c.h, c.v, c.sensitivity);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-6f) << c.h;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-6f) << c.v;
        EXPECT_EQ(offset.z, 0);
    }
}

class PlayerMovementManagerTest : public patroltest::WorldFixture {
protected:
    void start(bool withJoystick) {
        startWorld({"###", "#.."}, [&] {
            cameraOver({2, 2, 0});
            car->transform().setPosition(at(0, 0));
            seeker = &car->addComponent<engine::Seeker>();
            auto& marker = engine.createObject("CarTarget");
            // Far from the car, so finding the target on the car later proves that the manager
            // moved it there at start.
            marker.transform().setPosition({9, 9, 0});
            manager =
                &engine.createObject("PlayerMovementManager").addComponent<game::PlayerMovementManager>();
            manager->target = &marker;
            manager->player = car;
            manager->seeker = seeker;
            if (withJoystick)
                manager->joystick = &engine.createObject("Joystick").addComponent<engine::FloatingJoystick>();
        });
    }
    Vector3 target() const { return manager->target->transform().position(); }

    game::PlayerMovementManager* manager = nullptr;
    engine::Seeker* seeker = nullptr;
};

TEST_F(PlayerMovementManagerTest, JoystickPutsTheTargetJustAheadOfTheCar) {
    start(true);
    EXPECT_EQ(manager->cam.get(), camera);
    input().gamepadAxis(engine::GamepadAxis::LeftX, 1);
    frames(1);
    EXPECT_EQ(target(), (at(0, 0) + Vector3{1, 0}));
    // A seeker that is done has no path pending, so stick steering made no path request.
    EXPECT_TRUE(seeker->isDone()) << "the mover follows the target by itself";

    manager->joystickSensitivity = 0.45f;
    // The scale applies after rounding: 0.3 becomes 0.4, and 0.4 times 0.45 is 0.18.
    input().gamepadAxis(engine::GamepadAxis::LeftX, 0.3f);
    input().gamepadAxis(engine::GamepadAxis::LeftY, -1);
    frames(1);
    EXPECT_NEAR(target().x - at(0, 0).x, 0.18f, 1e-5f);
    EXPECT_NEAR(target().y - at(0, 0).y, -0.45f, 1e-5f);
}

TEST_F(PlayerMovementManagerTest, DisabledMovementLeavesTheTargetAlone) {
    start(true);
    manager->moveEnabled = false;
    input().gamepadAxis(engine::GamepadAxis::LeftX, 1);
    frames(1);
    EXPECT_EQ(target(), at(0, 0)) << "only the start put it on the car";
}

TEST_F(PlayerMovementManagerTest, HeldFingerOnARoadSendsTheCarToThatTile) {
    start(false);
    EXPECT_EQ(target(), at(0, 0));
    // The finger is off the tile's centre by (0.5, 0.3), yet the target must land exactly on the
    // centre.
    input().pointerDown(engine::mousePointerId, screenPointOf(at(2, 0) + Vector3{0.5f, 0.3f}));
    frames(1);
    EXPECT_EQ(target(), at(2, 0));
    EXPECT_FALSE(seeker->isDone()) << "a path was asked for";
}

TEST_F(PlayerMovementManagerTest, NothingHappensWithTheFingerLiftedOrOffTheRoads) {
    start(false);
    input().pointerMove(engine::mousePointerId, screenPointOf(at(2, 0)));
    frames(2);
    EXPECT_EQ(target(), at(0, 0)) << "hovering is not holding";
    // The cell is empty; the nearest road tile lies 2 units above it.
    input().pointerDown(engine::mousePointerId, screenPointOf(at(2, 1)));
    frames(1);
    EXPECT_EQ(target(), at(0, 0)) << "no road within reach of the finger";
    EXPECT_TRUE(seeker->isDone());
}

// A finger on a control of the screen, or while the checkpoint placer takes the taps, never sends
// the car anywhere, even with a road under it.
TEST_F(PlayerMovementManagerTest, TapsOnTheScreensControlsOrWhilePlacingBarriersStayOffTheRoads) {
    start(false);
    engine::GameObject* button = nullptr;
    engine::GameObject* placer = nullptr;
    scene([&] {
        auto& canvas = engine.createObject("Hud");
        canvas.addComponent<engine::Canvas>();
        button = &engine.createObject("PauseButton", &canvas.transform());
        // Stretching the anchors from corner to corner puts the button over any point of the
        // canvas, including the road tapped below.
        engine::RectTransform::of(*button).setAnchors({0, 0}, {1, 1}); // over the whole town
        button->addComponent<engine::Button>();
        placer = &engine.createObject("CheckpointPlacer");
        placer->setActive(false);
        // The manager looks at whether this object is active, so switching it on and off is enough
        // to claim or release the taps.
        manager->tapsTakenBy = placer;
    });
    const engine::Vector2 road = screenPointOf(at(2, 0));
    input().pointerDown(engine::mousePointerId, road);
    frames(1);
    EXPECT_EQ(target(), at(0, 0)) << "the button took the tap";
    // Ending the press here makes the next phase start with a fresh one, so that only the placer
    // can be what holds it back.
    input().pointerUp(engine::mousePointerId, road);
    frames(1);

    button->setActive(false);
    placer->setActive(true);
    input().pointerDown(engine::mousePointerId, road);
    frames(1);
    EXPECT_EQ(target(), at(0, 0)) << "the tap was for a barrier";
    input().pointerUp(engine::mousePointerId, road);
    frames(1);

    placer->setActive(false);
    // The same tap at the same point now works, which shows that the two refusals came from the
    // button and the placer and not from the position.
    input().pointerDown(engine::mousePointerId, road);
    frames(1);
    EXPECT_EQ(target(), at(2, 0));
}

} // namespace
