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
    cards_.emplace_back(card);
    return card;
}

void ShowAvailableDNA::buildNormalGrid() {
    const int count = static_cast<int>(questions.size());
    open_ = OpenCards::count(currentLevel - 1, count, false, 0);
    for (int k = 0; k < count; ++k) {
        const Questions* record = questions[static_cast<std::size_t>(k)].get();
        DNABase* card = makeCard(k);
        if (!card || !record)
            continue;
        if (k < open_)
            card->showOpen(ResearchRewards::of(record->difficulty, false), record->difficulty);
        else
            card->showLocked("Level " + std::to_string(k + 1), record->difficulty);
    }
}

void ShowAvailableDNA::buildEventGrid(int eventCap) {
    const int count = static_cast<int>(ZIQQuestions.size());
    open_ = OpenCards::count(currentLevel - 1, count, true, eventCap);
    for (int i = 0; i < count; ++i) {
        const Questions* record = ZIQQuestions[static_cast<std::size_t>(i)].get();
        DNABase* card = makeCard(i);
        if (!card || !record)
            continue;
        if (i < open_)
            card->showOpen(ResearchRewards::of(record->difficulty, true), record->difficulty);
        else
            card->showLocked("Research Level " + std::to_string(record->ResearchLevel), record->difficulty);
    }
}

} // namespace game
