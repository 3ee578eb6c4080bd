#include "engine/animation/CanvasGroup.hpp"
#include "engine/sdl/SdlFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <set>

using namespace engine;
using namespace enginetest;

namespace {

// The canvas is 1080 x 1920 units on a 270 x 480 window: four units a pixel.
class SdlUiRenderTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        canvasObject = &engine.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
        UiSystem::of(engine);
    }

    // An object whose rectangle is `size` canvas units centred on `centre` (from the bottom-left).
    GameObject& box(const std::string& name, Vector2 centre, Vector2 size) {
        GameObject& object = engine.createObject(name, &canvasObject->transform());
        RectTransform& rect = RectTransform::of(object);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(centre);
        return object;
    }
    static Vector2 pixel(Vector2 canvasPoint) { return {canvasPoint.x / 4, (1920 - canvasPoint.y) / 4}; }

    // Pixels that differ from black, as a set of (x, y).
    static std::set<std::pair<int, int>> lit(const FramePixels& pixels) {
        std::set<std::pair<int, int>> found;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (Color c = pixels.at(x, y); c.r + c.g + c.b > 0.1f)
                    found.insert({x, y});
        return found;
    }

    GameObject* canvasObject = nullptr;
};

TEST_F(SdlUiRenderTest, TextDrawsInsideItsRectangleWrappingAtItsWidth) {
    ASSERT_TRUE(std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    Text& label = box("label", {540, 960}, {400, 600}).addComponent<Text>();
    label.setColor(Color::white());
    label.setFontSize(48);
    label.setText("Stay home <b>today</b> and <color=#ff0000>keep</color> the streets clear");

    const std::set<std::pair<int, int>> pixels = lit(drawn());
    ASSERT_FALSE(pixels.empty());
    int top = height, bottom = 0;
    bool red = false;
    const FramePixels frame = *renderer->captureFrame();
    for (auto [x, y] : pixels) {
        // The rectangle spans x 340..740, y 660..1260 in canvas units: 85..185, 165..315 pixels.
        EXPECT_GE(x, 85);
        EXPECT_LE(x, 185);
        EXPECT_GE(y, 165);
        EXPECT_LE(y, 315);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        const Color c = frame.at(x, y);
        red = red || (c.r > 0.5f && c.g < 0.2f);
    }
    // A 48-unit font is 12 pixels here, its lines about 14 apart: three lines or more.
    EXPECT_GE(bottom - top, 30) << "the text did not wrap";
    EXPECT_TRUE(red) << "the colour tag was not drawn";
}

TEST_F(SdlUiRenderTest, ImagesFillRadiallyOverTheWorldAndFadeWithTheirCanvasGroup) {
    Camera& cam = camera(Color::black());
    sprite("world", Sprite::shapes("square", {SpriteShape::rect({0, 0}, {1, 1}, Color::red())}), {0, 0},
           {10, 10});
    ASSERT_TRUE(sameColor(at(drawn(), onScreen(cam, {0, 0})), Color::red()));

    Image& wedge = box("wedge", {540, 960}, {400, 400}).addComponent<Image>();
    wedge.setColor(Color::green());
    wedge.setFillMethod(FillMethod::Radial360);
    wedge.setFillOrigin(FillOrigin::Top);
    wedge.setFillAmount(0.25f); // clockwise from the top: the upper right quarter

    Image& disc = box("disc", {540, 1500}, {400, 400}).addComponent<Image>();
    disc.setSprite(Sprite::shapes("disc", {SpriteShape::circle({0.5f, 0.5f}, 0.5f, Color::white())}));
    disc.setColor(Color::hex(0x0000ff));
    disc.setFillMethod(FillMethod::Horizontal);
    disc.setFillAmount(0.5f); // the left half

    GameObject& faded = box("faded", {540, 400}, {200, 200});
    faded.addComponent<Image>().setColor(Color::white());
    CanvasGroup::of(faded).setAlpha(0.5f);

    const FramePixels pixels = drawn();
    EXPECT_TRUE(sameColor(at(pixels, pixel({640, 1060})), Color::green()));
    EXPECT_TRUE(sameColor(at(pixels, pixel({440, 1060})), Color::red())); // not filled: the world shows
    EXPECT_TRUE(sameColor(at(pixels, pixel({640, 860})), Color::red()));
    EXPECT_TRUE(sameColor(at(pixels, pixel({450, 1500})), Color::hex(0x0000ff)));
    EXPECT_TRUE(sameColor(at(pixels, pixel({630, 1500})), Color::red()));
    EXPECT_TRUE(sameColor(at(pixels, pixel({360, 1680})), Color::red())); // outside the disc's curve
    EXPECT_TRUE(sameColor(at(pixels, pixel({540, 400})), Color(1, 0.5f, 0.5f)));
}

TEST_F(SdlUiRenderTest, TheFocusedFieldShowsACaretAfterItsText) {
    GameObject& fieldObject = box("field", {540, 960}, {600, 100});
    InputField& field = fieldObject.addComponent<InputField>();
    GameObject& labelObject = engine.createObject("text", &fieldObject.transform());
    RectTransform::of(labelObject).stretch();
    Text& label = labelObject.addComponent<Text>();
    label.setColor(Color::white());
    label.setAlignment(Alignment::MiddleLeft);
    field.setTextComponent(&label);
    frames(1);

    const auto unfocused = lit(drawn());
    field.activate();
    const auto focused = lit(drawn()); // at 2/60 s: the caret's visible half of the second
    EXPECT_TRUE(unfocused.empty());
    ASSERT_FALSE(focused.empty());
    for (auto [x, y] : focused) {
        EXPECT_LE(x, 90); // at the left end of the 600-unit field that starts at x = 240 units
        EXPECT_GE(y, 227);
        EXPECT_LE(y, 253);
    }
}

} // namespace
