/*
 * Adds up speed and then height over each frame's step, keeping both sums in double and copying
 * them out as floats.
 */
#include "game/arena/LevelProgression.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace game::TapTiles {

engine::Handle<LevelProgression> LevelProgression::instance;

void LevelProgression::awake() {
    instance = this;
    speed_ = Speed;
    height_ = transform().localPosition().y;
}

void LevelProgression::onDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void LevelProgression::update() {
    if (GameOver)
        return;
    const double step = time().deltaTime;
    // `Speed` was last written as the rounded `speed_`, so a difference means an outside write,
    // which the next sum would otherwise overwrite.
    if (Speed != static_cast<float>(speed_))
        speed_ = Speed; // set from outside since the last frame
    // A factor of 1.5 adds 0.025 to the speed over one second.
    speed_ += SpeedIncreaseFactor / 60.0 * step;
    Speed = static_cast<float>(speed_);
    height_ += speed_ * step;
    engine::Vector3 position = transform().localPosition();
    position.y = static_cast<float>(height_);
    transform().setLocalPosition(position);
}

} // namespace game::TapTiles
