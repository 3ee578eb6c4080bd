#include "engine/render/Material.hpp"

#include <cmath>
#include <numbers>

namespace engine {

float Material::getFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

float Material::highlightStrength(double unscaledTime) const {
    if (!highlight.enabled)
        return 0;
    if (highlight.pulseFrequency <= 0)
        return highlight.maxStrength;
    const double clock = !highlight.clockProperty.empty() && hasFloat(highlight.clockProperty)
                             ? getFloat(highlight.clockProperty)
                             : unscaledTime;
    // A cosine starting at its low point: the glow fades in from minStrength when the clock starts.
    const double phase = 2 * std::numbers::pi * highlight.pulseFrequency * clock;
    const float swing = static_cast<float>(0.5 * (1 - std::cos(phase)));
    return highlight.minStrength + (highlight.maxStrength - highlight.minStrength) * swing;
}

} // namespace engine
