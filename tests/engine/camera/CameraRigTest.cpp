/*
 * Checks how a CameraRig drives a camera: where it places it, how it eases after a moving target,
 * and which lens and rotation values it hands on. The fixture builds a tagged main camera, a
 * target that a script can move, and a rig that follows the target. Tests set fields on the rig,
 * step frames and read the result from the camera. Damped cases run one frame before the target
 * jumps, so that the initial snap is already over.
 */
#include "engine/camera/CameraRig.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/EngineFixture.hpp"

#include <cmath>

using namespace engine;
using namespace enginetest;

namespace {

// Moves its object by a fixed step every update, like a scrolling or driving target.
class Mover : public Script {
public:
    // Tests that leave this unset count on a target that stands still.
    Vector3 step;
    void update() override { transform().translate(step); }
};

class CameraRigTest : public EngineFixture {
protected:
    CameraRigTest() {
        Engine::CreationBatch batch(engine);
        GameObject& camObject = engine.createObject("camera");
        camObject.setTag(Camera::mainCameraTag);
        cam = &camObject.addComponent<Camera>();
        GameObject& targetObject = engine.createObject("target");
        target = &targetObject.addComponent<Mover>();
        targetObject.transform().setPosition({5, 5, 0});
        GameObject& rigObject = engine.createObject("rig");
        rigObject.transform().setPosition({-50, -50, -50}); // far from the target: the first frame must snap
        rig = &rigObject.addComponent<CameraRig>();
        rig->follow = Handle<GameObject>(targetObject);
    }

    Vector3 camPosition() const { return cam->transform().position(); }

    Camera* cam = nullptr;
    Mover* target = nullptr;
    CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, WithoutDampingTheCameraSitsOnTheTargetPlusOffsetEveryFrame) {
    rig->followOffset = {0, -1, -10};
    target->step = {0, 0.5f, 0};
    // The target starts at y 5, so with a step of 0.5 and an offset of -1 the camera must reach y
    // 4.5, 5 and 5.5. The expected value is read after the frame, so a rig that ran before the
    // target's update would lag by one step and fail.
    for (int i = 0; i < 3; ++i) {
        frames(1);
        const Vector3 expected = target->transform().position() + rig->followOffset;
        EXPECT_NEAR(camPosition().x, expected.x, 1e-5f);
        EXPECT_NEAR(camPosition().y, expected.y, 1e-5f);
        EXPECT_NEAR(camPosition().z, expected.z, 1e-5f);
    }
}

TEST_F(CameraRigTest, WithDampingTheCameraEasesTowardsTheTargetAtAnyFrameRate) {
    rig->damping = 0.25f;
    frames(1);
    EXPECT_NEAR(camPosition().y, 5, 1e-5f) << "the first frame snaps onto the target";

    target->transform().setPosition({5, 15, 0}); // a jump of 10 units
    frames(1);
    const float afterOne = camPosition().y;
    EXPECT_GT(afterOne, 5);
    EXPECT_LT(afterOne, 10) << "one frame closes only part of the gap";

    float previous = afterOne;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_GT(camPosition().y, previous);
        previous = camPosition().y;
    }
    // These 240 frames last 4 s, 16 times the damping, so the remaining gap shrinks by exp(-16),
    // far below the tolerance.
    frames(240);
    EXPECT_NEAR(camPosition().y, 15, 1e-3f);

    // The same jump stepped at 30 frames a second lands in the same place after the same time.
    auto eased = [](float delta, int count) {
        Engine other{EngineSettings{{}, 1, nullptr, nullptr, {}}};
        GameObject* followed = nullptr;
        {
            Engine::CreationBatch batch(other);
            other.createObject("camera").addComponent<Camera>();
            followed = &other.createObject("target");
            auto& r = other.createObject("rig").addComponent<CameraRig>();
            r.follow = Handle<GameObject>(followed);
            r.damping = 0.25f;
        }
        // Uses up the snap at y 0. Without this frame the camera would snap straight to y 10 and
        // no easing would be measured.
        other.runFrames(1, delta);
        followed->transform().setPosition({0, 10, 0});
        other.runFrames(count, delta);
        // The camera has no main tag here, so it is found as the first active one.
        return Camera::main(other)->transform().position().y;
    };
    // Both runs last 0.2 s. Easing closes 1 - exp(-time / damping) of the gap, here 1 - exp(-0.8),
    // or about 0.55, so both end near y 5.51.
    const float at60 = eased(1.0f / 60, 12), at30 = eased(1.0f / 30, 6);
    EXPECT_NEAR(at60, at30, 1e-3f);
    EXPECT_NEAR(at60, 10 * (1 - std::exp(-0.2f / 0.25f)), 1e-3f);
}

TEST_F(CameraRigTest, FrozenGameTimeHoldsADampedViewButLensAndRotationStillApply) {
    rig->damping = 0.5f;
    cam->setOrthographic(false);
    frames(1);
    // At scale 0 no game time passes, so the jump to y 25 below closes none of the gap.
    engine.setTimeScale(0);
    target->transform().setPosition({5, 25, 0});
    rig->fieldOfView = 35;
    rig->orthographicSize = 7.5f;
    rig->setRotation({-30, 0, 0});
    frames(3);

    EXPECT_NEAR(camPosition().y, 5, 1e-5f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7.5f);
    EXPECT_NEAR(cam->transform().eulerAngles().x, -30, 1e-5f);
    EXPECT_FALSE(cam->orthographic()) << "the projection stays the camera's own";

    // Back to the top-down rotation: the camera looks straight down again.
    rig->setRotation({0, 0, 0});
    frames(1);
    const Vector3 forward = cam->view().forward();
    EXPECT_NEAR(forward.z, 1, 1e-6f);
}

TEST_F(CameraRigTest, DrivesAnExplicitCameraAndStaysPutWithoutATarget) {
    Camera* other = nullptr;
    {
        Engine::CreationBatch batch(engine);
        other = &engine.createObject("second camera").addComponent<Camera>();
    }
    rig->camera = Handle<Camera>(other);
    // With nothing to follow, the camera takes the rig's own position, which is where the expected
    // -50 comes from.
    rig->follow = nullptr;
    rig->fieldOfView = 42;
    frames(2);
    EXPECT_FLOAT_EQ(other->fieldOfView, 42);
    EXPECT_NEAR(other->transform().position().x, -50, 1e-5f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60) << "the main camera is left alone";
}

} // namespace
