#pragma once

#include "engine/ui/RichText.hpp"

#include <string_view>

namespace engine {

// What laying out text needs to know of a font, in pixels, for a style whose size is in pixels.
// The window back end answers from its TrueType fonts; tests can answer with a fixed-width font.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // How far the pen moves over `text`.
    virtual float width(std::string_view text, const TextStyle& style) = 0;
    // From the top of a line to its baseline.
    virtual float ascent(const TextStyle& style) = 0;
    // From one line's top to the next line's top.
    virtual float lineHeight(const TextStyle& style) = 0;
};

} // namespace engine
