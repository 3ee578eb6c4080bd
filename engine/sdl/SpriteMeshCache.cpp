/*
 * Finds a picture's mesh by the address of its shape list, tessellating it on first sight and
 * stamping each lookup with the frame.
 */
#include "engine/sdl/SpriteMeshCache.hpp"

#include "engine/sdl/ShapeTessellator.hpp"

namespace engine {

const UiMesh& SpriteMeshCache::meshOf(const Sprite& sprite, std::uint64_t frame) {
    static const UiMesh none;
    if (sprite.kind() != Sprite::Kind::Shapes)
        return none;
    auto [it, added] = entries_.try_emplace(&sprite.shapes());
    Entry& entry = it->second;
    if (added) {
        entry.sprite = sprite;
        entry.mesh = ShapeTessellator::tessellate(sprite.shapes());
    }
    entry.lastUsed = frame;
    return entry.mesh;
}

void SpriteMeshCache::evictIdle(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    // The age is unsigned, so frame must not lie behind a stamp: 5 - 6 would wrap to a huge age.
    std::erase_if(entries_, [&](const auto& item) { return frame - item.second.lastUsed > maxIdleFrames; });
}

} // namespace engine
