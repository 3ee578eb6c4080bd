/*
 * Drives advert pacing through scene loads and simulated time. The pacing tests compare
 * advertBreaks and currentCount on the AdsManager that stays alive, so each expected pair depends
 * on the occasions before it. The expected values show a count that starts at 1, grows with each
 * occasion, and falls back to 0 when it meets exactly 2 and the advert is shown.
 */
#include "game/services/AdsManager.hpp"

#include "game/patrol/PatrolFixture.hpp"
#include "game/services/ShowAds.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Each scene of the build list brings its own copy of the advert service (as every scene that
// may be opened first must) and one advert occasion.
class AdPacingTest : public patroltest::PatrolFixture {
protected:
    void addOccasionScene(float addToCount, float maxDelay) {
        // Both numbers are captured by value because the lambda runs again at each load, after
        // this call has returned.
        engine.sceneList().add("occasion", [addToCount, maxDelay](engine::Engine& e) {
            e.createObject("AdsManager").addComponent<game::AdsManager>();
            auto& ads = e.createObject("ShowAds").addComponent<game::ShowAds>();
            ads.addToCount = addToCount;
            ads.maxDelayTime = maxDelay;
        });
    }

    // The float can be compared exactly because the counts are multiples of 0.5, which binary
    // floats hold without rounding.
    struct Seen {
        int adverts;
        float count;
        bool operator==(const Seen&) const = default;
    };
    friend void PrintTo(const Seen& s, std::ostream* os) {
        *os << "{" << s.adverts << ", " << s.count << "}";
    }

    // Loads the scene `occasions` times, a second apart, and notes what the live service holds.
    std::vector<Seen> run(int occasions) {
        std::vector<Seen> seen;
        for (int i = 0; i < occasions; ++i) {
            engine.loadScene(0);
            // A second outlasts the 0.2 s show delay, so an advert due from this load is counted
            // before the note is taken.
            seconds(1);
            EXPECT_TRUE(game::AdsManager::instance);
            seen.push_back(
                {game::AdsManager::instance->advertBreaks, game::AdsManager::instance->currentCount});
        }
        return seen;
    }
};

TEST_F(AdPacingTest, EverySecondOccasionShowsAnAdvertWithTheDefaults) {
    addOccasionScene(1, 1.5f);
    EXPECT_EQ(run(5), (std::vector<Seen>{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}));
    EXPECT_EQ(engine.findObjectsOfType<game::AdsManager>().size(), 1u) << "later copies destroy themselves";
    EXPECT_FALSE(game::AdsManager::instance->isTestAd);
}

TEST_F(AdPacingTest, CountSteppingOverTheThresholdNeverShowsAgain) {
    addOccasionScene(1.5f, 1.5f);
    // 1 + 1.5 = 2.5 skips 2, and with no advert nothing brings the count back down.
    EXPECT_EQ(run(3), (std::vector<Seen>{{0, 2.5f}, {0, 4}, {0, 5.5f}}));
}

TEST_F(AdPacingTest, HalfStepsShowAfterTwoOccasionsThenEveryFour) {
    addOccasionScene(0.5f, 1.5f);
    const auto seen = run(6);
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 1.5f}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 1.5f}, {2, 0}}));
}

TEST_F(AdPacingTest, TimeOutShorterThanTheShowDelayDropsTheAdvertAndKeepsTheCount) {
    addOccasionScene(1, 0.1f);
    // The first occasion does reach 2, but its time-out at 0.1 s comes before the advert at 0.2 s;
    // without a reset the count then climbs past 2.
    EXPECT_EQ(run(3), (std::vector<Seen>{{0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(AdPacingTest, WithoutAServiceAnOccasionDoesNothing) {
    scene([&] { engine.createObject("ShowAds").addComponent<game::ShowAds>(); });
    seconds(1);
    EXPECT_FALSE(game::AdsManager::instance);
    EXPECT_FALSE(logged("Advert"));
}

TEST_F(AdPacingTest, ShortTimeOutOfANewerRequestLeavesThePendingAdvertAlone) {
    game::AdsManager* ads = nullptr;
    scene([&] { ads = &engine.createObject("AdsManager").addComponent<game::AdsManager>(); });
    frames(1);
    ads->LoadAdInterstitial(1.5f, 1);  // count 2: due after 0.2 s
    ads->LoadAdInterstitial(0.05f, 1); // count 3: its own advert routine ends at once
    seconds(1);
    EXPECT_EQ(ads->advertBreaks, 1) << "each time-out stops only its own request's advert";
    EXPECT_EQ(ads->currentCount, 0);
}

} // namespace
