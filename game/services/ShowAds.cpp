/*
 * Looks the advert service up at start and hands it this scene's time-out and count step.
 */
#include "game/services/ShowAds.hpp"

#include "game/services/AdsManager.hpp"

namespace game {

void ShowAds::start() {
    adsManager = AdsManager::instance;
    if (adsManager)
        adsManager->LoadAdInterstitial(maxDelayTime, addToCount);
}

} // namespace game
