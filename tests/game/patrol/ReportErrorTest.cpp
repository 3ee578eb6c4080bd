/*
 * Checks how a trigger zone reports the objects that enter it. Each intruder adds its name and
 * position to reportCode, opens the panel and logs an error. The label receives the whole code
 * again each time, so earlier intruders repeat in the text.
 */
#include "game/patrol/ReportError.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/PatrolFixture.hpp"

#include <gtest/gtest.h>

namespace {

class ReportErrorTest : public patroltest::PatrolFixture {
protected:
    // The position is set inside the scene step, before any frame runs, so the zone first meets
    // the object at its final place.
    engine::GameObject& intruder(const char* name, engine::Vector3 at) {
        engine::GameObject* object = nullptr;
        scene([&] {
            object = &engine.createObject(name);
            object->transform().setPosition(at);
            object->addComponent<engine::Rigidbody2D>();
            object->addComponent<engine::BoxCollider2D>();
        });
        return *object;
    }
};

TEST_F(ReportErrorTest, EachIntruderIsAddedAndThePanelShowsTheWholeCodeAgain) {
    game::ReportError* zone = nullptr;
    engine::GameObject* panel = nullptr;
    scene([&] {
        panel = &engine.createObject("ReportPanel");
        auto& label = engine.createObject("ReportText", &panel->transform()).addComponent<engine::Text>();
        panel->setActive(false);
        auto& zoneObject = engine.createObject("Zone");
        zoneObject.transform().setPosition({50, 50, 0});
        zoneObject.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
        zone = &zoneObject.addComponent<game::ReportError>();
        zone->ReportPanel = panel;
        zone->reportText = &label;
    });
    frames(1);
    EXPECT_FALSE(panel->activeSelf());

    intruder("A", {50.5f, 49.75f, 0});
    frames(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(zone->reportCode, "Ax50.5y49.75 ");
    EXPECT_EQ(zone->reportText->text(), "Ax50.5y49.75 ");

    intruder("B", {50, 50, 0});
    frames(2);
    // The first report wrote "A". The code then grew to "A B" and was added to the text as a
    // whole, giving A, A, B.
    EXPECT_EQ(zone->reportText->text(), "Ax50.5y49.75 Ax50.5y49.75 Bx50y50 ");
    EXPECT_EQ(loggedCount("error"), 2u);
}

} // namespace
