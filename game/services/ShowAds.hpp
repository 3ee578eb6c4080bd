#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class AdsManager;

// Placed in a scene: one advert occasion when the scene starts, if the advert service is alive.
class ShowAds : public engine::Script {
public:
    float addToCount = 1;
    float maxDelayTime = 1.5f; // real seconds
    engine::Handle<AdsManager> adsManager;

    void start() override;
};

} // namespace game
