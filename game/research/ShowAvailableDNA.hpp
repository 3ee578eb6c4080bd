#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Prefab.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DNABase;
class Questions;

// Builds the lab's grid of cards when created: one copy of the card template under DNAHolder per
// record of the research list, named CardButton0, CardButton1, ... by position. Cards open from the
// front as the experience level rises (OpenCards); an open card shows its research time and
// rewards, a locked one the level that opens it ("Level 4"; "Research Level 2" in the event).
// DNAHolder holds the cards and nothing else: a card's position there is its record's.
class ShowAvailableDNA : public engine::Script {
public:
    engine::Handle<engine::GameObject> DNAHolder;
    engine::Prefab DNABaseTemplate; // builds one card, with a DNABase on its root
    std::vector<engine::Handle<Questions>> questions;
    std::vector<engine::Handle<Questions>> ZIQQuestions;
    int currentLevel = 0; // the experience level + 1

    void awake() override;

    // The card at a position of the grid; none off it.
    DNABase* cardAt(int position) const;
    // How many cards the grid opened.
    int openCount() const { return open_; }

private:
    DNABase* makeCard(int position);
    void buildNormalGrid();
    void buildEventGrid(int eventCap);
    void buildGrid(const std::vector<engine::Handle<Questions>>& list, bool event,
                   const std::function<std::string(int, const Questions&)>& opensAt);

    std::vector<engine::Handle<DNABase>> cards_;
    int open_ = 0;
};

} // namespace game
