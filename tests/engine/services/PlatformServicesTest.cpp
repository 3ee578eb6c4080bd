/*
 * Checks that PlatformServices keeps a record of what a game asks of the device, even where no
 * device can respond. Vibrations go to a fake motor and are compared with the recorded pulses.
 * Analytics events and opened addresses are read back from the headless side.
 */
#include "engine/services/PlatformServices.hpp"

#include "engine/core/EngineFixture.hpp"
#include "engine/headless/HeadlessPlatform.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using engine::PlatformServices;

// A motor that remembers what it was asked and answers as told.
class FakeMotor final : public engine::VibrationMotor {
public:
    explicit FakeMotor(bool works) : works_(works) {}
    // The request is noted before the answer is given, so a motor that reports failure still shows
    // what it was asked.
    bool vibrate(std::uint32_t milliseconds) override {
        asked.push_back(milliseconds);
        return works_;
    }
    std::vector<std::uint32_t> asked;

private:
    bool works_;
};

class PlatformServicesTest : public enginetest::EngineFixture {};

TEST_F(PlatformServicesTest, EveryVibrationIsRecordedWithItsTimeWhetherOrNotAMotorFeltIt) {
    auto& vibration = PlatformServices::of(engine).vibration();
    EXPECT_EQ(&PlatformServices::of(engine).vibration(), &vibration) << "one set of services per engine";
    // Thirty frames are half a second, which is where the 0.5 and later the 1.0 in the pulse times
    // come from.
    frames(30);
    vibration.vibrate(250);
    vibration.vibrate(0); // asks for nothing
    auto motor = std::make_shared<FakeMotor>(true);
    vibration.setMotor(motor);
    frames(30);
    // The motor takes 32 bits, so the largest 64-bit request has to reach it as the largest 32-bit
    // one.
    vibration.vibrate(std::numeric_limits<std::int64_t>::max());
    vibration.setMotor(std::make_shared<FakeMotor>(false)); // no pad connected
    vibration.vibrate(20);

    const auto& pulses = vibration.pulses();
    // Four calls leave three pulses, as the one for 0 is not recorded. The first is unfelt because
    // no motor was set yet.
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].milliseconds, 250);
    EXPECT_NEAR(pulses[0].time, 0.5, 1e-6);
    EXPECT_FALSE(pulses[0].felt);
    EXPECT_TRUE(pulses[1].felt);
    EXPECT_NEAR(pulses[1].time, 1.0, 1e-6);
    // A single entry: the last pulse went to the motor that replaced this one.
    EXPECT_EQ(motor->asked, (std::vector<std::uint32_t>{std::numeric_limits<std::uint32_t>::max()}));
    EXPECT_EQ(pulses[2].milliseconds, 20);
    EXPECT_FALSE(pulses[2].felt);
}

TEST_F(PlatformServicesTest, HeadlessAnalyticsAndAddressesAreRecorded) {
    auto& services = PlatformServices::of(engine);
    EXPECT_EQ(services.analytics().customEvent("Arena", {{"Score1", 12}, {"Revive", "Success"}}),
              engine::AnalyticsResult::Ok);
    // Stops the test if nothing was recorded, since the next check indexes the first event.
    ASSERT_EQ(services.recordedAnalytics().events().size(), 1u);
    EXPECT_EQ(std::get<std::string>(services.recordedAnalytics().events()[0].parameters[1].second),
              "Success");

    EXPECT_TRUE(engine.openUrl("https://example.org/privacy"));
    // A cast to a reference throws if the fixture's engine runs on another platform, so the test
    // fails here rather than reading the wrong object.
    auto& platform = dynamic_cast<engine::HeadlessPlatform&>(engine.platform());
    EXPECT_EQ(platform.openedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
}

} // namespace
