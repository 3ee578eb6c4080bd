#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class Button;
class ScrollRect;
class GameObject;
} // namespace engine

namespace game {

// The lab's keys on a desktop: 1 to 4 answer with the answer shown in that place (top first), Enter
// starts the selected research, Escape closes the panel on top or leaves the lab, the arrow keys
// scroll the cards. Each key presses the button it stands for, so it does exactly what a tap
// would, and nothing while that button is hidden.
class LabShortcuts : public engine::Script {
public:
    engine::Handle<engine::GameObject> answers; // the answer buttons, in their shown order
    engine::Handle<engine::Button> startButton;
    // Escape presses the first of these that shows: the open panels' way out, then the way back.
    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::ScrollRect> cards;
    float arrowScroll = 300; // canvas units a press of an arrow key moves the cards
    // A label of this name on an answer button shows the key that answers with it.
    static constexpr const char* keyHintName = "KeyHint";

    void update() override;

    // The answer button shown at a place, 0 for the top one; none when fewer show.
    engine::Button* answerAt(int place) const;

private:
    void showKeyHints();
    void answerByNumber();
    void closeTopPanel();
};

} // namespace game
