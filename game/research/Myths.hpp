#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Log;
class Text;
} // namespace engine

namespace game {

struct CsvTable;

// The lab's deck of myth cards: a false belief about the disease and the fact that answers it. The
// deck opens once qReq of the first 20 research questions are solved; from then on each ask shows
// a card at random. The first showing of each card is saved ("myth{n}") and reported as "myths".
class Myths : public engine::Script {
public:
    struct myth {
        std::string heading;     // the myth
        std::string description; // the fact, and what to do instead
    };

    std::vector<myth> myths;
    int qReq = 10;
    engine::Handle<engine::Text> mythHeading;
    engine::Handle<engine::Text> mythDesc;
    engine::Handle<engine::GameObject> newMythButton;
    // What the deck shows besides: the card itself once open, and how far the player is from it.
    engine::Handle<engine::GameObject> mythCard;
    engine::Handle<engine::Text> progressText; // "3/10" until the deck opens
    engine::Handle<engine::Text> lockedText;   // why the deck is still closed

    static constexpr int questionsCounted = 20;

    void start() override;

    // The deck is open: at least qReq of the first 20 questions are solved.
    bool isAvailable() const;
    int solvedCount() const;
    // Bound to the control that asks for a card.
    void loadMyth();
    // Shows how far the player is from the deck: on start, after each answer, when the panel opens.
    void ShowProgress();

    // Fills the deck from the myth table (id, myth, fact); the problems are logged with the file
    // and line, and a row with missing cells still makes its card.
    void LoadMyths(const CsvTable& table, const std::string& file);
};

} // namespace game
