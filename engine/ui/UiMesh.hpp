#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"

#include <vector>

namespace engine {

// One corner of a triangle to draw: a position, the point of the sprite's picture that lands
// there (texture coordinates with (0, 0) at the picture's top-left, as SDL counts them) and a
// colour. It maps one to one onto SDL_Vertex.
struct UiVertex {
    Vector2 position;
    Vector2 texCoord;
    Color color;
};

// Triangles for SDL_RenderGeometry: every three indices make one triangle.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
};

} // namespace engine
