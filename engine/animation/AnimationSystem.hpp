#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {

class Animator;
class Engine;

// Advances every enabled Animator at the engine's animate step, each on game or real time as it
// asks, in the order they were enabled.
class AnimationSystem : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Animation;
    // The engine's animation system, added on first use.
    static AnimationSystem& of(Engine& engine);

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t size() const { return animators_.size(); }

    void animate(Engine& engine) override;

private:
    std::vector<Handle<Animator>> animators_;
};

} // namespace engine
