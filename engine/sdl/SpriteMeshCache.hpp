#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/ui/UiMesh.hpp"

#include <cstdint>
#include <unordered_map>

namespace engine {

// The triangles of every picture drawn from shapes, tessellated once per picture (not per
// sprite renderer: a hundred tiles that share a road picture share one mesh) and kept while the
// picture is drawn. Pictures nobody has drawn for a while are dropped, so sprites made on the fly
// do not pile up.
class SpriteMeshCache {
public:
    // The unit-square mesh of a shapes sprite (see ShapeTessellator); empty for any other sprite.
    // `frame` marks the entry as in use.
    const UiMesh& meshOf(const Sprite& sprite, std::uint64_t frame);
    // Drops pictures not drawn in the last `maxIdleFrames` frames.
    void evictIdle(std::uint64_t frame, std::uint64_t maxIdleFrames);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Sprite sprite; // keeps the picture, and with it the key's address, alive
        UiMesh mesh;
        std::uint64_t lastUsed = 0;
    };
    // Sprites compare by picture but have no hash. The address of a picture's shape list lives
    // inside the shared picture, so while the entry holds a copy of the sprite that address names
    // that one picture and cannot be reused by another.
    std::unordered_map<const void*, Entry> entries_;
};

} // namespace engine
