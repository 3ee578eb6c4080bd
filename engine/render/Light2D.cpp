/*
 * Fades a light by distance with a power curve between its two radii.
 */
#include "engine/render/Light2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Light2D::brightnessAt(float distance) const {
    if (type == Type::Global || distance <= innerRadius)
        return intensity;
    // With outerRadius at or below innerRadius one of the two returns always applies, so the
    // division never sees zero.
    if (distance >= outerRadius)
        return 0;
    const float t = (distance - innerRadius) / (outerRadius - innerRadius);
    // The exponent runs from 1 to 4: halfway out, falloff 0 leaves 0.5 of the intensity and
    // falloff 1 leaves 0.0625.
    const float exponent = 1 + 3 * std::clamp(falloffIntensity, 0.0f, 1.0f);
    return intensity * std::pow(1 - t, exponent);
}

} // namespace engine
