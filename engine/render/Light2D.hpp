#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

// A 2D light, drawn as a soft glow over the sprites. A point light shines around its object's
// position: full strength within innerRadius, fading to nothing at outerRadius (world units). A
// global light tints the whole view.
class Light2D : public Component {
public:
    enum class Type { Global, Point };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float innerRadius = 0;
    float outerRadius = 1;
    // The shape of the fade between the radii: 0 fades evenly, 1 drops quickly after the inner
    // radius and leaves a long faint tail.
    float falloffIntensity = 0.5f;

    // Light strength (intensity included) at `distance` from the light's centre; a global light
    // is the same everywhere. Shared by the back end and tests so the glow has one definition.
    float brightnessAt(float distance) const;
};

} // namespace engine
