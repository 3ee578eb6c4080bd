/*
 * Builds the scrolling grid of research cards and supplies the function that makes one card.
 * buildCardGrid lays a holder inside a masked scroll view, then gives ShowAvailableDNA that
 * holder, the lab's questions and buildCard as its template. buildCard creates the pieces of a
 * card and stores pointers to them in the card's DNABase, which reaches its texts, pictures and
 * panels through them. Presses travel back the same way, from the card's HoldButton to its
 * DNABase. lab.manager must be set and lab.questions filled beforehand, because both are read
 * during the call.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/ResearchManager.hpp"
#include "game/research/ShowAvailableDNA.hpp"
#include "scenes/common/Art.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/patrol/HudArt.hpp"
#include "scenes/research/LabArt.hpp"
#include "scenes/research/LabLayout.hpp"
#include "scenes/research/LabPalette.hpp"
#include "scenes/research/LabParts.hpp"
#include "scenes/research/LabWidgets.hpp"
#include "scenes/research/ResearchLab.hpp"

namespace scenes::research {

using engine::Alignment;
using engine::GameObject;
using engine::Vector2;
using game::Questions;

namespace {

constexpr Vector2 top{0.5f, 1};
// 320 - 16 = 304, which leaves 8 free on each side of a centred line.
constexpr float inner = layout::cardSize.x - 16; // the width the card's lines take

// A piece of the card, placed from the card's top edge.
GameObject& part(engine::Engine& engine, engine::Transform& card, const std::string& name, float fromTop,
                 Vector2 size) {
    GameObject& object = engine.createObject(name, &card);
    // Anchor and pivot are both the top centre, so fromTop runs from the card's top edge to the
    // part's own top edge. Rewards at 196 with height 52 ends at 248, 4 above ResearchTime at 252.
    widgets::place(object, top, top, {0, -fromTop}, size);
    return object;
}

// Measures from the top of whatever parent it gets, not of the card as such. The lock cover can
// use it with card distances because the cover fills the card.
engine::Text& text(engine::Engine& engine, engine::Transform& parent, const std::string& name, float fromTop,
                   Vector2 size, float fontSize, engine::Color color, bool bold = false) {
    engine::Text& label =
        widgets::makeLabel(engine, parent, name, "", fontSize, color, size, Alignment::MiddleCenter, bold);
    widgets::place(label.gameObject(), top, top, {0, -fromTop}, size);
    return label;
}

// The anchor doubles as the pivot, so position is the gap between matching points: with {1, 0.5}
// and x = -70 the picture's right edge lies 70 inside the parent's right edge. Raycasts are off so
// that a picture does not take a press meant for the card.
GameObject& picture(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                    engine::Sprite sprite, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = widgets::makeImage(engine, parent, name, std::move(sprite), size);
    widgets::place(object, anchor, anchor, position, size);
    object.getComponent<engine::Image>()->setRaycastTarget(false);
    return object;
}

// Coins are measured from the left edge and sanitizer from the right. In the 304 wide row the coin
// covers 22 to 68 and its amount starts at 76; the bottle ends at 234 and its amount runs from 246
// to 296.
void buildRewards(engine::Engine& engine, engine::Transform& card, game::DNABase& dna) {
    GameObject& rewards = part(engine, card, "Rewards", 196, {inner, 52});
    engine::Transform& row = rewards.transform();
    picture(engine, row, "CoinIcon", patrol::hudArt::coin(), {0, 0.5f}, {22, 0}, {46, 46});
    dna.coinRewardAmount = &widgets::makeLabel(engine, row, "Coins", "", 34, palette::ink, {140, 52},
                                               Alignment::MiddleLeft, true);
    widgets::place(dna.coinRewardAmount->gameObject(), {0, 0.5f}, {0, 0.5f}, {76, 0}, {140, 52});
    picture(engine, row, "BottleIcon", patrol::hudArt::sanitizerBottle(), {1, 0.5f}, {-70, 0}, {36, 46});
    dna.sanitizerRewardAmount = &widgets::makeLabel(engine, row, "Sanitizer", "", 34, palette::ink, {50, 52},
                                                    Alignment::MiddleLeft, true);
    widgets::place(dna.sanitizerRewardAmount->gameObject(), {1, 0.5f}, {1, 0.5f}, {-8, 0}, {50, 52});
    // The whole row is handed over, so one switch covers both icons and both amounts.
    dna.unlocked = &rewards;
}

void buildSolvedMark(engine::Engine& engine, engine::Transform& card, game::DNABase& dna) {
    GameObject& solved = part(engine, card, "Solved", 196, {inner, 52});
    picture(engine, solved.transform(), "Tick", labArt::tick(), {0.5f, 0.5f}, {-70, 0}, {48, 48});
    engine::Text& word = widgets::makeLabel(engine, solved.transform(), "Word", "Solved", 36, colors::solved,
                                            {150, 52}, Alignment::MiddleLeft, true);
    widgets::place(word.gameObject(), {0.5f, 0.5f}, {0, 0.5f}, {-36, 0}, {150, 52});
    // Starts hidden because it occupies the same strip as the rewards, 52 high from 196; with both
    // active they would overlap.
    solved.setActive(false);
    dna.completedText = &solved;
}

// The cover spans the card and is created after the other pieces. Its raycasts are off, so it does
// not block the button; whether a locked card reacts is left to DNABase. The padlock runs from 92
// to 212 and the text box from 200 to 304, both counted from the top.
void buildLockCover(engine::Engine& engine, engine::Transform& card, game::DNABase& dna) {
    GameObject& cover = widgets::makeImage(engine, card, "Locked", labArt::cardCover(), layout::cardSize);
    widgets::fill(cover);
    cover.getComponent<engine::Image>()->setRaycastTarget(false);
    picture(engine, cover.transform(), "Padlock", art::padlock(), top, {0, -92}, {120, 120});
    dna.unlockAtLevel =
        &text(engine, cover.transform(), "OpensAt", 200, {inner, 104}, 38, palette::onBlue, true);
    dna.lockedPanel = &cover;
}

// One card: a rung in its difficulty's colours under the difficulty's word, the rewards (or the
// solved mark), the research time (or the accuracy), and the cover while locked.
GameObject& buildCard(engine::Engine& engine) {
    // Created without a parent: the caller of the template has to place the returned card.
    GameObject& card = engine.createObject("Card");
    engine::RectTransform::of(card).setSizeDelta(layout::cardSize);
    auto& dna = card.addComponent<game::DNABase>();
    engine::Transform& t = card.transform();

    // The ring is 348 x 358 around a 320 x 330 card and sits 4 lower, so it shows 14 at each side,
    // 10 above and 18 below. It starts hidden.
    GameObject& ring = picture(engine, t, "Highlight", labArt::cardRing(), {0.5f, 0.5f}, {0, -4},
                               layout::cardSize + Vector2{28, 28});
    ring.setActive(false);
    dna.highlightSelected = &ring;
    GameObject& face = widgets::makeImage(engine, t, "Face", labArt::cardFace(), layout::cardSize);
    widgets::fill(face);

    engine::Text& mark = widgets::makeLabel(engine, t, "QuestionMark", "?", 48, palette::inkSoft, {56, 56},
                                            Alignment::MiddleCenter, true);
    widgets::place(mark.gameObject(), {0, 1}, {0.5f, 0.5f}, {44, -46}, {56, 56});
    dna.locked_questionMark = &mark.gameObject();
    dna.difficultyText = &widgets::makeLabel(engine, t, "Difficulty", "", 34, palette::inkSoft, {180, 56},
                                             Alignment::MiddleCenter, true);
    widgets::place(dna.difficultyText->gameObject(), top, {0.5f, 0.5f}, {0, -46}, {180, 56});

    dna.DNAImage = &picture(engine, t, "Strands", labArt::backbones(), top, {0, -84}, {250, 100});
    // Same place and size as the strands, so the coloured rung lines up with them; keep the two in
    // step. It starts without a sprite, and the three difficulty sprites below are there for
    // DNABase to choose from.
    GameObject& rung = picture(engine, t, "Rung", {}, top, {0, -84}, {250, 100});
    dna.difficultyImage = rung.getComponent<engine::Image>();
    dna.easy = labArt::rung(Questions::Difficulty::easy);
    dna.medium = labArt::rung(Questions::Difficulty::medium);
    dna.hard = labArt::rung(Questions::Difficulty::hard);

    buildRewards(engine, t, dna);
    buildSolvedMark(engine, t, dna);
    GameObject& time = part(engine, t, "ResearchTime", 252, {inner, 70});
    dna.timerText =
        &widgets::makeLabel(engine, time.transform(), "Time", "", 24, palette::inkSoft, {inner, 70});
    widgets::fill(dna.timerText->gameObject());
    dna.researchTimeObject = &time;
    buildLockCover(engine, t, dna);

    auto& button = card.addComponent<engine::HoldButton>();
    button.setTargetGraphic(face.getComponent<engine::Image>());
    // A click and a hold share one button: press and release drive the answer preview, click asks
    // for the research. All three events reach DNABase, which has to judge by the card's state
    // what to do.
    button.onClick.add(engine::Handle(dna), &game::DNABase::StartResearch);
    button.onPress.add(engine::Handle(dna), &game::DNABase::ShowAnswerPreviewIfCompleted);
    button.onRelease.add(engine::Handle(dna), &game::DNABase::HideAnswerPreviewIfShowing);
    return card;
}

} // namespace

void buildCardGrid(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab) {
    GameObject& view = engine.createObject("Cards", &canvas);
    // The view starts 330 below the top and is 1920 - 330 - 600 = 990 high, so it ends at 1320,
    // where the 600 high dock area begins.
    widgets::place(view, top, top, {0, -layout::topBarHeight}, {layout::width, layout::gridHeight});
    view.addComponent<engine::RectMask2D>();
    auto& scroll = view.addComponent<engine::ScrollRect>();

    GameObject& holder = engine.createObject("DNAHolder", &view.transform());
    auto& rect = engine::RectTransform::of(holder);
    // Stretched across the view's top edge with the pivot at the top, the holder takes the view's
    // width and grows downwards as rows are added. A centred pivot would push the first row up out
    // of the view.
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    auto& grid = holder.addComponent<engine::GridLayoutGroup>();
    grid.setCellSize(layout::cardSize);
    grid.setSpacing(layout::cardSpacing);
    // Three columns need 3 * 320 + 2 * 20 = 1000, which fits the 1080 width less 30 of padding on
    // each side.
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, layout::cardColumns);
    grid.setChildAlignment(Alignment::UpperCenter);
    // Room above the first row for a picked card's glow.
    grid.setPadding(
        {layout::gridPadding, layout::gridPadding, layout::gridPadding + 20, layout::gridPadding});
    // The fitted height gives the scroll view its range. Seven cards make three rows: 50 + 3 * 330
    // + 2 * 24 + 30 = 1118, more than the 990 in view, so the grid scrolls; two rows take 764 and
    // fit.
    grid.setFitHeightToContent(true);
    scroll.content = &rect;

    auto& cards = engine.createObject("Grid").addComponent<game::ShowAvailableDNA>();
    cards.DNAHolder = &holder;
    // Captures nothing and takes the engine as an argument, so it can be called after this
    // function has returned.
    cards.DNABaseTemplate = [](engine::Engine& e) -> GameObject& { return buildCard(e); };
    for (const auto& record : lab.questions) {
        // Both lists receive the same records in the same order.
        cards.questions.push_back(record);
        cards.ZIQQuestions.push_back(record);
    }
    lab.grid = &cards;
    lab.cards = &scroll;
    lab.manager->grid = &cards;
}

} // namespace scenes::research
