#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <memory>
#include <string>

namespace game {

// The advert service, kept across scene loads. It paces full-screen adverts: each occasion (a
// scene with a ShowAds) adds to a count, and an advert falls due when the count lands exactly on
// countTillShow; a request that is not shown within its time-out is dropped. There is no
// advertising service behind it: each occasion and each break that falls due is logged (the break
// is counted in `advertBreaks`), and nothing is shown in its place.
class AdsManager : public engine::Script {
public:
    static engine::Handle<AdsManager> instance;

    bool isTestAd = true; // off once the service starts
    int countTillShow = 2;
    float currentCount = 1;
    std::string interstitialAd = "InterstitialVideo";
    float maxTimeTillShow = 0;
    std::string PlayStoreID;
    int advertBreaks = 0; // breaks that fell due

    static constexpr float showDelaySeconds = 0.2f; // real time

    void awake() override;
    void start() override;
    void onDestroy() override;

    // One advert occasion: `countAdded` more on the count, shown only within `maxTime` real seconds.
    void LoadAdInterstitial(float maxTime, float countAdded);
    void InitializeAdvertisement() {}

private:
    engine::Routine timeOut(std::shared_ptr<const engine::RoutineHandle> advert);
    engine::Routine showWhenDue();
    void advertBreak();
};

} // namespace game
