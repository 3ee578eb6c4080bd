#include "game/services/AdsManager.hpp"

#include "engine/core/Engine.hpp"
#include "game/services/LongLivedService.hpp"

namespace game {

engine::Handle<AdsManager> AdsManager::instance;

void AdsManager::awake() {
    keepFirstInstance(*this, instance);
}

void AdsManager::start() {
    isTestAd = false;
}

void AdsManager::onDestroy() {
    forgetInstance(*this, instance);
}

void AdsManager::LoadAdInterstitial(float maxTime, float countAdded) {
    maxTimeTillShow = maxTime;
    currentCount += countAdded;
    log().info("Advert occasion: count {} of {}", currentCount, countTillShow);
    // The time-out starts first but needs the advert routine's handle, filled in just after.
    auto advert = std::make_shared<engine::RoutineHandle>();
    startRoutine(timeOut(advert));
    *advert = startRoutine(showWhenDue());
}

engine::Routine AdsManager::timeOut(std::shared_ptr<const engine::RoutineHandle> advert) {
    // Read now: a newer request may change maxTimeTillShow while this one waits.
    co_await engine::WaitForSecondsRealtime{maxTimeTillShow};
    if (engine().routines().isRunning(*advert))
        stopRoutine(*advert);
}

// The count must land exactly on countTillShow: a count that steps over it never shows again.
engine::Routine AdsManager::showWhenDue() {
    if (currentCount != static_cast<float>(countTillShow))
        co_return;
    co_await engine::WaitForSecondsRealtime{showDelaySeconds};
    advertBreak();
    co_await engine::NextFrame{};
    currentCount = 0;
}

// Where a phone build would show the placement; here the break is only noted.
void AdsManager::advertBreak() {
    ++advertBreaks;
    log().info("Advert break due ({}): no advertising service, nothing is shown", interstitialAd);
}

} // namespace game
