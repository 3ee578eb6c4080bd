/*
 * Checks by plain values, with no engine or window, how a highlight pulses, how a light fades with
 * distance and when two sprites are equal. The material and light tests each keep one object and
 * change a setting at a time before asking again. Later expectations there rest on the fields set
 * above them, so the order of the steps matters.
 */
#include "engine/render/Light2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Sprite.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MaterialTest, HighlightPulsesBetweenItsStrengthsOnItsOwnClockOrRealTime) {
    Material m;
    // At 2 Hz a period lasts 0.5 s, so the strength is 0.2 at time 0, 1 at 0.25 and 0.2 again at
    // 0.5.
    m.highlight = {true, Color::white(), 2, 0.2f, 1, "_Clock"};
    EXPECT_FLOAT_EQ(m.highlightStrength(0), 0.2f) << "starts at its low point";
    EXPECT_FLOAT_EQ(m.highlightStrength(0.25), 1) << "half a period at 2 Hz";
    EXPECT_NEAR(m.highlightStrength(0.5), 0.2f, 1e-6f);

    // Once the material holds its clock, the time passed in no longer matters.
    m.setFloat("_Clock", 0.25f);
    EXPECT_FLOAT_EQ(m.highlightStrength(0), 1);
    EXPECT_FLOAT_EQ(m.highlightStrength(123.4), 1);

    m.highlight.enabled = false;
    EXPECT_FLOAT_EQ(m.highlightStrength(0.25), 0);
}

TEST(Light2DTest, PointLightFadesFromInnerToOuterRadiusSteeperWithMoreFalloff) {
    Light2D light;
    light.intensity = 0.8f;
    light.innerRadius = 1;
    light.outerRadius = 3;
    EXPECT_FLOAT_EQ(light.brightnessAt(0), 0.8f);
    EXPECT_FLOAT_EQ(light.brightnessAt(1), 0.8f);
    EXPECT_FLOAT_EQ(light.brightnessAt(3), 0);
    EXPECT_FLOAT_EQ(light.brightnessAt(10), 0);

    float previous = light.brightnessAt(1);
    for (float d = 1.25f; d < 3; d += 0.25f) {
        const float b = light.brightnessAt(d);
        EXPECT_LT(b, previous) << d;
        previous = b;
    }
    // Distance 2 is halfway between the radii 1 and 3, so an even fade gives 0.8 * 0.5 = 0.4, the
    // value that a shaped fade must stay below.
    light.falloffIntensity = 0;
    const float soft = light.brightnessAt(2);
    EXPECT_FLOAT_EQ(soft, 0.4f) << "no fall-off shaping fades evenly";
    light.falloffIntensity = 1;
    EXPECT_LT(light.brightnessAt(2), soft);

    light.type = Light2D::Type::Global;
    EXPECT_FLOAT_EQ(light.brightnessAt(100), 0.8f);
}

TEST(SpriteTest, CopiesShareOnePictureAndEmptyDrawsNothing) {
    const Sprite road = Sprite::image("sprites/road-updown.png");
    const Sprite copy = road;
    EXPECT_EQ(copy, road);
    EXPECT_EQ(copy.kind(), Sprite::Kind::Image);
    EXPECT_EQ(copy.imagePath(), "sprites/road-updown.png");
    EXPECT_NE(Sprite::image("sprites/road-updown.png"), road)
        << "a separately made picture is another sprite";
    EXPECT_TRUE(Sprite{}.empty());
    EXPECT_EQ(Sprite{}, Sprite{});
}

} // namespace
