/*
 * Draws small scenes through the SDL renderer and compares pixels of the finished frame with
 * colours worked out beforehand. A test places a camera and objects through the fixture and
 * renders with drawn(), which hands back the pixels. A world point is turned into a pixel by
 * onScreen() with the same camera, so a camera moved after drawing would make the probes miss.
 * Messages caught by the fixture's capture show what was logged on the way. The screenshot test
 * goes through a PNG on disk instead.
 */
#include "engine/render/Light2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/sdl/SdlFixture.hpp"

#include <SDL_image.h>
#include <cstring>

using namespace engine;
using namespace enginetest;

namespace {

// The shape fills the unit square from (0, 0) to (1, 1), so the size handed to sprite() is also
// the drawn size in world units.
Sprite square(Color color) {
    return Sprite::shapes("square", {SpriteShape::rect({0, 0}, {1, 1}, color)});
}

class SdlRendererTest : public SdlFixture {};

TEST_F(SdlRendererTest, ShapeSpritesShowTheirColoursBackToFrontOverTheBackground) {
    const Color background = Color::hex(0x203040);
    Camera& cam = camera(background);
    struct Case {
        const char* name;
        Sprite picture;
        Vector3 position;
        Vector3 probe; // a point the picture covers
        Color tint;
        Color expected;
    };
    // A picture's middle lands on its position. The L, drawn 2 x 2 at (0, -3), therefore has its
    // picture point (0.2, 0.2) at world (-0.6, -3.6), which lies in the corner where its arms
    // meet. White shapes take on the tint unchanged, so there the expected colour is the tint
    // itself.
    const Case cases[] = {
        {"rectangle", square(Color::red()), {-2, 2}, {-2, 2}, Color::white(), Color::red()},
        {"circle",
         Sprite::shapes("ball", {SpriteShape::circle({0.5f, 0.5f}, 0.5f, Color::green())}),
         {2, 0},
         {2, 0},
         Color::white(),
         Color::green()},
        {"concave polygon",
         Sprite::shapes("ell",
                        {SpriteShape::polygon({{1, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}, {0, 0}, {1, 0}},
                                              Color::white())}),
         {0, -3},
         {-0.6f, -3.6f},
         Color::hex(0x0000ff),
         Color::hex(0x0000ff)},
        {"tinted", square(Color::white()), {-2, -2}, {-2, -2}, Color::hex(0xffff00), Color::hex(0xffff00)},
    };
    for (const Case& c : cases)
        sprite(c.name, c.picture, c.position, {2, 2}).color = c.tint;
    // Made last but ordered first: the red one in front of it must win.
    sprite("under", square(Color::white()), {-2, 2}, {2, 2}).sortingOrder = -1;

    const FramePixels pixels = drawn();
    // A blank frame stops the test here, before the loops report one confusing mismatch for each
    // case.
    ASSERT_FALSE(pixels.blank());
    for (const Case& c : cases)
        EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, c.probe)), c.expected)) << c.name;
    // The notch of the L shape is empty: the polygon was not filled as a fan from its first corner.
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {0.2f, -2.8f})), background));
    // A pixel next to the window's corner, away from the pictures, shows that the clear colour
    // reaches the edges.
    EXPECT_TRUE(sameColor(pixels.at(2, 2), background));
}

TEST_F(SdlRendererTest, AMissingImageLogsOnceAndDrawsMagenta) {
    Camera& cam = camera();
    sprite("ghost", Sprite::image("sprites/not-there.png"), {0, 0}, {2, 2});
    // Several frames ask for the same missing file before the checked one. The count of one below
    // holds only if the failure is remembered and not reported again with each frame.
    frames(3);
    const FramePixels pixels = drawn();
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {0, 0})), SdlImageCache::placeholderColor));
    EXPECT_EQ(capture->count("sprites/not-there.png"), 1u);
}

TEST_F(SdlRendererTest, ImagesAreTintedAndHighlightsAddTheirGlowInThePictureShape) {
    // A white picture with only its top-left quarter opaque.
    std::filesystem::create_directories(assets / "sprites");
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 0, 0, 0));
    SDL_Rect topLeft{0, 0, 4, 4};
    SDL_FillRect(png, &topLeft, SDL_MapRGBA(png->format, 255, 255, 255, 255));
    // The file is written before any sprite names it, so it is there whenever the renderer looks
    // for it.
    ASSERT_EQ(IMG_SavePNG(png, (assets / "sprites/quarter.png").string().c_str()), 0);
    SDL_FreeSurface(png);

    Camera& cam = camera();
    auto glow = std::make_shared<Material>();
    glow->highlight.enabled = true;
    glow->highlight.color = Color::red();
    glow->highlight.pulseFrequency = 0; // steady at full strength
    // At 3 x 3 around (-2, 0) the picture spans x -3.5 to -0.5 and y -1.5 to 1.5. The middles of
    // its quarters lie 0.75 from the centre, so (-2.75, 0.75) is in the opaque one and the other
    // two probes are in transparent ones.
    SpriteRenderer& picture = sprite("picture", Sprite::image("sprites/quarter.png"), {-2, 0}, {3, 3});
    picture.color = Color::green();
    picture.sharedMaterial = glow;
    sprite("shape", square(Color::hex(0x000080)), {2, 0}, {2, 2}).sharedMaterial = glow;

    const FramePixels pixels = drawn();
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {-2.75f, 0.75f})), Color::hex(0xffff00))); // green + red
    // The glow follows the picture's alpha: were it laid over the whole rectangle, these two
    // points would be red.
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {-1.25f, 0.75f})), Color::black())); // transparent parts
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {-2.75f, -0.75f})), Color::black()));
    // The glow is added to the shape's own colour and does not replace it: 000080 plus ff0000
    // gives ff0080.
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {2, 0})), Color::hex(0xff0080)));
    EXPECT_EQ(capture->count("Cannot load"), 0u);
}

TEST_F(SdlRendererTest, PointLightsGlowFadingOutwardsAndGlobalLightsDim) {
    Camera& cam = camera();
    sprite("floor", square(Color::white()), {0, -3}, {2, 2});
    Light2D& ambient = engine.createObject("ambient").addComponent<Light2D>();
    ambient.type = Light2D::Type::Global;
    // The floor is lit by this light alone, as the lamp is five units away. White times 0.5 is
    // about 0x80 in each channel, the grey expected below.
    ambient.intensity = 0.5f;
    GameObject& lamp = engine.createObject("lamp");
    lamp.transform().setPosition({0, 2});
    Light2D& light = lamp.addComponent<Light2D>();
    light.color = Color::hex(0xffcc00);
    light.innerRadius = 0.5f;
    // The fade runs from radius 0.5 to 2, so its midpoint is 1.25 from the lamp, where halfway is
    // read.
    light.outerRadius = 2;

    const FramePixels pixels = drawn();
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {0, -3})), Color::hex(0x808080)));
    const Color centre = at(pixels, onScreen(cam, {0, 2}));
    const Color halfway = at(pixels, onScreen(cam, {1.25f, 2}));
    // There is no sprite under the lamp, so the colour seen here is the light's own glow on the
    // black background.
    EXPECT_TRUE(sameColor(centre, Color::hex(0xffcc00)));
    // The bounds are loose on purpose of the check: some light is left at the midpoint and clearly
    // less than at the centre, whatever the exact curve of the fade.
    EXPECT_GT(halfway.r, 0.02f);
    EXPECT_LT(halfway.r, centre.r - 0.2f);
    EXPECT_TRUE(sameColor(at(pixels, onScreen(cam, {2.2f, 2})), Color::black()));
}

TEST_F(SdlRendererTest, GroundReachingBehindATiltedPerspectiveCameraStaysBelowTheHorizon) {
    const Color sky = Color::hex(0x6080ff);
    Camera& cam = camera(sky);
    cam.setOrthographic(false);
    cam.fieldOfView = 60;
    cam.transform().setPosition({0, -10, -3});
    cam.transform().setLocalEulerAngles({-75, 0, 0}); // gaze 15 degrees below the horizon
    // The ground lies in the plane z = 0, three units from the camera, and spans y -100 to 100.
    // With the camera at y = -10, it reaches 90 units behind the eye. Points behind the eye come
    // out mirrored when divided by their negative depth, so without clipping the green could spill
    // over the sky.
    sprite("ground", square(Color::green()), {0, 0}, {200, 200});

    const FramePixels pixels = drawn();
    EXPECT_TRUE(sameColor(pixels.at(width / 2, 3), sky));
    EXPECT_TRUE(sameColor(pixels.at(width / 2, height - 3), Color::green()));
    // The bottom corner is checked as well as the middle, since a badly clipped ground could leave
    // a gap at the side.
    EXPECT_TRUE(sameColor(pixels.at(3, height - 3), Color::green()));
}

TEST_F(SdlRendererTest, ScreenshotWritesTheLastFrameAsAPngOfTheWindowSize) {
    // The test does not create the "shots" folder itself; the save further down has to succeed all
    // the same.
    const std::filesystem::path file = assets / "shots" / "frame.png";
    EXPECT_FALSE(renderer->saveScreenshot(file)); // nothing drawn yet
    EXPECT_EQ(capture->count("no frame has been drawn yet"), 1u);

    // The three channels differ, so a file written with red and blue swapped would fail the checks
    // below.
    camera(Color::hex(0x336699));
    frames(1);
    ASSERT_TRUE(renderer->saveScreenshot(file));
    SDL_Surface* read = IMG_Load(file.string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, width);
    EXPECT_EQ(read->h, height);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(read);
    const auto* first = static_cast<const Uint8*>(read->pixels);
    Uint32 value = 0;
    // The loaded image may have three or four bytes a pixel, so only that many are copied. The
    // value starts at zero, which leaves an unused high byte clear on a little-endian machine, and
    // SDL_GetRGB then picks the channels out by the surface's own format.
    std::memcpy(&value, first, read->format->BytesPerPixel);
    SDL_UnlockSurface(read);
    SDL_GetRGB(value, read->format, &r, &g, &b);
    EXPECT_EQ(r, 0x33);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x99);
    SDL_FreeSurface(read);
}

} // namespace
