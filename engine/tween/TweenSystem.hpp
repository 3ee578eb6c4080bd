#pragma once

#include "engine/core/EngineSystem.hpp"

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Transform;
class TweenState;

// Runs every tween at the engine's animate step, on game or real time as each asks, and forgets
// tweens that ended or whose target was destroyed.
class TweenSystem : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Tweens;
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    // The engine's tween system, added on first use.
    static TweenSystem& of(Engine& engine);

    void add(std::shared_ptr<TweenState> tween);
    int killTweensOf(const Transform& target, bool complete);
    void killAll();
    // Tweens still running (dead targets are counted until the next frame's sweep).
    std::size_t activeCount() const;

    void animate(Engine& engine) override;
    void endFrame(Engine& engine) override;

private:
    void sweep();

    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
