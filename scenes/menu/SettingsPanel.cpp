/*
 * Builds the settings card: a sound switch, a choice between two ways to drive, five links and a
 * Done button. buildSettingsPanel adds them from top to bottom, gives the card its animator and
 * leaves it inactive. The sound switch works straight on the audio system, the drive toggles
 * report to a DriveModeChoice on their own row, and the links and Done call managers from
 * MenuWiring.
 */
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/menus/BackKeyButton.hpp"
#include "game/menus/DriveModeChoice.hpp"
#include "game/menus/MenuAnimationsManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/menu/MenuPanels.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/common/PanelAnimations.hpp"

namespace scenes::menu {

namespace {

using engine::Vector2;

// The eleven items take 1028 units and the ten gaps of 20 another 200, so 1228 of the 1340 are
// used. One more link needs 96 + 20 = 116, more than the 112 that remain, so the card would have
// to grow with it.
constexpr Vector2 panelSize{900, 1340};
constexpr Vector2 rowSize{760, 120};
constexpr Vector2 linkButton{760, 96};
constexpr Vector2 closeButton{760, 120};
constexpr Vector2 switchSize{190, 96};
constexpr Vector2 driveChoiceSize{370, 96};
constexpr float spacing = 20;

const char* soundText(bool on) {
    return on ? "Music and sounds: on" : "Music and sounds: off";
}

// The game has no saved setting for sound, so the switch lasts for the session: it is the audio
// system's own mute, which every scene shares, and each menu shows it as it stands.
void buildSoundRow(const MenuWiring& w, engine::Transform& panel) {
    engine::GameObject& row = w.engine.createObject("SoundRow", &panel);
    engine::RectTransform::of(row).setSizeDelta(rowSize);

    engine::AudioSystem& audio = engine::AudioSystem::of(w.engine);
    // The switch shows sound on while the audio system stores muted, so the value is turned round
    // here and again in the handler.
    const bool on = !audio.muted();
    engine::Text& label =
        widgets::makeLabel(w.engine, row.transform(), "SoundLabel", soundText(on), 44, palette::ink,
                           {rowSize.x - switchSize.x - 20, rowSize.y}, engine::Alignment::MiddleLeft, true);
    // The label gets what the switch leaves of the row: 760 - 190 - 20 = 550, the 20 being the gap
    // between them.
    widgets::place(label.gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0},
                   {rowSize.x - switchSize.x - 20, rowSize.y});

    engine::GameObject& knob =
        widgets::makeImage(w.engine, row.transform(), "SoundToggle", art::switchOff(switchSize), switchSize);
    widgets::place(knob, {1, 0.5f}, {1, 0.5f}, {0, 0}, switchSize);
    // The picture for on lies over the one for off and covers it; as the toggle's checkmark it
    // shows only while the toggle is on.
    engine::GameObject& onLook =
        widgets::makeImage(w.engine, knob.transform(), "Checkmark", art::switchOn(switchSize), switchSize);
    widgets::fill(onLook);
    auto& toggle = knob.addComponent<engine::Toggle>();
    toggle.setIsOnWithoutNotify(on);
    toggle.setCheckmark(&onLook);
    // The handler can run long after this function has returned and the wiring, a local of
    // buildMenu, is gone. So it captures a reference to the engine itself, not to w, and holds the
    // label by a Handle that it tests before use.
    toggle.onValueChanged.add([&engine = w.engine, label = engine::Handle<engine::Text>(label)](bool isOn) {
        engine::AudioSystem::of(engine).setMuted(!isOn);
        if (label)
            label->setText(soundText(isOn));
    });
}

// "Drive with: Joystick / Tap the road": two toggles of one group, the chosen one in gold.
engine::Toggle& buildDriveChoice(const MenuWiring& w, engine::Transform& row, const char* name,
                                 const char* text, float x, engine::ToggleGroup& group) {
    engine::GameObject& face = widgets::makeImage(
        w.engine, row, name, art::roundedBox("drive-choice-off", driveChoiceSize, 30, palette::cardEdge),
        driveChoiceSize);
    widgets::place(face, {1, 0.5f}, {1, 0.5f}, {x, 0}, driveChoiceSize);
    engine::GameObject& chosen = widgets::makeImage(
        w.engine, face.transform(), "Checkmark",
        art::roundedBox("drive-choice-on", driveChoiceSize, 30, palette::badgeGold), driveChoiceSize);
    widgets::fill(chosen);
    // Made after the gold box, so that the text is drawn over it and can still be read when this
    // choice is on.
    engine::Text& label = widgets::makeLabel(w.engine, face.transform(), "Label", text, 38, palette::ink,
                                             driveChoiceSize, engine::Alignment::MiddleCenter, true);
    widgets::fill(label.gameObject());
    auto& toggle = face.addComponent<engine::Toggle>();
    toggle.setCheckmark(&chosen);
    toggle.setGroup(&group);
    return toggle;
}

void buildDriveModeRow(const MenuWiring& w, engine::Transform& panel) {
    widgets::makeLabel(w.engine, panel, "DriveModeLabel", "Drive with", 40, palette::inkSoft, {rowSize.x, 56});
    engine::GameObject& row = w.engine.createObject("DriveModeRow", &panel);
    engine::RectTransform::of(row).setSizeDelta({rowSize.x, driveChoiceSize.y});
    auto& group = row.addComponent<engine::ToggleGroup>();
    auto& choice = row.addComponent<game::DriveModeChoice>();
    // Anchor and pivot are at the right, so x shifts a box left from the row's right edge. The
    // joystick box at -390 spans -760 to -390 and the tap box at 0 spans -370 to 0, which fills
    // the 760 of the row with a gap of 20.
    choice.joystickToggle = &buildDriveChoice(w, row.transform(), "DriveJoystickToggle", "Joystick",
                                              -driveChoiceSize.x - 20, group);
    choice.tapToggle = &buildDriveChoice(w, row.transform(), "DriveTapToggle", "Tap the road", 0, group);
    // Bound after both toggles are built and grouped, so nothing in their setup can reach Choose.
    // The mode is fixed at binding, which lets one method serve both toggles.
    choice.joystickToggle->onValueChanged.add(engine::Handle(choice), &game::DriveModeChoice::Choose,
                                              game::DriveMode::Joystick);
    choice.tapToggle->onValueChanged.add(engine::Handle(choice), &game::DriveModeChoice::Choose,
                                         game::DriveMode::Tap);
}

// open is the MenuManager method that the click calls, so a new link needs a method there and one
// more buildLink call.
void buildLink(const MenuWiring& w, engine::Transform& panel, const char* name, const char* text,
               void (game::MenuManager::*open)()) {
    engine::Button& button =
        widgets::makeButton(w.engine, panel, name, text, widgets::secondaryButton(), linkButton, 42);
    button.onClick.add(engine::Handle(w.links), open);
}

} // namespace

engine::Animator& buildSettingsPanel(const MenuWiring& w) {
    engine::GameObject& panel = widgets::makeCard(w.engine, w.canvas, "SettingsPanel", panelSize, spacing);
    // The centre is at -480 - 670 = -1150. This card is 160 taller than the main panel, and as its
    // top stays at panelsTop, all the extra height goes downwards.
    widgets::place(panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -panelsTop - panelSize.y / 2}, panelSize);
    engine::Transform& content = panel.transform();

    widgets::makeLabel(w.engine, content, "SettingsTitle", "Settings", 72, palette::ink, {rowSize.x, 96},
                       engine::Alignment::MiddleCenter, true);
    buildSoundRow(w, content);
    buildDriveModeRow(w, content);
    widgets::makeLabel(w.engine, content, "AboutTitle", "About the game", 40, palette::inkSoft,
                       {rowSize.x, 60});
    buildLink(w, content, "PrivacyPolicyButton", "Privacy policy", &game::MenuManager::openPrivacyPolicy);
    buildLink(w, content, "RateButton", "Rate the game", &game::MenuManager::openPlayStorePage);
    buildLink(w, content, "InstagramButton", "Follow us on Instagram", &game::MenuManager::openInstagram);
    buildLink(w, content, "ContactButton", "Write to us", &game::MenuManager::openContactEmail);
    buildLink(w, content, "EventEmailButton", "Special event help", &game::MenuManager::openZIQEmail);
    engine::Button& close = widgets::makeButton(w.engine, content, "CloseSettingsButton", "Done",
                                                widgets::primaryButton(), closeButton);
    close.onClick.add(engine::Handle(w.animations), &game::MenuAnimationsManager::CloseSettingsCall);
    close.gameObject().addComponent<game::BackKeyButton>();

    engine::Animator& animator = animateInMenuFlow(panel, panelController(), w.animations, "Settings");
    panel.setActive(false);
    return animator;
}

} // namespace scenes::menu
