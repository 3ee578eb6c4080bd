#pragma once

#include "engine/math/Color.hpp"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// How a sprite is shaded: a base colour that multiplies the renderer's tint, an optional
// highlight glow, and named float properties that scripts feed (a clock, a strength). Materials
// are shared: renderers hold a std::shared_ptr<Material>, so changing one material changes every
// sprite that uses it, and swapping a renderer's material is how a tile is highlighted.
class Material {
public:
    // A glow of `color` drawn over the sprite, its strength swinging between minStrength and
    // maxStrength `pulseFrequency` times a second (0: steady at maxStrength).
    struct Highlight {
        bool enabled = false;
        Color color = Color::white();
        float pulseFrequency = 1;
        float minStrength = 0.25f;
        float maxStrength = 1;
        // When set and the material holds a float of this name, the pulse reads its clock from
        // that property, so a script decides which time the glow follows; otherwise it follows
        // real (unscaled) time, and keeps moving while the game is paused.
        std::string clockProperty;
    };

    explicit Material(std::string name = "Sprite") : name(std::move(name)) {}

    std::string name;
    Color color = Color::white();
    Highlight highlight;

    void setFloat(std::string_view property, float value) {
        floats_.insert_or_assign(std::string(property), value);
    }
    bool hasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
    float getFloat(std::string_view property, float fallback = 0) const;

    // The highlight's strength at this moment, 0 when the highlight is off. `unscaledTime` is the
    // clock used when the material has no clock property of its own.
    float highlightStrength(double unscaledTime) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

} // namespace engine
