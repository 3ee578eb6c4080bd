#include "engine/core/CaptureLogSink.hpp"

#include <algorithm>

namespace engine {

bool CaptureLogSink::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts lines that hold `text` anywhere, so tests need not repeat a whole line.
std::size_t CaptureLogSink::count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

} // namespace engine
