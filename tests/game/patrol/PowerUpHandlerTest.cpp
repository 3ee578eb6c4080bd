/*
 * Checks the sanitizer power-up from its stock to its effects. The handler reads the saved stock
 * when it starts, shows its button if there is any, and raises a short opening shield. Using a
 * bottle heals 35, shields the car for five seconds, hides the button for the same time and writes
 * the reduced stock back. The tests measure the shield through the car's vulnerable flag, and
 * those that time a bottle's shield first wait out the opening one.
 */
#include "game/patrol/PowerUpHandler.hpp"

#include "game/patrol/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace {

class PowerUpHandlerTest : public patroltest::WorldFixture {
protected:
    void start(int stock, bool forcedShow = false) {
        // Must be saved before the world starts, since the handler takes its amount from the save
        // at start.
        save().save(game::keys::availableSanitizer, stock);
        startWorld({"###"}, [&] {
            carAt({0, 0, 0});
            button = &engine.createObject("SanitizerButton");
            handler = &makeHandler(forcedShow);
        });
    }

    game::PowerUpHandler& makeHandler(bool forcedShow = false) {
        auto& object = engine.createObject("PowerUps");
        auto& made = object.addComponent<game::PowerUpHandler>();
        made.playerCollide = carCheck;
        made.sanitizer = button;
        made.forcedShow = forcedShow;
        return made;
    }

    // The default of -100 cannot be mistaken for a real stock, so a key that was never written
    // differs from a stored 0.
    int storedStock() { return save().load(game::keys::availableSanitizer, -100); }

    engine::GameObject* button = nullptr;
    game::PowerUpHandler* handler = nullptr;
};

TEST_F(PowerUpHandlerTest, DayStartsWithTheStockReadAndAShortShield) {
    start(2);
    EXPECT_EQ(game::PowerUpHandler::instance.get(), handler);
    EXPECT_EQ(handler->sanitizerAmount, 2);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(carCheck->vulnerable);
    // The opening shield is still up at 1.6 s and gone at 1.8 s.
    seconds(1.6f);
    EXPECT_FALSE(carCheck->vulnerable);
    seconds(0.2f);
    EXPECT_TRUE(carCheck->vulnerable);
}

TEST_F(PowerUpHandlerTest, ButtonIsHiddenWithoutStockUnlessForcedIntoView) {
    start(0);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(PowerUpHandlerTest, ForcedButtonShowsWithoutStock) {
    start(0, true);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(PowerUpHandlerTest, SanitizerHealsShieldsHidesTheButtonAndSavesTheStock) {
    start(2);
    // Lets the opening shield run out, so that the shield seen after the use is the bottle's own.
    seconds(2);
    health->SetValue(60);
    handler->Sanitize();
    EXPECT_EQ(health->currentHealth(), 95);
    EXPECT_FALSE(carCheck->vulnerable);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(handler->sanitizerUsed, 1);
    EXPECT_EQ(handler->sanitizerAmount, 1);
    EXPECT_EQ(storedStock(), 1);
    EXPECT_EQ(trace->progress.substr(0, 1), "s");

    // Checks at 4.9 s and 5.1 s enclose the five second end of both the shield and the button's
    // pause.
    seconds(4.9f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(carCheck->vulnerable);
    seconds(0.2f);
    EXPECT_TRUE(button->activeSelf()) << "stock is left";
    EXPECT_TRUE(carCheck->vulnerable);
    EXPECT_NE(trace->progress.find(" p"), std::string::npos);
}

TEST_F(PowerUpHandlerTest, HealingStopsAtFullHealth) {
    start(1);
    // 80 plus 35 would be 115; the result is held at 100.
    health->SetValue(80);
    handler->Sanitize();
    EXPECT_EQ(health->currentHealth(), 100);
}

TEST_F(PowerUpHandlerTest, LastBottleLeavesTheButtonHiddenAfterItsPause) {
    start(1);
    handler->Sanitize();
    seconds(5.1f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(storedStock(), 0);
}

TEST_F(PowerUpHandlerTest, SecondUseKeepsTheShieldUpFiveSecondsFromItself) {
    start(2);
    seconds(2);
    handler->Sanitize();
    seconds(2);
    // The first shield would end at 5 s. This use at 2 s moves the end to 7 s, and the checks fall
    // at 6.5 s and 7.1 s.
    handler->Sanitize();
    seconds(4.5f); // 6.5 s after the first use
    EXPECT_FALSE(carCheck->vulnerable);
    seconds(0.6f);
    EXPECT_TRUE(carCheck->vulnerable);
}

TEST_F(PowerUpHandlerTest, TutorialUseLeavesTheSavedStockAlone) {
    start(3);
    handler->SanitizeWithoutUsingSanitizer();
    EXPECT_EQ(handler->sanitizerUsed, 1);
    // The amount in memory still drops from 3 to 2; the save alone is spared.
    EXPECT_EQ(handler->sanitizerAmount, 2);
    EXPECT_EQ(storedStock(), 3);
}

TEST_F(PowerUpHandlerTest, StockCarriesOverToTheNextDay) {
    start(3);
    handler->Sanitize();
    game::PowerUpHandler* nextDay = nullptr;
    // A second handler in the same engine plays the next day. It reads the 2 that the first one
    // saved and starts its own use count at 0.
    scene([&] { nextDay = &makeHandler(); });
    frames(1);
    EXPECT_EQ(nextDay->sanitizerAmount, 2);
    EXPECT_EQ(nextDay->sanitizerUsed, 0);
}

TEST_F(PowerUpHandlerTest, UseWithAnEmptyStockDoesNothing) {
    // Forcing the button into view makes it possible to press it with no stock, which is the case
    // tested here.
    start(0, true);
    health->SetValue(50);
    handler->Sanitize();
    EXPECT_EQ(health->currentHealth(), 50);
    EXPECT_EQ(handler->sanitizerAmount, 0);
    EXPECT_EQ(storedStock(), 0) << "the saved stock never goes below zero";
}

} // namespace
