#include "app/automation/SceneDump.hpp"

#include "engine/core/Engine.hpp"

#include <fmt/core.h>
#include <fstream>

namespace app {

namespace {

// Quoted, so names with spaces stay one field.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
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

void appendTree(std::string& out, const engine::GameObject& object, int depth) {
    out += SceneDump::line(object, depth);
    out += '\n';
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
        if (!components.empty())
            components += ", ";
        components += component->typeName();
    }
    const engine::Vector3 p = object.transform().position();
    return fmt::format("{:{}}{} tag={} active={} position=({}, {}, {}) components=[{}]", "", depth * 2,
                       quoted(object.name()), quoted(object.tag()), object.activeSelf(), tidy(p.x), tidy(p.y),
                       tidy(p.z), components);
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
    out.close();
    return static_cast<bool>(out);
}

} // namespace app
