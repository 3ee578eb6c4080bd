#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace engine {

// Keeps a label showing a value that scripts hold but do not display themselves (the sanitizer
// stock on its button, the number of violators still free): the text is read every frame.
class LiveLabel : public engine::Script {
public:
    engine::Handle<engine::Text> label;
    std::function<std::string()> source;

    void start() override { refresh(); }
    void update() override { refresh(); }

private:
    void refresh();
};

} // namespace engine
