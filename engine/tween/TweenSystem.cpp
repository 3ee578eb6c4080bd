#include "engine/tween/TweenSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/TweenState.hpp"

#include <algorithm>

namespace engine {

TweenSystem& TweenSystem::of(Engine& engine) {
    if (auto* system = engine.system<TweenSystem>())
        return *system;
    return engine.addSystem<TweenSystem>(engine);
}

void TweenSystem::add(std::shared_ptr<TweenState> tween) {
    tweens_.push_back(std::move(tween));
}

int TweenSystem::killTweensOf(const Transform& target, bool complete) {
    int killed = 0;
    for (const auto& tween : tweens_) {
        if (!tween->alive() || !tween->targets(target))
            continue;
        if (complete)
            tween->complete(false, engine_.log());
        tween->kill();
        ++killed;
    }
    return killed;
}

void TweenSystem::killAll() {
    for (auto& tween : tweens_)
        tween->kill();
    tweens_.clear();
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->alive(); }));
}

void TweenSystem::animate(Engine& engine) {
    // Completion callbacks may create objects and start tweens; new tweens wait for the next frame.
    Engine::CreationBatch batch(engine);
    const Time& time = engine.time();
    // A snapshot: callbacks may also kill tweens, and it keeps each alive through its own callback.
    for (const auto& tween : std::vector(tweens_))
        tween->advance(tween->unscaled() ? time.unscaledDeltaTime : time.deltaTime, engine.log());
    sweep();
}

void TweenSystem::endFrame(Engine&) {
    sweep();
}

void TweenSystem::sweep() {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
}

} // namespace engine
