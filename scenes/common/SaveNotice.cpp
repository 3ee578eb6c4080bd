/*
 * Builds the banner and its guard under one root canvas, unless a guard already exists, and then
 * gives the guard the two objects it needs to show its message.
 */
#include "scenes/common/SaveNotice.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGuard.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/Widgets.hpp"

namespace scenes {

namespace {

constexpr int aboveEverything = 90;
constexpr engine::Vector2 bannerSize{1000, 240};

} // namespace

void buildSaveNotice(engine::Engine& engine) {
    // Without this check each scene load would add another guard and banner beside the surviving
    // one.
    if (game::SaveGuard::instance)
        return;
    // A root of its own with its own canvas: the whole root is what survives the loads.
    engine::GameObject& root = widgets::makeCanvas(engine, "SaveGuard", aboveEverything);
    engine::GameObject& banner =
        widgets::makeImage(engine, root.transform(), "SaveNotice",
                           art::roundedBox("SaveNotice", bannerSize, 36, palette::policeRed), bannerSize);
    // Anchor and pivot are both at the top centre, so the banner hangs 40 units below the screen's
    // top edge.
    widgets::place(banner, {0.5f, 1}, {0.5f, 1}, {0, -40}, bannerSize);
    banner.getComponent<engine::Image>()->setRaycastTarget(false);
    engine::Text& text = widgets::makeLabel(engine, banner.transform(), "SaveNoticeText", "", 40,
                                            palette::onBlue, {bannerSize.x - 60, bannerSize.y - 30},
                                            engine::Alignment::MiddleCenter, true);
    // Image and label are separate tap targets, so each has to be switched off.
    text.setRaycastTarget(false);

    auto& guard = root.addComponent<game::SaveGuard>();
    // Both targets are inside the guard's own root, so they live as long as it does.
    guard.notice = &banner;
    guard.noticeText = &text;
}

} // namespace scenes
