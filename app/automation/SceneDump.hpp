#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace app {

// The scene's objects as plain text, for scripts and tests to read and to compare between runs.
// One object a line, indented two spaces per depth, in hierarchy order: top-level objects in
// creation order, each followed by its children in sibling order.
//
//     "Canvas" tag="Untagged" active=true position=(540, 960, 0) components=[Canvas, RectTransform]
//       "StartButton" tag="Untagged" active=false position=(540, 400, 0) components=[RectTransform, Button]
//
// `active` is the object's own flag (an active child of an inactive parent says true; its
// parent's line above it says false). The position is the world position; numbers are written
// in their shortest exact form, so equal scenes give equal text. Destroyed objects are left out.
class SceneDump {
public:
    static std::string text(const engine::Engine& engine);
    static std::string line(const engine::GameObject& object, int depth);
    // Writes text(engine) to a file; false when the file cannot be written.
    static bool write(const engine::Engine& engine, const std::filesystem::path& file);
};

} // namespace app
