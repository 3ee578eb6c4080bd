/*
 * Checks which camera counts as the main one and how a camera component converts between pixels
 * and world points. The conversions run without stepping a frame, so the camera must use the
 * current transform, lens and screen size at each call.
 */
#include "engine/camera/Camera.hpp"

#include "engine/core/EngineFixture.hpp"

using namespace engine;
using namespace enginetest;

namespace {

class CameraTest : public EngineFixture {
protected:
    // The batch closes on return, so the caller gets a camera that lookups can already find.
    Camera& camera(const std::string& name, const std::string& tag = "Untagged") {
        Engine::CreationBatch batch(engine);
        GameObject& object = engine.createObject(name);
        object.setTag(tag);
        return object.addComponent<Camera>();
    }
};

TEST_F(CameraTest, MainCameraIsTheFirstActiveTaggedOneElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(engine), nullptr);

    Camera& first = camera("first");
    camera("second");
    EXPECT_EQ(Camera::main(engine), &first);

    Camera& hiddenMain = camera("hidden main", Camera::mainCameraTag);
    hiddenMain.gameObject().setActive(false);
    camera("disabled main", Camera::mainCameraTag).setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &first) << "an inactive or disabled main camera does not count";

    Camera& tagged = camera("main", Camera::mainCameraTag);
    Camera& laterTagged = camera("later main", Camera::mainCameraTag);
    EXPECT_EQ(Camera::main(engine), &tagged);

    engine.destroy(tagged.gameObject());
    EXPECT_EQ(Camera::main(engine), &laterTagged) << "a destroyed camera is gone at once";
    // It was created before the other tagged cameras, so it wins again once active; switching an
    // object off and on does not move it to the back.
    hiddenMain.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(engine), &hiddenMain) << "tagged cameras are taken in creation order";
}

TEST_F(CameraTest, ConversionsFollowTheObjectAndTheEngineScreen) {
    Camera& cam = camera("cam");
    cam.transform().setPosition({3, 4, -10});
    // The size is half the visible height: 2 gives a height of 4, and the aspect of 2 gives a
    // width of 8.
    cam.orthographicSize = 2;
    engine.screen().width = 400;
    engine.screen().height = 200;

    EXPECT_FLOAT_EQ(cam.aspect(), 2);
    const auto centre = cam.screenPointToGroundPlane({200, 100});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 3, 1e-4f);
    EXPECT_NEAR(centre->y, 4, 1e-4f);
    const auto rect = cam.visibleGroundRect();
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->width(), 8, 1e-4f);
    EXPECT_NEAR(rect->height(), 4, 1e-4f);

    // A tap turned into a world point at the depth of the ground, as the car's tap steering does.
    cam.setOrthographic(false);
    // The third component is the distance from the camera, here 10, which brings the point from z
    // -10 to z 0. Pixel y grows downwards, so 50 lies above the centre at 100 and gives a world y
    // above 4.
    const Vector3 tap = cam.screenToWorldPoint(Vector3{300, 50, -cam.transform().position().z});
    const Vector3 onScreen = cam.worldToScreenPoint(tap);
    EXPECT_NEAR(tap.z, 0, 1e-4f);
    EXPECT_NEAR(onScreen.x, 300, 1e-2f);
    EXPECT_NEAR(onScreen.y, 50, 1e-2f);
    EXPECT_GT(tap.x, 3);
    EXPECT_GT(tap.y, 4);
}

} // namespace
