/*
 * Turns small scenes into render frames and checks which sprites a frame holds, in what order, at
 * which corners and with what colours and lights. Most tests build objects through the fixture's
 * helpers and call RenderQueue::collect directly, which reads the scene as it stands without a
 * frame being run. The last test runs frames instead, so the same data reaches a recording back
 * end through the engine's systems. Each test gets a fresh camera at z = -10, facing sprites
 * around z = 0.
 */
#include "engine/render/RenderQueue.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/core/EngineFixture.hpp"
#include "engine/render/Light2D.hpp"
#include "engine/headless/RecordingRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

const Sprite square = Sprite::shapes("square", {SpriteShape::rect({0, 0}, {1, 1}, Color::white())});

class RenderQueueTest : public EngineFixture {
protected:
    RenderQueueTest() {
        Engine::CreationBatch batch(engine);
        cam = &engine.createObject("camera").addComponent<Camera>();
        cam->transform().setPosition({0, 0, -10});
    }

    // The defaults put the shared square in layer 0, order 0 at the origin, in view of the camera.
    // The returned reference lets a test change one setting before it collects.
    SpriteRenderer& sprite(const std::string& name, int layer = 0, int order = 0, Vector3 position = {}) {
        Engine::CreationBatch batch(engine);
        GameObject& object = engine.createObject(name);
        object.transform().setPosition(position);
        auto& r = object.addComponent<SpriteRenderer>();
        r.sprite = square;
        r.sortingLayer = layer;
        r.sortingOrder = order;
        return r;
    }

    // Keeps the frame's own order, which is what the tests compare, so nothing here may sort.
    static std::vector<std::string> names(const RenderFrame& frame) {
        std::vector<std::string> found;
        for (const auto& draw : frame.sprites)
            found.push_back(draw.renderer->gameObject().name());
        return found;
    }

    Camera* cam = nullptr;
};

// A turn by 90 degrees goes through floating-point arithmetic, so corners land near the expected
// values rather than exactly on them.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenCreationAndSkipsWhatIsNotShown) {
    sprite("top", 2, 0);
    sprite("ground b", 0, 5);
    sprite("ground a", 0, -1);
    // Ties with "ground b" on both layer and order, so creation order decides and this one comes
    // second.
    sprite("ground c", 0, 5);
    // Layer outranks order: -100 would come first within layer 1, yet it still follows the order 5
    // sprites of layer 0.
    sprite("middle", 1, -100);
    // From here on each sprite is ruled out in a different way. No frame runs before collect, so
    // these changes have to count at once.
    sprite("hidden", 0, 0).visible = false;
    sprite("disabled", 0, 0).setEnabled(false);
    sprite("inactive", 0, 0).gameObject().setActive(false);
    sprite("no picture", 0, 0).sprite = Sprite{};
    engine.destroy(sprite("destroyed", 0, 0).gameObject());

    EXPECT_THAT(names(RenderQueue::collect(engine)),
                ElementsAre("ground a", "ground b", "ground c", "middle", "top"));
}

TEST_F(RenderQueueTest, CornersFollowTheTransformChainSizePivotAndFlip) {
    cam->transform().setPosition({10, 2, -10});
    GameObject* parent = nullptr;
    {
        Engine::CreationBatch batch(engine);
        parent = &engine.createObject("parent");
    }
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    SpriteRenderer& r = sprite("child");
    r.transform().setParent(&parent->transform(), false);
    r.transform().setLocalPosition({2, 0, 0});
    r.transform().setLocalScale({2, 1, 1});
    r.size = {1, 0.5f};
    r.flipX = true;

    const RenderFrame frame = RenderQueue::collect(engine);
    ASSERT_EQ(frame.sprites.size(), 1u);
    // Worked for corner 0: the bottom-left of a 1 by 0.5 picture is (-0.5, -0.25), the flip makes
    // it (0.5, -0.25), the scale (1, -0.25), and the parent's turn (0.25, 1). Added to the child's
    // world position (10, 2), that is (10.25, 3).
    const auto& corners = frame.sprites[0].worldCorners;
    // The picture's own corners: flipped, its bottom-left lies on the rectangle's far side.
    expectNear(corners[0], {10.25f, 3, 0});
    expectNear(corners[1], {10.25f, 1, 0});
    expectNear(corners[2], {9.75f, 1, 0});
    expectNear(corners[3], {9.75f, 3, 0});
    // 192 pixels a unit (1920 / 10) around the screen centre, which sees (10, 2).
    EXPECT_NEAR(frame.sprites[0].screenCorners[0].x, 540 + 0.25f * 192, 1e-2f);
    // World y points up and screen y down, so one unit above the centre subtracts 192 pixels.
    EXPECT_NEAR(frame.sprites[0].screenCorners[0].y, 960 - 1 * 192, 1e-2f);

    // With the pivot at the bottom-left, corner 0 is the object's own position. Corner 2 is (1,
    // 0.5), scaled to (2, 0.5) and turned to (-0.5, 2), which lands on (9.5, 4).
    r.sprite = Sprite::shapes("corner pivot", square.shapes(), {0, 0});
    r.flipX = false;
    const auto pivoted = RenderQueue::collect(engine).sprites.at(0).worldCorners;
    expectNear(pivoted[0], r.transform().position());
    expectNear(pivoted[2], {9.5f, 4, 0});
}

TEST_F(RenderQueueTest, LeavesOutSpritesWhollyOutOfView) {
    sprite("centre");
    // The view is 10 units high and 10 * 1080 / 1920 = 5.625 wide, so its left edge is at -2.8125.
    // This sprite spans -3.3 to -2.3 and has to stay, although part of it is cut off.
    sprite("astride the left edge", 0, 0, {-2.8f, 0, 0});
    sprite("far right", 0, 0, {20, 0, 0});
    sprite("far below", 0, 0, {0, -40, 0});
    sprite("behind the camera", 0, 0, {0, 0, -20});
    const RenderFrame frame = RenderQueue::collect(engine);
    EXPECT_THAT(names(frame), ElementsAre("centre", "astride the left edge"));
    EXPECT_EQ(frame.culled, 3);

    // Perspective must keep the same two sprites; the one behind the camera must not be projected
    // back into sight.
    cam->setOrthographic(false);
    EXPECT_THAT(names(RenderQueue::collect(engine)), ElementsAre("centre", "astride the left edge"));
}

TEST_F(RenderQueueTest, CarriesTintMaterialColourAndHighlight) {
    auto glow = std::make_shared<Material>("highlight");
    glow->color = {1, 0.5f, 1, 1};
    glow->highlight.enabled = true;
    glow->highlight.color = Color::green();
    glow->highlight.pulseFrequency = 0; // steady
    glow->highlight.maxStrength = 0.75f;
    SpriteRenderer& a = sprite("a");
    SpriteRenderer& b = sprite("b");
    a.sharedMaterial = b.sharedMaterial = glow;
    // Tint and material colour multiply channel by channel: (0.5, 1, 1, 0.5) times (1, 0.5, 1, 1)
    // gives (0.5, 0.5, 1, 0.5).
    a.color = {0.5f, 1, 1, 0.5f};

    // A fade on one sprite's own material leaves the shared one alone.
    b.material().color.a = 0.25f;

    const RenderFrame frame = RenderQueue::collect(engine);
    ASSERT_EQ(frame.sprites.size(), 2u);
    EXPECT_EQ(frame.sprites[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_FLOAT_EQ(frame.sprites[0].highlightStrength, 0.75f);
    EXPECT_EQ(frame.sprites[0].highlightColor, Color::green());
    EXPECT_FLOAT_EQ(frame.sprites[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(glow->color.a, 1);

    // A sprite without a material is still collected, with its highlight at 0.
    a.sharedMaterial = nullptr;
    EXPECT_FLOAT_EQ(RenderQueue::collect(engine).sprites[0].highlightStrength, 0);
}

TEST_F(RenderQueueTest, RendererSystemHandsEachFrameToTheBackEnd) {
    auto& recorder = engine.addSystem<RecordingRenderer>();
    cam->backgroundColor = Color::hex(0x203040);
    sprite("car", 0, 0, {1, 1, 0});
    Light2D* lamp = nullptr;
    {
        Engine::CreationBatch batch(engine);
        GameObject& object = engine.createObject("lamp");
        object.transform().setPosition({2, -1, 0});
        lamp = &object.addComponent<Light2D>();
        lamp->outerRadius = 3;
        engine.createObject("ambient").addComponent<Light2D>().type = Light2D::Type::Global;
    }
    frames(2);

    EXPECT_EQ(recorder.framesRendered(), 2);
    const RenderFrame& frame = recorder.lastFrame();
    ASSERT_TRUE(frame.camera);
    EXPECT_EQ(frame.background, Color::hex(0x203040));
    EXPECT_THAT(names(frame), ElementsAre("car"));
    ASSERT_EQ(frame.lights.size(), 2u);
    EXPECT_EQ(frame.lights[0].light.get(), lamp);
    expectNear(frame.lights[0].position, {2, -1, 0});
    EXPECT_FLOAT_EQ(frame.lights[0].outerRadius, 3);
    EXPECT_EQ(frame.lights[1].type, Light2D::Type::Global);

    // Without a camera there is no world to draw.
    engine.destroy(cam->gameObject());
    frames(1);
    EXPECT_FALSE(recorder.lastFrame().camera);
    EXPECT_TRUE(recorder.lastFrame().sprites.empty());
}

} // namespace
