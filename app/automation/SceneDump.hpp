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
//       "StartButton" tag="Untagged" active=false position=(540, 400, 0) components=[RectTransform, Button] interactable=false
//         "Label" tag="Untagged" active=true position=(540, 400, 0) components=[RectTransform, Text] text="Start"
//
// After the components comes what a player reads and can do: a label's text without its markup
// (`text=`), an input field's, a slider's or a drop-down's value (`value=`, with the drop-down's
// `option=` text), a toggle's state (`on=`), and for every control whether it can be used now
// (`interactable=`: its own flag, active and enabled, and not shut off by a canvas group).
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
