/*
 * Combines the common widgets into the lab's own pieces. A modal hands back its card rather than
 * the layer, so a caller fills the card with lines, rows and buttons and reaches the layer as the
 * card's parent when the panel has to be shown or hidden.
 */
#include "scenes/research/LabWidgets.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/LabSounds.hpp"
#include "scenes/research/LabPalette.hpp"

namespace scenes::research::labWidgets {

using engine::GameObject;
using engine::Vector2;

GameObject& modal(engine::Engine& engine, engine::Transform& canvas, const std::string& name,
                  Vector2 cardSize, float spacing) {
    GameObject& panel = engine.createObject(name, &canvas);
    widgets::fill(panel);
    panel.addComponent<engine::Image>().setColor(colors::dim);
    // The card's name is derived from the panel's: MythsPanel gets MythsPanelCard.
    GameObject& card = widgets::makeCard(engine, panel.transform(), name + "Card", cardSize, spacing);
    widgets::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
    // Only the layer is switched off. To open the panel, activate the layer: activating the card
    // would leave it under an inactive parent.
    panel.setActive(false);
    return card;
}

engine::Text& line(engine::Engine& engine, GameObject& card, const std::string& name, const std::string& text,
                   float fontSize, engine::Color color, Vector2 size, bool bold,
                   engine::Alignment alignment) {
    return widgets::makeLabel(engine, card.transform(), name, text, fontSize, color, size, alignment, bold);
}

engine::Text& iconRow(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                      engine::Sprite icon, const std::string& text, float fontSize, engine::Color color,
                      Vector2 size, bool bold) {
    GameObject& row = engine.createObject(name, &parent);
    engine::RectTransform::of(row).setSizeDelta(size);
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    // Gap and picture are taken from the height, and the label gets the rest: a row of 400 by 50
    // has a picture of 50, a gap of 10 and a label of 340. The width must therefore exceed 1.2
    // times the height.
    layout.setSpacing(size.y * 0.2f);
    layout.setChildAlignment(engine::Alignment::MiddleCenter);
    GameObject& picture =
        widgets::makeImage(engine, row.transform(), "Icon", std::move(icon), {size.y, size.y});
    // A tap on the picture goes through to what lies behind it, such as a button holding the row.
    picture.getComponent<engine::Image>()->setRaycastTarget(false);
    return widgets::makeLabel(engine, row.transform(), "Label", text, fontSize, color,
                              {size.x - size.y * 1.2f, size.y}, engine::Alignment::MiddleLeft, bold);
}

engine::Button& button(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                       const std::string& text, widgets::ButtonStyle style, Vector2 size, float fontSize) {
    engine::Button& made = widgets::makeButton(engine, parent, name, text, style, size, fontSize);
    // The listener captures nothing, so it depends on no object's lifetime; callers add the
    // button's real action beside it.
    made.onClick.add([] { game::LabSounds::play(game::LabSounds::Cue::Tap); });
    return made;
}

} // namespace scenes::research::labWidgets
