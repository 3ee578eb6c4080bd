#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

class GameObject;

// A colour the renderer multiplies into this object's own picture or text (not its children's):
// what a clip's colour track animates, so clips need not know which kind of graphic they colour.
class Tint : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // The object's tint, added when it has none.
    static Tint& of(GameObject& object);
    // The object's tint colour, white when it has none (or it is disabled).
    static Color colorOf(const GameObject& object);

private:
    Color color_ = Color::white();
};

} // namespace engine
