/*
 * Builds menu widgets by creating engine objects, attaching components to them and returning
 * references, so the caller can go on to position, fill or wire up the result. makeCanvas creates
 * a parentless root, while the other makers hang their object under the transform they are given.
 * makeButton and makeCard both start from makeImage, and makeButton adds a makeLabel child, so a
 * change in either basic maker reaches the composed widgets too. place and fill only adjust the
 * rectangle of an object that already exists. Nothing is remembered between calls.
 */
#include "scenes/common/Widgets.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/ColorBlock.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/menus/CanvasFitter.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"

namespace scenes::widgets {

using engine::Vector2;

namespace {

constexpr float buttonCorner = 36;
constexpr float cardCorner = 48;
constexpr float cardPadding = 48;

// Pressed buttons darken a little and locked ones fade, so the state reads at a glance.
engine::ColorBlock buttonColors() {
    // Only three states are set here; whatever else a ColorBlock holds keeps its default.
    engine::ColorBlock colors;
    colors.highlighted = {0.94f, 0.96f, 1.0f, 1};
    colors.pressed = {0.80f, 0.84f, 0.90f, 1};
    colors.disabled = {0.62f, 0.66f, 0.72f, 0.85f};
    return colors;
}

} // namespace

ButtonStyle primaryButton() {
    return {palette::badgeGold, palette::ink};
}
ButtonStyle secondaryButton() {
    return {palette::policeBlue, palette::onBlue};
}
ButtonStyle quietButton() {
    return {palette::cardEdge, palette::ink};
}
ButtonStyle dangerButton() {
    return {palette::policeRed, palette::onBlue};
}

engine::GameObject& makeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine.createObject(name);
    object.addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
    object.addComponent<game::CanvasFitter>();
    engine::RectTransform::of(object);
    return object;
}

engine::RectTransform& place(engine::GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    // Both anchors get the same point, so the rectangle keeps the size given here instead of
    // stretching with its parent.
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.setAnchors(anchor, anchor);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return rect;
}

engine::RectTransform& fill(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.stretch();
    return rect;
}

engine::GameObject& makeImage(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                              engine::Sprite sprite, Vector2 size) {
    // Only the size is set, not anchors or position: the caller follows up with place or fill, or
    // leaves it to a layout group on the parent.
    engine::GameObject& object = engine.createObject(name, &parent);
    engine::RectTransform::of(object).setSizeDelta(size);
    object.addComponent<engine::Image>().setSprite(std::move(sprite));
    return object;
}

engine::Text& makeLabel(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                        const std::string& text, float fontSize, engine::Color color, Vector2 size,
                        engine::Alignment alignment, bool bold) {
    engine::GameObject& object = engine.createObject(name, &parent);
    engine::RectTransform::of(object).setSizeDelta(size);
    auto& label = object.addComponent<engine::Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setAlignment(alignment);
    label.setBold(bold);
    return label;
}

engine::Button& makeButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                           const std::string& text, ButtonStyle style, Vector2 size, float fontSize) {
    // The same size goes to the drawn box and to the rectangle, so the picture matches the area it
    // is shown in.
    engine::GameObject& object =
        makeImage(engine, parent, name, art::roundedBox(name, size, buttonCorner, style.fill), size);
    auto& button = object.addComponent<engine::Button>();
    button.setColors(buttonColors());
    engine::Text& label = makeLabel(engine, object.transform(), "Label", text, fontSize, style.text, size,
                                    engine::Alignment::MiddleCenter, true);
    // This replaces the fixed size given to makeLabel: the label now follows the button's
    // rectangle, and the text stays centred if the button is resized later.
    fill(label.gameObject());
    return button;
}

engine::GameObject& makeCard(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             Vector2 size, float spacing) {
    engine::GameObject& object = makeImage(
        engine, parent, name, art::card(name, size, cardCorner, palette::card, palette::cardEdge), size);
    // The group arranges whatever is parented to the returned object. The padding takes 48 units
    // from each side, so a card 800 wide leaves 800 - 2 * 48 = 704 for its children.
    auto& stack = object.addComponent<engine::VerticalLayoutGroup>();
    stack.setPadding({cardPadding, cardPadding, cardPadding, cardPadding});
    stack.setSpacing(spacing);
    stack.setChildAlignment(engine::Alignment::UpperCenter);
    return object;
}

} // namespace scenes::widgets
