#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The build list: every scene the game can load, by index and by name. A scene is a function
// that builds its objects.
class SceneList {
public:
    using Builder = std::function<void(Engine&)>;
    struct Entry {
        std::string name;
        Builder build;
    };

    int add(std::string name, Builder build) {
        entries_.push_back({std::move(name), std::move(build)});
        return static_cast<int>(entries_.size()) - 1;
    }
    // Puts a scene at `index` (clamped to the list), moving the scenes from there on one place up.
    // For scenes added at start-up only: a loaded scene keeps the index it was loaded at.
    int insert(int index, std::string name, Builder build) {
        const int at = index < 0 ? 0 : (index > count() ? count() : index);
        entries_.insert(entries_.begin() + at, {std::move(name), std::move(build)});
        return at;
    }
    int count() const { return static_cast<int>(entries_.size()); }
    const Entry* at(int index) const {
        return index >= 0 && index < count() ? &entries_[static_cast<std::size_t>(index)] : nullptr;
    }
    std::optional<int> indexOf(std::string_view name) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].name == name)
                return static_cast<int>(i);
        return std::nullopt;
    }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
