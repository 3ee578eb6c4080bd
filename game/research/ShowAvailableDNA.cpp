/*
 * Builds the grid of research cards once, on awake, from the saved level and the enrolled flag.
 * The flag picks the question list and the wording of locked cards, OpenCards gives how many cards
 * open, and buildGrid makes one card per list entry in order. cards_ keeps the same order, so
 * cardAt finds a question's card by its position.
 */
#include "game/research/ShowAvailableDNA.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/research/DNABase.hpp"
#include "game/research/OpenCards.hpp"
#include "game/research/Questions.hpp"
#include "game/research/ResearchRewards.hpp"

#include <algorithm>
#include <limits>

namespace game {

void ShowAvailableDNA::awake() {
    const SaveGame save(engine().persistentDataPath(), log());
    // A corrupt or hand-made level can be anything; the grid only needs 0 to the number of cards.
    const int level = std::clamp(save.load(keys::currentLevel, 0), 0, std::numeric_limits<int>::max() - 1);
    // The upper clamp leaves room for this + 1, which would otherwise overflow at the largest int.
    currentLevel = level + 1;
    if (!save.load(keys::ziq2020Enrolled, false)) {
        log().info("Showing Covid Based Questions");
        buildNormalGrid();
    } else {
        const int cap = save.load(keys::ziq2020MaxRemoteResearch);
        log().info("Showing ZIQ2020Enrolled Questions {}", cap);
        buildEventGrid(cap);
    }
}

DNABase* ShowAvailableDNA::cardAt(int position) const {
    if (position < 0 || position >= static_cast<int>(cards_.size()))
        return nullptr;
    return cards_[static_cast<std::size_t>(position)].get();
}

DNABase* ShowAvailableDNA::makeCard(int position) {
    if (!DNABaseTemplate || !DNAHolder)
        return nullptr;
    engine::GameObject& object = DNABaseTemplate(engine());
    object.transform().setParent(&DNAHolder->transform(), false);
    object.setName("CardButton" + std::to_string(position));
    DNABase* card = object.getComponent<DNABase>();
    // Added even when the object has no DNABase, so later cards keep their positions in cards_.
    cards_.emplace_back(card);
    return card;
}

void ShowAvailableDNA::buildNormalGrid() {
    // currentLevel holds the saved level plus one, so the one is taken off again here.
    open_ = OpenCards::count(currentLevel - 1, static_cast<int>(questions.size()), false, 0);
    buildGrid(questions, false, [](int k, const Questions&) { return "Level " + std::to_string(k + 1); });
}

void ShowAvailableDNA::buildEventGrid(int eventCap) {
    open_ = OpenCards::count(currentLevel - 1, static_cast<int>(ZIQQuestions.size()), true, eventCap);
    buildGrid(ZIQQuestions, true, [](int, const Questions& record) {
        return "Research Level " + std::to_string(record.ResearchLevel);
    });
}

// The first open_ cards open, the rest locked with what opens them.
void ShowAvailableDNA::buildGrid(const std::vector<engine::Handle<Questions>>& list, bool event,
                                 const std::function<std::string(int, const Questions&)>& opensAt) {
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        const Questions* record = list[static_cast<std::size_t>(k)].get();
        // Made before the record is checked, so an empty list entry still takes up its position.
        // With open_ = 2 and five questions, cards 0 and 1 open and cards 2 to 4 are locked.
        DNABase* card = makeCard(k);
        if (!card || !record)
            continue;
        if (k < open_)
            card->showOpen(ResearchRewards::of(record->difficulty, event), record->difficulty);
        else
            card->showLocked(opensAt(k, *record), record->difficulty);
    }
}

} // namespace game
