/*
 * Builds small scenes in memory and checks the text that SceneDump::text writes for them. The
 * first test compares the whole dump, which pins nesting, sibling order, escaping and number
 * format together; the second searches a larger dump for the lines that show a label's or
 * control's state. Both call flushCreations after building and before dumping, and neither runs a
 * frame.
 */
#include "app/automation/SceneDump.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// An empty script gives the dump a component that has a name and nothing more to print.
struct Siren : Script {};

TEST(SceneDumpTest, WritesTheHierarchyOneObjectALineIndentedByDepth) {
    Engine engine;
    GameObject& world = engine.createObject("World");
    world.setTag("Ground");
    world.transform().setPosition({1, 2, 0});
    // The quotes in the name must come out escaped, or the end of the quoted name could not be
    // told.
    GameObject& car = engine.createObject("Police \"Car\"", &world.transform());
    // Local to World: (1, 2, 0) plus (0.5, -2, -0) gives the (1.5, 0, 0) expected below, so the
    // dump writes world positions.
    car.transform().setLocalPosition({0.5f, -2, -0.0f});
    car.addComponent<Siren>();
    // A second component of the same type: the list repeats the name instead of merging the two.
    car.addComponent<Siren>();
    // An inactive object keeps its line, with active=false. It has no offset of its own, so it
    // shows its parent's position.
    engine.createObject("Light", &car.transform()).setActive(false);
    GameObject& hud = engine.createObject("HUD");
    hud.transform().setPosition({-0.0f, 0, 0}); // written as 0, so runs that differ only in the sign agree
    engine.createObject("Second", &hud.transform());
    GameObject& first = engine.createObject("First", &hud.transform());
    // Created after Second, so only sibling order can put it ahead in the dump.
    first.transform().setAsFirstSibling();
    // Destroyed before the dump, so no line for it may appear.
    engine.destroy(engine.createObject("Gone", &hud.transform()));
    engine.flushCreations();

    EXPECT_EQ(app::SceneDump::text(engine),
              "\"World\" tag=\"Ground\" active=true position=(1, 2, 0) components=[]\n"
              "  \"Police \\\"Car\\\"\" tag=\"Untagged\" active=true position=(1.5, 0, 0) components=[Siren, "
              "Siren]\n"
              "    \"Light\" tag=\"Untagged\" active=false position=(1.5, 0, 0) components=[]\n"
              "\"HUD\" tag=\"Untagged\" active=true position=(0, 0, 0) components=[]\n"
              "  \"First\" tag=\"Untagged\" active=true position=(0, 0, 0) components=[]\n"
              "  \"Second\" tag=\"Untagged\" active=true position=(0, 0, 0) components=[]\n");
}

// Beside its components, each object shows what a player reads on it and can do with it.
TEST(SceneDumpTest, ShowsEachLabelsTextAndEachControlsValueAndWhetherItCanBeUsed) {
    Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto make = [&](const char* name) -> GameObject& {
        GameObject& object = engine.createObject(name, &canvas.transform());
        // Done before the caller adds a control, which is why RectTransform leads the component
        // lists below.
        RectTransform::of(object);
        return object;
    };
    make("Title").addComponent<Text>().setText("<b>Day</b> 3 \"Rush\"");
    make("Play").addComponent<Button>();
    make("Locked").addComponent<Button>().setInteractable(false);
    make("Volume").addComponent<Slider>().setValue(0.25f);
    make("Sound").addComponent<Toggle>().setIsOn(false);
    auto& quality = make("Quality").addComponent<Dropdown>();
    quality.setOptions({"Low", "High"});
    // Indices count from 0, so 1 is High; the options are set first so that the index has one to
    // name.
    quality.setValue(1);
    make("Name").addComponent<InputField>().setText("Asha");
    engine.flushCreations();

    const std::string dump = app::SceneDump::text(engine);
    // Rows without a name are still unambiguous: only Play can yield a Button with
    // interactable=true. The closing newline makes a row fail if another field follows its last
    // one.
    for (const char* line : {"\"Title\" tag=\"Untagged\" active=true position=(0, 0, 0) "
                             "components=[RectTransform, Text] text=\"Day 3 \\\"Rush\\\"\"\n",
                             "components=[RectTransform, Button] interactable=true\n",
                             "\"Locked\" tag=\"Untagged\" active=true position=(0, 0, 0) "
                             "components=[RectTransform, Button] interactable=false\n",
                             "components=[RectTransform, Slider] value=0.25 interactable=true\n",
                             "components=[RectTransform, Toggle] on=false interactable=true\n",
                             "components=[RectTransform, Dropdown] value=1 option=\"High\" interactable=true\n",
                             "components=[RectTransform, InputField] value=\"Asha\" interactable=true\n"})
        EXPECT_THAT(dump, ::testing::HasSubstr(line));
}

} // namespace
