#pragma once

#include "engine/math/Color.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// A drawn frame read back from the renderer: what screenshots are written from, and what render
// tests look at. Rows run top to bottom, three bytes (red, green, blue) a pixel.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // The pixel at (x, y), top-left origin; black outside the frame.
    Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return Color::black();
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
    }
    // True when every pixel has the same colour: nothing was drawn over the background.
    bool blank() const {
        for (std::size_t i = 3; i + 2 < rgb.size(); i += 3)
            if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2])
                return false;
        return true;
    }
};

} // namespace engine
