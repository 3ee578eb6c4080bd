#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/render/RenderFrame.hpp"

namespace engine {

class Engine;

// The drawing system: at the draw step of every frame it gathers the world through the main
// camera (RenderQueue) and hands the frame to render(). The window back end implements
// render() with SDL; RecordingRenderer keeps frames for tests. A headless run needs no renderer
// at all.
class Renderer : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Drawing;
    void draw(Engine& engine) override;

protected:
    virtual void render(Engine& engine, const RenderFrame& frame) = 0;
};

} // namespace engine
