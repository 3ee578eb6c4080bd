/*
 * Walks the object tree depth first and writes a line for each object, parents before their
 * children. The tree walk calls the public line function for the text of an object and adds the
 * newline itself, and the file writer stores exactly what the text function returns. Nothing in
 * the scene is changed, so a dump can be taken in the middle of a run.
 */
#include "app/automation/SceneDump.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

#include <fmt/core.h>
#include <fstream>

namespace app {

namespace {

// Quoted, so names with spaces stay one field.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Escaping quotes and backslashes leaves the closing quote unambiguous, and a newline
        // becomes a backslash and an n so that an object keeps to one line.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + '"';
}

// Minus zero reads as zero, so a run that lands on -0 does not differ from one that lands on 0.
float tidy(float value) {
    return value == 0 ? 0.0f : value;
}

// What a player reads and can do with the object: the text of a label, and the value of a control
// and whether it can be used now.
std::string playerView(const engine::GameObject& object) {
    // Each part brings its own leading space and an absent component adds nothing, so an object
    // with none of these leaves its line ending at the bracket.
    std::string view;
    if (const auto* label = object.getComponent<engine::Text>())
        view += " text=" + quoted(label->plainText());
    if (const auto* field = object.getComponent<engine::InputField>())
        view += " value=" + quoted(field->text());
    if (const auto* slider = object.getComponent<engine::Slider>())
        view += fmt::format(" value={}", slider->value());
    if (const auto* toggle = object.getComponent<engine::Toggle>())
        view += fmt::format(" on={}", toggle->isOn());
    if (const auto* dropdown = object.getComponent<engine::Dropdown>())
        view += fmt::format(" value={} option={}", dropdown->value(), quoted(dropdown->selectedText()));
    if (const auto* control = object.getComponent<engine::Selectable>())
        view += fmt::format(" interactable={}", control->isInteractable());
    return view;
}

void appendTree(std::string& out, const engine::GameObject& object, int depth) {
    out += SceneDump::line(object, depth);
    out += '\n';
    // Passing over a destroyed child leaves out everything below it as well.
    for (const engine::Transform* child : object.transform().children())
        if (!child->gameObject().destroyed())
            appendTree(out, child->gameObject(), depth + 1);
}

} // namespace

std::string SceneDump::line(const engine::GameObject& object, int depth) {
    std::string components;
    for (const auto& component : object.components()) {
        if (!component->alive())
            continue;
        // Tests the text so far, not the position, so a dead first component leaves no stray
        // comma.
        if (!components.empty())
            components += ", ";
        components += component->typeName();
    }
    const engine::Vector3 p = object.transform().position();
    // The first field pads an empty string to depth * 2 characters: depth 2 gives four spaces.
    return fmt::format("{:{}}{} tag={} active={} position=({}, {}, {}) components=[{}]{}", "", depth * 2,
                       quoted(object.name()), quoted(object.tag()), object.activeSelf(), tidy(p.x), tidy(p.y),
                       tidy(p.z), components, playerView(object));
}

std::string SceneDump::text(const engine::Engine& engine) {
    std::string out;
    for (const engine::GameObject* root : engine.rootObjects())
        appendTree(out, *root, 0);
    return out;
}

bool SceneDump::write(const engine::Engine& engine, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text(engine);
    // Closing flushes the buffer, so a write that fails only then still shows in the result below.
    // A file that did not open has already put the stream in a failed state.
    out.close();
    return static_cast<bool>(out);
}

} // namespace app
