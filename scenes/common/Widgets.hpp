#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Button.hpp"

#include <string>

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine

// The pieces the menu screens are made of: canvases, pictures, labels and buttons in the menu's
// look. Sizes and positions are canvas units of the 1080 x 1920 portrait reference.
namespace scenes::widgets {

struct ButtonStyle {
    engine::Color fill;
    engine::Color text;
};
ButtonStyle primaryButton();   // the one thing to press: gold with navy text
ButtonStyle secondaryButton(); // police blue with white text
ButtonStyle quietButton();     // light blue with navy text
ButtonStyle dangerButton();    // red with white text

// A screen-space canvas that keeps the whole reference rectangle on screen.
engine::GameObject& makeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0);

// Pins a rectangle to one point of its parent: `anchor` and `pivot` are fractions, `position` the
// pivot's offset from the anchor.
engine::RectTransform& place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 pivot,
                             engine::Vector2 position, engine::Vector2 size);
// Stretches a rectangle over its whole parent.
engine::RectTransform& fill(engine::GameObject& object);

engine::GameObject& makeImage(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                              engine::Sprite sprite, engine::Vector2 size);
engine::Text& makeLabel(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                        const std::string& text, float fontSize, engine::Color color, engine::Vector2 size,
                        engine::Alignment alignment = engine::Alignment::MiddleCenter, bool bold = false);
// A rounded button with a centred label (a child named "Label").
engine::Button& makeButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                           const std::string& text, ButtonStyle style, engine::Vector2 size,
                           float fontSize = 54);
// A card that stacks its children from the top, centred, `spacing` apart.
engine::GameObject& makeCard(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             engine::Vector2 size, float spacing);

} // namespace scenes::widgets
