#include "EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

class TransformTest : public EngineFixture {};

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The turn the angles stand for, applied to the three axes, against the world matrix's own.
void expectSameTurn(Vector3 angles, const Transform& t) {
    const Matrix4 turn = Matrix4::rotationEuler(angles);
    const Matrix4 world = t.localToWorldMatrix().rotationPart();
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3{0, 0, 1}})
        expectNear(turn.transformDirection(axis), world.transformDirection(axis));
}

// The world matrix is kept between changes: a change anywhere above must reach every transform
// below, also one read (and so worked out) just before.
TEST_F(TransformTest, AChangeAboveReachesEveryCachedPlacementBelow) {
    auto& top = engine.createObject("top");
    auto& middle = engine.createObject("middle", &top.transform());
    auto& leaf = engine.createObject("leaf", &middle.transform());
    leaf.transform().setLocalPosition({1, 0, 0});
    expectNear(leaf.transform().position(), {1, 0, 0});

    top.transform().setPosition({10, 0, 0});
    expectNear(leaf.transform().position(), {11, 0, 0});
    middle.transform().setLocalEulerAngles({0, 0, 90});
    expectNear(leaf.transform().position(), {10, 1, 0});
    top.transform().setLocalScale({2, 2, 2});
    expectNear(leaf.transform().position(), {10, 2, 0});
    expectNear(leaf.transform().lossyScale(), {2, 2, 2});

    auto& other = engine.createObject("other");
    other.transform().setPosition({-5, 0, 0});
    middle.transform().setParent(&other.transform(), false); // the old top no longer counts
    top.transform().setPosition({100, 0, 0});
    expectNear(leaf.transform().position(), {-5, 1, 0});
}

TEST_F(TransformTest, WorldAnglesAreExactUnderAParentTurnedAboutAnyAxis) {
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent.transform());

    parent.transform().setLocalEulerAngles({0, 0, 30}); // turns about z add up, exactly as given
    child.transform().setLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(child.transform().eulerAngles(), (Vector3{0, 0, 75}));

    parent.transform().setLocalEulerAngles({90, 0, 0}); // stood up: the sum would say (90, 0, 45)
    const Vector3 angles = child.transform().eulerAngles();
    expectSameTurn(angles, child.transform());
    EXPECT_NE(angles, (Vector3{90, 0, 45}));

    parent.transform().setLocalEulerAngles({20, -35, 10});
    const Vector3 wanted{15, 60, -40};
    child.transform().setEulerAngles(wanted);
    expectSameTurn(wanted, child.transform());
    expectSameTurn(child.transform().eulerAngles(), child.transform());
}

} // namespace
