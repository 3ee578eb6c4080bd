#include "engine/animation/AnimationSystem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

AnimationSystem& AnimationSystem::of(Engine& engine) {
    if (auto* system = engine.system<AnimationSystem>())
        return *system;
    return engine.addSystem<AnimationSystem>();
}

void AnimationSystem::add(Animator& animator) {
    Handle<Animator> handle(animator);
    if (std::find(animators_.begin(), animators_.end(), handle) == animators_.end())
        animators_.push_back(handle);
}

void AnimationSystem::remove(Animator& animator) {
    std::erase(animators_, Handle<Animator>(animator));
}

void AnimationSystem::animate(Engine& engine) {
    // Event handlers may create objects (they wake when the batch closes) and enable or disable
    // animators, so the pass runs over a snapshot.
    Engine::CreationBatch batch(engine);
    const Time& time = engine.time();
    for (const Handle<Animator>& animator : std::vector(animators_)) {
        if (!animator || !animator->isActiveAndEnabled())
            continue;
        const bool unscaled = animator->updateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->advance(unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(animators_, [](const Handle<Animator>& animator) { return !animator; });
}

} // namespace engine
