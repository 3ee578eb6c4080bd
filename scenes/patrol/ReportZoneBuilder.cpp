/*
 * Builds a frame of four trigger boxes around the town and a hidden full-screen panel with a
 * report code, and ties both to one ReportError component. The boxes sit on the same object as
 * that component, while the panel lives on a canvas of its own. The component gets pointers to the
 * panel and its code label, and the panel's button hides it again.
 */
#include "scenes/patrol/ReportZoneBuilder.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/ReportError.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/patrol/PatrolPalette.hpp"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

// The map's edge cells may have wall boxes beyond them, one cell out: the frame starts half a cell
// past those, so it is met only by something that has left the town altogether.
constexpr float clearance = 1.5f * LevelFile::tileSpacing;
constexpr float thickness = 2 * LevelFile::tileSpacing;

// The offsets are worked out as world positions, so the zone object has to stay at the origin,
// unrotated and unscaled.
void frameAround(engine::GameObject& zone, const LevelFile& level) {
    const float half = LevelFile::tileSpacing / 2;
    const Vector2 low{-half - clearance, -half - clearance};
    // Cell centres start at 0, so the last column's is at (width - 1) spacings. With tiles 2 units
    // apart and 10 columns, the inner edge runs from -4 to 22 across.
    const Vector2 high{(level.width - 1) * LevelFile::tileSpacing + half + clearance,
                       (level.height - 1) * LevelFile::tileSpacing + half + clearance};
    const Vector2 centre = (low + high) * 0.5f;
    // A thickness is added at both ends, so each side spans the full outer length and the boxes
    // overlap at the corners, leaving no gap to slip through diagonally.
    const Vector2 outer = high - low + Vector2{2 * thickness, 2 * thickness};
    auto side = [&](Vector2 offset, Vector2 size) {
        auto& box = zone.addComponent<engine::BoxCollider2D>();
        box.setIsTrigger(true);
        box.setOffset(offset);
        box.setSize(size);
    };
    side({low.x - thickness / 2, centre.y}, {thickness, outer.y});  // west
    side({high.x + thickness / 2, centre.y}, {thickness, outer.y}); // east
    side({centre.x, low.y - thickness / 2}, {outer.x, thickness});  // south
    side({centre.x, high.y + thickness / 2}, {outer.x, thickness}); // north
}

// Returns the panel, not its canvas, and points code at the label inside the card.
GameObject& reportPanel(engine::Engine& engine, engine::Text*& code) {
    GameObject& canvas = widgets::makeCanvas(engine, "ReportCanvas", 20);
    GameObject& panel = engine.createObject("ReportPanel", &canvas.transform());
    widgets::fill(panel);
    panel.addComponent<engine::Image>().setColor(patrol::colors::dim);

    constexpr Vector2 size{900, 820};
    GameObject& card = widgets::makeCard(engine, panel.transform(), "ReportCard", size, 26);
    widgets::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    widgets::makeLabel(engine, card.transform(), "Title", "Something went wrong", 56, palette::policeRed,
                       {820, 100}, engine::Alignment::MiddleCenter, true);
    widgets::makeLabel(engine, card.transform(), "Hint",
                       "Something left the town, which should never happen. Tell us this code and we "
                       "can mend it:",
                       38, palette::inkSoft, {820, 150});
    code = &widgets::makeLabel(engine, card.transform(), "ReportCode", "", 36, palette::ink, {820, 220},
                               engine::Alignment::UpperCenter, true);
    engine::Button& close = widgets::makeButton(engine, card.transform(), "CloseReportButton", "Close",
                                                widgets::primaryButton(), {640, 136}, 56);
    // The button's callback holds a handle rather than a reference, so a click after the panel is
    // gone does nothing.
    close.onClick.add([panel = engine::Handle<GameObject>(panel)] {
        if (panel)
            panel->setActive(false);
    });
    // Hidden only once its children are built; the canvas itself stays active, so activating the
    // panel is enough to show it.
    panel.setActive(false);
    return panel;
}

} // namespace

game::ReportError& buildReportZone(engine::Engine& engine, const LevelFile& level) {
    GameObject& zone = engine.createObject("ReportZone");
    frameAround(zone, level);
    auto& report = zone.addComponent<game::ReportError>();
    engine::Text* code = nullptr;
    // This call also sets code, so it must come before the label is handed over on the next line.
    report.ReportPanel = &reportPanel(engine, code);
    report.reportText = code;
    return report;
}

} // namespace scenes
