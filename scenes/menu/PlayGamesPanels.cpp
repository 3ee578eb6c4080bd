/*
 * Builds the best scores and achievements panels and the two tiles that open them. Both are cards
 * from panelCard filled with rows from captionAndValue, whose right-hand texts start empty and are
 * handed to a board component on the panel. One PlayGamesUI links it all: the tiles call it to
 * show a panel, the Back buttons call it to close them, and it holds both panels and the main
 * panel. buildPlayGamesPanels needs the feature grid, so it has to run after buildMainPanel.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/menus/BackKeyButton.hpp"
#include "game/services/AchievementsBoard.hpp"
#include "game/services/AchievementsManager.hpp"
#include "game/services/BestDayScores.hpp"
#include "game/services/PlayGamesUI.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/SceneIndices.hpp"
#include "scenes/common/Widgets.hpp"
#include "scenes/menu/MenuPanels.hpp"

#include <fmt/format.h>

namespace scenes::menu {

namespace {

using engine::Alignment;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 panelSize{940, 1180};
constexpr float contentWidth = 820;
constexpr Vector2 backButton{760, 120};

GameObject& panelCard(const MenuWiring& w, const std::string& name, const std::string& title,
                      const std::string& hint) {
    GameObject& panel = widgets::makeCard(w.engine, w.canvas, name, panelSize, 22);
    widgets::place(panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -panelsTop - panelSize.y / 2}, panelSize);
    widgets::makeLabel(w.engine, panel.transform(), name + "Title", title, 72, palette::ink,
                       {contentWidth, 96}, Alignment::MiddleCenter, true);
    // The name of this label is relied on: buildAchievements looks it up as AchievementsPanelHint
    // to use it as the summary line. Changing the suffix here means changing it there too.
    widgets::makeLabel(w.engine, panel.transform(), name + "Hint", hint, 38, palette::inkSoft,
                       {contentWidth, 56});
    return panel;
}

// A caption on the left and a value on the right, in `size`; returns the value.
engine::Text& captionAndValue(const MenuWiring& w, engine::Transform& parent, const std::string& name,
                              const std::string& caption, Vector2 size, float captionShare) {
    GameObject& row = w.engine.createObject(name, &parent);
    engine::RectTransform::of(row).setSizeDelta(size);
    // captionShare is a fraction between 0 and 1. A score cell of 400 with 0.4 gives the caption
    // 160 and the value 240; an achievement row of 820 with 0.62 gives 508.4 and 311.6. The right
    // part is the remainder, so the two meet without overlapping.
    const Vector2 left{size.x * captionShare, size.y}, right{size.x - left.x, size.y};
    engine::Text& captionLabel = widgets::makeLabel(w.engine, row.transform(), "Caption", caption, 40,
                                                    palette::ink, left, Alignment::MiddleLeft, true);
    widgets::place(captionLabel.gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, left);
    engine::Text& value = widgets::makeLabel(w.engine, row.transform(), "Value", "", 38, palette::inkSoft,
                                             right, Alignment::MiddleRight);
    widgets::place(value.gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0}, right);
    return value;
}

void addBack(const MenuWiring& w, GameObject& panel, game::PlayGamesUI& ui, const std::string& name) {
    engine::Button& back =
        widgets::makeButton(w.engine, panel.transform(), name, "Back", widgets::quietButton(), backButton);
    back.onClick.add(engine::Handle(ui), &game::PlayGamesUI::ClosePanels);
    back.gameObject().addComponent<game::BackKeyButton>();
}

GameObject& buildBestScores(const MenuWiring& w, game::PlayGamesUI& ui) {
    GameObject& panel = panelCard(w, "BestScoresPanel", "Best scores", "Your best score on each day");
    constexpr Vector2 cell{400, 110};
    GameObject& grid = w.engine.createObject("ScoreGrid", &panel.transform());
    // Twelve days in two columns make six rows, 660 units high. The 6 is written out, so it has to
    // change along with dayCount.
    engine::RectTransform::of(grid).setSizeDelta({contentWidth, 6 * cell.y});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(cell);
    // What two cells leave of the content width goes between the columns: 820 - 2 * 400 = 20.
    layout.setSpacing({contentWidth - 2 * cell.x, 0});
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);

    auto& board = panel.addComponent<game::BestDayScores>();
    // Days count from 1 and the list from 0, so the text of day N ends up at index N - 1.
    for (int day = 1; day <= SceneIndices::dayCount; ++day)
        board.scores.emplace_back(&captionAndValue(w, grid.transform(), fmt::format("BestScoreDay{}", day),
                                                   fmt::format("Day {}", day), cell, 0.4f));
    addBack(w, panel, ui, "CloseBestScoresButton");
    return panel;
}

GameObject& buildAchievements(const MenuWiring& w, game::PlayGamesUI& ui) {
    GameObject& panel = panelCard(w, "AchievementsPanel", "Achievements", "");
    auto& board = panel.addComponent<game::AchievementsBoard>();
    board.unlockedColor = palette::calmTeal;
    // The card's hint was made with an empty text and serves as the board's summary from here on.
    board.toGetColor = palette::inkSoft;
    board.summary =
        panel.transform().find("AchievementsPanelHint")->gameObject().getComponent<engine::Text>();
    constexpr Vector2 rowSize{contentWidth, 118};
    for (const auto& achievement : game::AchievementsManager::all()) {
        engine::Text& status = captionAndValue(w, panel.transform(), game::keys::achievementUnlocked(achievement.name).name(),
                                               achievement.title, rowSize, 0.62f);
        // The way to get it, under its title.
        engine::Text& caption =
            *status.transform().parent()->find("Caption")->gameObject().getComponent<engine::Text>();
        // The title is repeated because setText replaces the whole caption. The second line is set
        // smaller, at 32 against the label's 40, to fit under it in the same row.
        caption.setText(fmt::format("{}\n<size=32><color=#4A6485>{}</color></size>", achievement.title,
                                    achievement.howTo));
        board.statuses.emplace_back(&status);
    }
    addBack(w, panel, ui, "CloseAchievementsButton");
    return panel;
}

} // namespace

void buildPlayGamesPanels(const MenuWiring& w, engine::GameObject& mainPanel) {
    // Sits on an object of its own, so hiding the panels does not make it inactive, and is made
    // first because the Back buttons bind to it.
    auto& ui = w.engine.createObject("PlayGames").addComponent<game::PlayGamesUI>();
    ui.mainPanel = &mainPanel;
    GameObject& scores = buildBestScores(w, ui);
    GameObject& achievements = buildAchievements(w, ui);
    ui.leaderboardPanel = &scores;
    ui.achievementsPanel = &achievements;
    scores.setActive(false);
    achievements.setActive(false);

    addFeatureTile(w, "BestScoresButton", "Best scores")
        .onClick.add(engine::Handle(ui), &game::PlayGamesUI::ShowLeaderBoardUI);
    addFeatureTile(w, "AchievementsButton", "Achievements")
        .onClick.add(engine::Handle(ui), &game::PlayGamesUI::ShowAchievementsUI);
}

} // namespace scenes::menu
