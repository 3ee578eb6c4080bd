#include "app/automation/SceneDump.hpp"

#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Siren : Script {};

TEST(SceneDumpTest, WritesTheHierarchyOneObjectALineIndentedByDepth) {
    Engine engine;
    GameObject& world = engine.createObject("World");
    world.setTag("Ground");
    world.transform().setPosition({1, 2, 0});
    GameObject& car = engine.createObject("Police \"Car\"", &world.transform());
    car.transform().setLocalPosition({0.5f, -2, -0.0f});
    car.addComponent<Siren>();
    car.addComponent<Siren>();
    engine.createObject("Light", &car.transform()).setActive(false);
    GameObject& hud = engine.createObject("HUD");
    hud.transform().setPosition({-0.0f, 0, 0}); // written as 0, so runs that differ only in the sign agree
    engine.createObject("Second", &hud.transform());
    GameObject& first = engine.createObject("First", &hud.transform());
    first.transform().setAsFirstSibling();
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

} // namespace
