/*
 * Finds or adds an object's tint and reads the colour to draw with.
 */
#include "engine/animation/Tint.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

Tint& Tint::of(GameObject& object) {
    if (auto* tint = object.getComponent<Tint>())
        return *tint;
    return object.addComponent<Tint>();
}

Color Tint::colorOf(const GameObject& object) {
    const auto* tint = object.getComponent<Tint>();
    // Multiplying by white changes nothing, so it stands for no tint.
    return tint && tint->enabled() ? tint->color() : Color::white();
}

} // namespace engine
