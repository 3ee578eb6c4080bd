/*
 * Drives the car by stick on a small road with a corner, a straight tile and two dead ends. A push
 * is kept in newDirection as a wish and outlives the release of the stick; the car acts on it when
 * it meets a tile where that way is open. Without a usable wish it drives on until the way ahead
 * is closed and stops there. Each turn made through a wish vibrates once for 50, so the vibration
 * list serves as a count of turns.
 */
#include "game/patrol/PlayerMovement.hpp"

#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GamepadAxis;
using engine::Vector3;

//   # # #      the car sets off upwards from the dead end at the bottom left, meets the corner
//   # . .      at the top left, then the straight tile and the dead end at the top right
//   # . .
class PlayerMovementTest : public patroltest::WorldFixture {
protected:
    void start(float speed = 4) {
        startWorld({"###", "#..", "#.."}, [&] {
            // The start tile lies at (0, 0), the corner at (0, 4) and the far dead end at (4, 4),
            // as tiles are 2 units apart.
            car->transform().setPosition(at(0, 2));
            car->addComponent<engine::Rigidbody2D>();
            auto& body = car->addComponent<engine::CircleCollider2D>();
            body.setIsTrigger(true);
            // The smaller the body, the nearer the tile's centre it first touches the trigger; the
            // position checks below allow 0.2 units.
            body.setRadius(0.05f);
            driver = &car->addComponent<game::PlayerMovement>();
            driver->speed = speed;
            driver->joystick = &engine.createObject("Joystick").addComponent<engine::FloatingJoystick>();
        });
    }

    void stick(float h, float v) {
        input().gamepadAxis(GamepadAxis::LeftX, h);
        input().gamepadAxis(GamepadAxis::LeftY, v);
    }
    // Pushes the stick for one frame and lets it go.
    void flick(float h, float v) {
        stick(h, v);
        frames(1);
        stick(0, 0);
    }
    bool stopped() const { return driver->stopMoving && driver->currentDirection == Vector3{}; }
    Vector3 carAt() const { return car->transform().position(); }
    float facing() const { return car->transform().eulerAngles().z; }

    game::PlayerMovement* driver = nullptr;
};

TEST_F(PlayerMovementTest, StickPastHalfwayIsAWishAndVerticalWins) {
    // At speed 0 the car never leaves its tile, so the wish can be watched without turns
    // interfering.
    start(0);
    struct Case {
        float h, v;
        Vector3 wish;
    };
    // The limit itself does not count: 0.5 gives no wish and 0.51 does. In the last case the
    // vertical push wins although 0.7 is the weaker of the two.
    const Case cases[] = {
        {0.5f, 0, {}},        {0.51f, 0, {1, 0}},   {-0.51f, 0, {-1, 0}},    {0, -0.5f, {}},
        {0, -0.51f, {0, -1}}, {0.6f, 0.6f, {0, 1}}, {-0.9f, -0.7f, {0, -1}},
    };
    for (const Case& c : cases) {
        // Cleared for each case because a wish outlives its push; a centred stick would otherwise
        // show the previous one.
        driver->newDirection = {};
        stick(c.h, c.v);
        frames(1);
        EXPECT_EQ(driver->newDirection, c.wish) << c.h << ", " << c.v;
    }
    stick(0, 0);
    frames(1);
    EXPECT_EQ(driver->newDirection, (Vector3{0, -1})) << "a released stick keeps the last wish";
}

TEST_F(PlayerMovementTest, CarWithoutAWishStopsWhereTheWayAheadIsClosed) {
    start();
    EXPECT_EQ(driver->currentDirection, (Vector3{0, 1})) << "sets off upwards";
    seconds(2);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(driver->_collision.get(), tileObject(0, 0).getComponent<engine::BoxCollider2D>());
    EXPECT_FLOAT_EQ(carAt().x, 0);
    EXPECT_NEAR(carAt().y, 4, 0.2f) << "on the corner tile";
    EXPECT_TRUE(vibrations().empty());
}

TEST_F(PlayerMovementTest, ReleasedWishTurnsTheCarAtTheNextOpenJunctionOnly) {
    start();
    flick(1, 0); // on the bottom dead end, the way right is closed: no turn there
    EXPECT_EQ(driver->currentDirection, (Vector3{0, 1}));
    // The route is 4 units up and 4 to the right, which takes about 2 s at speed 4.
    seconds(3);
    EXPECT_EQ(vibrations(), (std::vector<std::int64_t>{50})) << "one turn, at the corner";
    // Zero degrees faces up, so right is -90 and left is 90.
    EXPECT_FLOAT_EQ(facing(), -90);
    EXPECT_TRUE(stopped()) << "stopped on the dead end at the top right";
    EXPECT_NEAR(carAt().x, 4, 0.2f);
    EXPECT_NEAR(carAt().y, 4, 0.2f);

    stick(-1, 0);
    frames(1);
    EXPECT_TRUE(stopped()) << "the push is read after the stopped car looked again";
    // The stopped car looks at its wish before the stick is read, so the push of one frame moves
    // it in the next.
    frames(1);
    EXPECT_EQ(driver->currentDirection, (Vector3{-1, 0}));
    EXPECT_FLOAT_EQ(facing(), 90);
    EXPECT_EQ(vibrations(), (std::vector<std::int64_t>{50, 50}));
}

TEST_F(PlayerMovementTest, WishPointingBackTurnsTheCarAtADeadEndWithoutStopping) {
    start();
    flick(1, 0);
    // At speed 4 this covers 4.8 units: 4 up to the corner and 0.8 of the 2 units to the straight
    // tile.
    seconds(1.2f); // turned at the corner, driving right towards the straight tile
    ASSERT_EQ(driver->currentDirection, (Vector3{1, 0}));
    flick(-1, 0);
    bool everStopped = false;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        // Sampled on every frame, as a brief stop at the dead end would not show in the final
        // state.
        everStopped = everStopped || stopped();
    }
    EXPECT_FALSE(everStopped);
    EXPECT_EQ(driver->currentDirection, (Vector3{-1, 0}))
        << "the straight tile did not turn it, the dead end did";
    // One at the corner and one at the dead end.
    EXPECT_EQ(vibrations().size(), 2u);
}

} // namespace
