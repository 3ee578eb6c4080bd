#include "game/arena/LevelProgression.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace game::TapTiles {

engine::Handle<LevelProgression> LevelProgression::instance;

void LevelProgression::awake() {
    instance = this;
    height_ = transform().localPosition().y;
}

void LevelProgression::onDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void LevelProgression::update() {
    if (GameOver)
        return;
    const float step = time().deltaTime;
    Speed += SpeedIncreaseFactor / 60.0f * step;
    height_ += static_cast<double>(Speed) * step;
    engine::Vector3 position = transform().localPosition();
    position.y = static_cast<float>(height_);
    transform().setLocalPosition(position);
}

} // namespace game::TapTiles
