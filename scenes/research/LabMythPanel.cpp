/*
 * Builds the myth deck's panel and connects it to the button that opens it. The texts start empty
 * and are handed to game::Myths, which fills them when ShowProgress or loadMyth is called. The
 * opening button shows the panel and then calls both, while the panel's own buttons ask for
 * another myth or close it. lab.myths and lab.mythsButton must exist beforehand, because both are
 * dereferenced here.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/research/Myths.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/research/LabPalette.hpp"
#include "scenes/research/LabParts.hpp"
#include "scenes/research/LabWidgets.hpp"
#include "scenes/research/ResearchLab.hpp"

namespace scenes::research {

using engine::Alignment;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 deckCard{980, 1560};
constexpr float deckLine = deckCard.x - 100;
constexpr Vector2 tagSize{200, 64};

// A coloured tag ("MYTH", "FACT") on the left of its own line.
void tag(engine::Engine& engine, GameObject& parent, const std::string& name, const std::string& word,
         engine::Color color) {
    GameObject& row = engine.createObject(name, &parent.transform());
    // The row takes the full 880 line although the pill is 200 wide. The stack centres its
    // children, so a row as narrow as the pill would put the tag in the middle instead of at the
    // left.
    engine::RectTransform::of(row).setSizeDelta({deckLine, tagSize.y});
    GameObject& pill = widgets::makeImage(engine, row.transform(), "Pill",
                                          art::roundedBox(name, tagSize, 32, color), tagSize);
    widgets::place(pill, {0, 0.5f}, {0, 0.5f}, {0, 0}, tagSize);
    engine::Text& text = widgets::makeLabel(engine, pill.transform(), "Word", word, 36, palette::onBlue,
                                            tagSize, Alignment::MiddleCenter, true);
    widgets::fill(text.gameObject());
}

} // namespace

void buildMythPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    game::Myths& myths = *lab.myths;
    GameObject& card = labWidgets::modal(engine, canvas, "MythsPanel", deckCard, 26);
    GameObject& panel = card.transform().parent()->gameObject();
    labWidgets::line(engine, card, "Title", "Myth busters", 70, palette::policeBlue, {deckLine, 110}, true);

    // This text and the myth card have to take turns. Title, myth card and the two buttons need
    // 110 + 1040 + 130 + 120 = 1400 of the 1560 height; the 260 for this text would make it 1660.
    myths.lockedText = &labWidgets::line(engine, card, "Locked", "", 44, palette::inkSoft, {deckLine, 260});
    GameObject& mythCard = engine.createObject("MythCard", &card.transform());
    // Two tags of 64, the heading's 270, the description's 560 and three gaps of 18 add up to
    // 1012, so 28 of the 1040 are spare.
    engine::RectTransform::of(mythCard).setSizeDelta({deckLine, 1040});
    auto& stack = mythCard.addComponent<engine::VerticalLayoutGroup>();
    stack.setSpacing(18);
    stack.setChildAlignment(Alignment::UpperCenter);
    tag(engine, mythCard, "MythTag", "MYTH", colors::myth);
    myths.mythHeading = &labWidgets::line(engine, mythCard, "Heading", "", 46, palette::ink, {deckLine, 270},
                                          true, Alignment::MiddleLeft);
    tag(engine, mythCard, "FactTag", "FACT", colors::fact);
    // Aligned to the top, so a short text starts right under its tag instead of floating in the
    // 560 high box.
    myths.mythDesc = &labWidgets::line(engine, mythCard, "Description", "", 42, palette::ink, {deckLine, 560},
                                       false, Alignment::UpperLeft);
    myths.mythCard = &mythCard;

    engine::Button& another = widgets::makeButton(engine, card.transform(), "NewMythButton", "Another myth",
                                                  widgets::primaryButton(), {620, 130}, 52);
    another.onClick.add(engine::Handle(myths), &game::Myths::loadMyth);
    // Myths gets the button's object, which it can show or hide, while the lab keeps the button
    // itself.
    myths.newMythButton = &another.gameObject();
    engine::Button& close = labWidgets::button(engine, card.transform(), "CloseMythsButton", "Close",
                                               widgets::quietButton(), {620, 120}, 50);
    close.onClick.add([handle = engine::Handle<GameObject>(panel)] {
        if (handle)
            handle->setActive(false);
    });

    // The deck's door: it opens the panel, shows how far the player is, and asks for a card.
    lab.mythsButton->onClick.add([handle = engine::Handle<GameObject>(panel)] {
        if (handle)
            handle->setActive(true);
    });
    // Added after the handler that opens the panel, with the progress before the myth. The button
    // belongs to the lab and handlers add up, so building this panel twice would run each step
    // twice per click.
    lab.mythsButton->onClick.add(engine::Handle(myths), &game::Myths::ShowProgress);
    lab.mythsButton->onClick.add(engine::Handle(myths), &game::Myths::loadMyth);

    lab.mythsPanel = &panel;
    lab.newMythButton = &another;
    lab.closeMythsButton = &close;
}

} // namespace scenes::research
