#pragma once

#include "engine/render/Renderer.hpp"

namespace engine {

// A renderer that draws nothing and keeps the last frame it was given, so tests can see what
// the window would have shown.
class RecordingRenderer : public Renderer {
public:
    int framesRendered() const { return framesRendered_; }
    const RenderFrame& lastFrame() const { return last_; }

protected:
    void render(Engine&, const RenderFrame& frame) override {
        last_ = frame;
        ++framesRendered_;
    }

private:
    RenderFrame last_;
    int framesRendered_ = 0;
};

} // namespace engine
