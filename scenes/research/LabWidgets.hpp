#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Alignment.hpp"
#include "scenes/common/Widgets.hpp"

#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The lab's own pieces on top of the common widgets: panels over the whole screen, lines of text in
// a card, a picture beside a label. Sizes are canvas units.
namespace scenes::research::labWidgets {

// A full-screen dim layer that takes every tap, with a card in its middle; returns the card. The
// layer is the panel (named `name`), built inactive.
engine::GameObject& modal(engine::Engine& engine, engine::Transform& canvas, const std::string& name,
                          engine::Vector2 cardSize, float spacing);
// A line of text across a card.
engine::Text& line(engine::Engine& engine, engine::GameObject& card, const std::string& name,
                   const std::string& text, float fontSize, engine::Color color, engine::Vector2 size,
                   bool bold = false, engine::Alignment alignment = engine::Alignment::MiddleCenter);
// A row with a picture on the left and a label after it, centred as a whole in `size`; returns the label.
engine::Text& iconRow(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                      engine::Sprite icon, const std::string& text, float fontSize, engine::Color color,
                      engine::Vector2 size, bool bold = true);
// A button of the lab: the common button, with the lab's tap sound when pressed.
engine::Button& button(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                       const std::string& text, widgets::ButtonStyle style, engine::Vector2 size,
                       float fontSize = 52);

} // namespace scenes::research::labWidgets
