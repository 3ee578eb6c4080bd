/*
 * Makes the shared pieces from which the revive and quiz panels are put together. A panel starts
 * with a dim layer, gets a centred card, and then takes texts, options and controls as children.
 * Controls are given their click sound here, while options get none, because their sound comes
 * from the answer marks.
 */
#include "scenes/arena/QuestionCard.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/arena/ArenaArt.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

namespace scenes::arena {

engine::GameObject& dimLayer(engine::Engine& engine, engine::Transform& canvas, const std::string& name) {
    engine::GameObject& layer = engine.createObject(name, &canvas);
    widgets::fill(layer);
    layer.addComponent<engine::Image>().setColor(engine::Color::hex(0x0B1F3A, 170));
    return layer;
}

engine::GameObject& centredCard(engine::Engine& engine, engine::GameObject& parent, engine::Vector2 size,
                                float spacing) {
    engine::GameObject& card =
        widgets::makeCard(engine, parent.transform(), parent.name() + "Card", size, spacing);
    // Pins the card's middle to the parent's middle, with no offset.
    widgets::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return card;
}

engine::Text& cardText(engine::Engine& engine, engine::GameObject& card, const std::string& name,
                       const std::string& text, float fontSize, engine::Color color, float height,
                       bool bold) {
    // Every card text is textWidth wide: 860 on a card of 960 leaves 50 free on either side.
    engine::Text& label = widgets::makeLabel(engine, card.transform(), name, text, fontSize, color,
                                             {textWidth, height}, engine::Alignment::MiddleCenter, bold);
    label.setRichText(false);
    return label;
}

engine::Button& optionButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             engine::Vector2 size) {
    engine::GameObject& box =
        widgets::makeImage(engine, parent, name, whiteBox("arena-option", size.x, size.y), size);
    auto& button = box.addComponent<engine::Button>();
    // The label is smaller than the box, so long answers keep clear of the edge: 860 by 136 gives
    // 812 by 112, and 420 by 230 gives 372 by 206. The panels find it as the Text under the
    // button, so add no second one.
    engine::Text& label =
        widgets::makeLabel(engine, box.transform(), "Label", "", 40, palette::ink, {size.x - 48, size.y - 24},
                           engine::Alignment::MiddleCenter, true);
    widgets::place(label.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size.x - 48, size.y - 24});
    label.setRichText(false);
    return button;
}

// The handle is tested on each press, so a button that outlives its sound source simply stays
// silent.
void clicks(engine::Button& button, engine::AudioSource& click) {
    button.onClick.add([sound = engine::Handle<engine::AudioSource>(click)] {
        if (sound)
            sound->playOneShot();
    });
}

engine::Button& panelButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                            const std::string& text, bool primary, engine::AudioSource& click,
                            engine::Vector2 size) {
    engine::Button& button = widgets::makeButton(
        engine, parent, name, text, primary ? widgets::primaryButton() : widgets::quietButton(), size, 54);
    clicks(button, click);
    return button;
}

} // namespace scenes::arena
