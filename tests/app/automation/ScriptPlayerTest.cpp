/*
 * Runs scripts against a headless engine and checks what the scene, the input and the application
 * callbacks see, and in which frame. A Stage parses the script and installs the player; the test
 * then adds its controls, runs frames and reads the clicks and journal lists or the player's
 * error. A Probe looks at input during update, after the player has acted in that frame. The order
 * is part of what is tested: install has to come before the engine's Input exists, and the last
 * test checks that it refuses otherwise.
 */
#include "app/automation/ScriptPlayer.hpp"

#include "app/automation/SceneDump.hpp"
#include "app/automation/ScriptParser.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "support/TempDir.hpp"

#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using app::ScriptPlayer;
using ::testing::ElementsAre;

namespace {

// Looks at the frame's input from a script's place in the frame (update), and notes the
// application events it receives.
class Probe : public Script {
public:
    Probe(std::function<void(Input&)> look, std::vector<std::string>& journal)
        : look_(std::move(look)), journal_(journal) {}
    void update() override { look_(Input::of(engine())); }
    void onApplicationFocus(bool focus) override { journal_.push_back(focus ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "resume"); }

private:
    std::function<void(Input&)> look_;
    // A reference to the Stage's list, so application events and the notes of control handlers
    // land in one sequence whose order can be checked.
    std::vector<std::string>& journal_;
};

// A headless engine with a 1080 x 1920 screen (one pixel a canvas unit), a script player
// installed first, and a canvas for controls. Points are in canvas units, y up.
class Stage {
public:
    // An empty writer stands for a run without a renderer: a screenshot command then fails.
    // Parsing happens here as well, so a bad script throws from the constructor.
    explicit Stage(const std::string& script, float dt = 0.5f, ScriptPlayer::ScreenshotWriter writer = {})
        : dt_(dt) {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        player =
            &ScriptPlayer::install(engine, app::ScriptParser::parse(script, "script.txt"), std::move(writer));
        canvas.addComponent<Canvas>();
    }

    // Makes a 300 x 120 rectangle around centre, measured from the parent's lower left corner
    // because both anchors are (0, 0). Without a parent it goes on the canvas.
    GameObject& box(const std::string& name, Vector2 centre, Transform* parent = nullptr) {
        GameObject& object = engine.createObject(name, parent ? parent : &canvas.transform());
        auto& rect = RectTransform::of(object);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setSizeDelta({300, 120});
        rect.setAnchoredPosition(centre);
        return object;
    }
    template <class T>
    T& control(const std::string& name, Vector2 centre) {
        return box(name, centre).addComponent<T>();
    }
    // A button that notes its clicks, with a label below it when one is given.
    Button& button(const std::string& name, Vector2 centre, const std::string& label = "") {
        // The label added below is placed at (150, 60), the middle of the button's 300 x 120.
        Button& b = control<Button>(name, centre);
        b.gameObject().addComponent<Image>();
        if (!label.empty())
            box("Label", {150, 60}, &b.transform()).addComponent<Text>().setText(label);
        // Noted with the time the clicking frame began at: clicks are routed at its start.
        b.onClick.add(
            [this, name] { clicks.push_back(fmt::format("{}@{}", name, engine.time().unscaledTime)); });
        return b;
    }
    void probe(std::function<void(Input&)> look) {
        engine.createObject("Probe").addComponent<Probe>(std::move(look), journal);
    }
    // The engine stops early once a quit is requested, so n is an upper limit; tests read frame()
    // to see how far the run came.
    void frames(int n) { engine.runFrames(n, dt_); }
    int frame() const { return engine.time().frameCount; }

    // Declared before canvas, whose initialiser calls it. Members are built in the order of
    // declaration, so moving this down would use an engine that does not exist yet.
    Engine engine{EngineSettings{{}, 42, nullptr, nullptr, {}}};
    // Set by the constructor to the player that install returns, so tests can use it without a
    // null check.
    ScriptPlayer* player = nullptr;
    GameObject& canvas = engine.createObject("Canvas");
    std::vector<std::string> clicks, journal;

private:
    float dt_;
};

TEST(ScriptPlayerTest, ACommandIsAppliedAtTheStartOfTheFirstFrameThatBeginsAtOrAfterItsTime) {
    struct Case {
        float dt;
        const char* time;
        int frame;
    };
    // Frames of 0.5 s begin at 0, 0.5, 1.0 ...; the seventh tenths of a float fall just short of
    // 1.4 after two frames, and still count.
    const std::vector<Case> cases = {{0.5f, "0", 1}, {0.5f, "0.5", 2}, {0.5f, "0.7", 3},
                                     {0.5f, "1", 3}, {0.7f, "1.4", 3}, {1.0f / 60, "1", 61}};
    for (const Case& c : cases) {
        Stage stage(fmt::format("at {} key Space", c.time), c.dt);
        std::vector<int> seen;
        stage.probe([&](Input& input) {
            if (input.keyDown("Space"))
                seen.push_back(stage.frame());
        });
        // Two frames more than needed, so a key reported down for longer than one frame would add
        // a second entry and fail.
        stage.frames(c.frame + 2);
        EXPECT_THAT(seen, ElementsAre(c.frame)) << "at " << c.time << " with frames of " << c.dt << " s";
    }
}

// A run that opens on a scene builds it in the first frame, after the script's turn: "at 0" waits
// for that build and applies at the start of the next frame.
TEST(ScriptPlayerTest, AtZeroAppliesInTheFirstFrameAfterTheFirstSceneIsBuilt) {
    Stage stage("at 0 click StartButton\n", 1.0f / 60);
    // The scene's builder puts its button on this canvas, so the canvas has to survive the load.
    stage.engine.dontDestroyOnLoad(stage.canvas);
    stage.engine.sceneList().add("First", [&stage](Engine&) { stage.button("StartButton", {540, 1500}); });
    stage.engine.loadScene(0);
    // The first frame builds the scene and the second clicks; the third would show a repeated
    // click.
    stage.frames(3);
    EXPECT_FALSE(stage.player->failed()) << stage.player->error();
    ASSERT_EQ(stage.clicks.size(), 1u);
    // The second frame begins at 1/60 s, or 0.01666...; matching the prefix leaves out the last
    // digits of the float.
    EXPECT_THAT(stage.clicks[0], ::testing::StartsWith("StartButton@0.0166"));
}

TEST(ScriptPlayerTest, ClickPressesAButtonByObjectNameOrByLabelText) {
    Stage stage("at 0 click StartButton\n"
                "at 0.5 click \"Play now\"\n");
    stage.button("StartButton", {540, 1500}, "<b>Start</b>");
    // First in creation order, but its "Play now" caption is hidden: it is not what the player reads.
    Button& decoy = stage.button("Decoy", {540, 1200}, "Play now");
    // child(0) is the label, the button's only child. The button itself stays active, so it is
    // passed over only because its caption cannot be seen.
    decoy.transform().child(0).gameObject().setActive(false);
    // The script asks for "Play now", so the colour tags must be dropped before the comparison.
    stage.button("PlayButton", {540, 1000}, "<color=green>Play</color> now");
    stage.frames(3);
    EXPECT_THAT(stage.clicks, ElementsAre("StartButton@0", "PlayButton@0.5"));
    EXPECT_FALSE(stage.player->failed()) << stage.player->error();
    EXPECT_EQ(stage.player->remaining(), 0u);
}

TEST(ScriptPlayerTest, ACommandThatCannotBeCarriedOutStopsTheRunNamingItsLine) {
    struct Case {
        const char* command;
        const char* message;
        ScriptPlayer::ScreenshotWriter writer;
    };
    // Clicks fail for each reason a player could not press the button: absent, inactive, disabled,
    // covered or off the screen. Points in the messages are in pixels with y down, so a control at
    // canvas height 400 is reported at 1920 - 400 = 1520. The two screenshot rows differ only in
    // the writer: none at all, or one that returns false.
    const std::vector<Case> cases = {
        {"click Missing", "no button named or labelled 'Missing' in the scene", {}},
        {"click Hidden", "the button 'Hidden' is inactive", {}},
        {"click \"Hidden label\"", "the button 'Hidden' (labelled 'Hidden label') is inactive", {}},
        {"click Grey", "the button 'Grey' is not interactable", {}},
        {"click Under", "the button 'Under' is covered by 'Panel' at (540, 1520)", {}},
        {"click Away", "the button 'Away' is off the screen, at (1500, 1520)", {}},
        {"slider Loudness 1", "no slider named 'Loudness' in the scene", {}},
        {"dropdown Quality 3", "the drop-down 'Quality' has 3 options, so no option 3", {}},
        {"screenshot shot.png", "screenshots need a renderer, and this run has none", {}},
        {"screenshot shot.png", "cannot write the screenshot 'shot.png'", [](auto&) { return false; }},
        {"dump /nonexistent-folder/scene.txt", "cannot write the dump '/nonexistent-folder/scene.txt'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Stage stage(fmt::format("# stops at line 2\nat 0.5 {}\nat 0.5 click StartButton\n", c.command), 0.5f,
                    c.writer);
        stage.button("StartButton", {540, 1800});
        // Here the button is switched off and not its label, so the label text still finds it and
        // the message can give both names.
        stage.button("Hidden", {540, 1100}, "Hidden label").gameObject().setActive(false);
        stage.button("Grey", {540, 700}).setInteractable(false);
        stage.button("Under", {540, 400});
        // Same place and size as Under but created later, so it lies on top and would take the
        // click.
        stage.box("Panel", {540, 400}).addComponent<Image>();
        // x = 1500 lies beyond the 1080 pixel width.
        stage.button("Away", {1500, 400});
        stage.control<Dropdown>("Quality", {540, 1300}).setOptions({"Low", "Medium", "High"});

        // Five frames are asked for, but the one that begins at 0.5 s is the second and must be
        // the last.
        stage.frames(5);
        EXPECT_EQ(stage.player->error(), std::string("script.txt:2: ") + c.message);
        EXPECT_TRUE(stage.engine.quitRequested());
        EXPECT_EQ(stage.frame(), 2) << "the run stops in the frame of the failed command";
        EXPECT_TRUE(stage.clicks.empty()) << "nothing after the failed command is applied";
        EXPECT_EQ(stage.player->remaining(), 1u);
    }
}

TEST(ScriptPlayerTest, PointerCommandsReachInputAtTheirScreenPoints) {
    Stage stage("at 0 tap 11 2.5\n"
                "at 0.5 tap-screen 100 200\n"
                "at 1 hold 10 0\n"
                "at 1.5 hold 10.5 0\n"
                "at 2 release\n");
    // Looking down at (10, 0) and showing 10 world units of height: 192 pixels a unit.
    GameObject& eye = stage.engine.createObject("Main Camera");
    eye.transform().setPosition({10, 0, -10});
    // This is half the visible height, as in the 10 units above.
    eye.addComponent<Camera>().orthographicSize = 5;
    std::vector<std::string> seen;
    stage.probe([&](Input& input) {
        // Indexed by the phase's number, so the words must keep the order of the enum.
        static const char* phases[] = {"began", "moved", "stationary", "ended"};
        for (const Touch& t : input.touches())
            seen.push_back(fmt::format("{}: {} {} ({:.1f}, {:.1f})", stage.frame(),
                                       t.id == ScriptPlayer::tapPointer ? "tap" : "hold",
                                       phases[static_cast<int>(t.phase)], t.position.x, t.position.y));
    });
    stage.frames(6);
    // World (11, 2.5) is 1 unit right of and 2.5 above the view's centre: 540 + 192 = 732 and 960
    // - 480 = 480. A tap shows only its end, since press and release fall in one frame. A second
    // hold moves the pointer already down instead of starting another, and release ends it where
    // it last was.
    EXPECT_THAT(seen, ElementsAre("1: tap ended (732.0, 480.0)", "2: tap ended (100.0, 200.0)",
                                  "3: hold began (540.0, 960.0)", "4: hold moved (636.0, 960.0)",
                                  "5: hold ended (636.0, 960.0)"));
}

TEST(ScriptPlayerTest, JoystickValuesHoldUntilChangedAndPassSmallValuesExactly) {
    Stage stage("at 0 joystick 0.05 -0.25\n"
                "at 1 joystick 0 1\n");
    std::vector<std::string> seen;
    stage.probe(
        [&](Input& input) { seen.push_back(fmt::format("{} {}", input.horizontal(), input.vertical())); });
    stage.frames(4);
    // The second command comes in frame 3 and replaces both axes. The 0.05 arrives unchanged, so
    // no dead zone is applied to scripted values.
    EXPECT_THAT(seen, ElementsAre("0.05 -0.25", "0.05 -0.25", "0 1", "0 1"));
}

TEST(ScriptPlayerTest, ValueControlsAreSetWithTheirNotificationsAndAppEventsReachScripts) {
    // All six are due at 0, so one frame applies them in file order, and the journal must show
    // that order.
    Stage stage("at 0 text NameField \"Jo\"\n"
                "at 0 slider Volume 0.75\n"
                "at 0 toggle Sound on\n"
                "at 0 dropdown Quality 2\n"
                "at 0 focus off\n"
                "at 0 pause on\n");
    std::vector<std::string>& journal = stage.journal;
    auto& field = stage.control<InputField>("NameField", {540, 1700});
    field.onValueChanged.add([&](const std::string& text) { journal.push_back("text " + text); });
    field.onEndEdit.add([&](const std::string& text) { journal.push_back("end " + text); });
    auto& slider = stage.control<Slider>("Volume", {540, 1400});
    slider.onValueChanged.add([&](float value) { journal.push_back(fmt::format("slider {}", value)); });
    auto& toggle = stage.control<Toggle>("Sound", {540, 1100});
    toggle.onValueChanged.add([&](bool on) { journal.push_back(fmt::format("toggle {}", on)); });
    auto& dropdown = stage.control<Dropdown>("Quality", {540, 800});
    dropdown.setOptions({"Low", "Medium", "High"});
    // Added after setOptions, so the journal holds only the change made by the script.
    dropdown.onValueChanged.add([&](int index) { journal.push_back(fmt::format("dropdown {}", index)); });
    // It looks at nothing; it is here because the Probe is what records the focus and pause
    // events.
    stage.probe([](Input&) {});

    stage.frames(1);
    // One text command gives two notes, the changed value and then the end of the edit, as when a
    // player finishes typing.
    EXPECT_THAT(journal, ElementsAre("text Jo", "end Jo", "slider 0.75", "toggle true", "dropdown 2", "blur",
                                     "pause"));
    EXPECT_EQ(field.text(), "Jo");
    EXPECT_EQ(dropdown.selectedText(), "High");
    EXPECT_FALSE(stage.player->failed()) << stage.player->error();
}

TEST(ScriptPlayerTest, ScreenshotDumpAndQuit) {
    const test::TempDir dir;
    std::vector<std::string> shots;
    Stage stage(fmt::format("at 0 screenshot shot.png\n"
                            "at 0.5 dump {}\n"
                            "at 1 quit\n"
                            "at 1 key Space\n"
                            "at 2 key Space\n",
                            (dir / "scene.txt").string()),
                0.5f, [&](const std::filesystem::path& file) {
                    // Records the path without writing a file; returning true tells the player
                    // that the screenshot succeeded.
                    shots.push_back(file.string());
                    return true;
                });
    stage.button("StartButton", {540, 1500}, "Start");
    stage.frames(10);

    EXPECT_THAT(shots, ElementsAre("shot.png"));
    std::ifstream in(dir / "scene.txt");
    std::stringstream dumped;
    dumped << in.rdbuf();
    // The dump was written in frame 2 and is compared with one made after the run; they agree
    // because nothing in the scene changes in between.
    EXPECT_EQ(dumped.str(), app::SceneDump::text(stage.engine));
    EXPECT_THAT(dumped.str(), ::testing::HasSubstr("  \"StartButton\""));
    EXPECT_TRUE(stage.engine.quitRequested());
    // Quit is due at 1 s, where the third frame begins, so the other seven frames asked for do not
    // run.
    EXPECT_EQ(stage.frame(), 3);
    EXPECT_EQ(stage.player->remaining(), 2u) << "nothing runs after a quit, not even at the same time";
    EXPECT_FALSE(stage.player->failed());
}

TEST(ScriptPlayerTest, InstallRefusesAnEngineWhoseInputWouldRunFirst) {
    Engine engine;
    // Asking for the Input is enough to create it in the engine. A player installed afterwards
    // would act behind it, and its commands would miss the frame they are due in.
    Input::of(engine);
    EXPECT_THROW(ScriptPlayer::install(engine, {}), std::logic_error);
}

} // namespace
