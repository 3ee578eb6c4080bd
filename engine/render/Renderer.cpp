/*
 * Passes each freshly collected frame straight to the subclass's render().
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/RenderQueue.hpp"

namespace engine {

void Renderer::draw(Engine& engine) {
    render(engine, RenderQueue::collect(engine));
}

} // namespace engine
