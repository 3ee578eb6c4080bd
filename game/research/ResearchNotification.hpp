#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// The lab's attention badge, wherever it is placed (on the menu's door to the lab): every two
// seconds while its object is active it asks whether the lab needs the player, and shows or hides
// its objects by the answer. The lab needs the player when a research is done and waits for its
// answer, or, with no research running, when an open card is still unsolved. Only open cards are
// read (as many as the lab opens at the player's level), so a huge level costs no more than the
// lab's own questions.
class ResearchNotification : public engine::Script {
public:
    std::vector<engine::Handle<engine::GameObject>> toEnableOnNotify;
    bool enableAnimator = false;
    engine::Handle<engine::Animator> anim;
    int questionCount = 0; // the lab's questions (its table's data rows)

    bool notify = false;

    static constexpr float checkSeconds = 2;

    void onEnable() override;
    void onDisable() override;

    // Shows the badge (as a check that found something does).
    void Notify();
    // Looks at the saved state once and shows or hides the badge by it.
    void check();

    // Whether the lab needs the player now, by the saved state alone.
    bool labNeedsPlayer() const;

private:
    void showBadge(bool shown);
    engine::RoutineHandle repeating_;
};

} // namespace game
