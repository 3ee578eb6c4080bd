/*
 * Locks a set of option buttons once one is picked and recolours them to show the result. mark()
 * and clear() are two halves of a cycle over `locked_`: after mark(), further picks are ignored
 * until clear() restores the colours and makes the options pressable.
 */
#include "game/arena/AnswerMarks.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void AnswerMarks::awake() {
    // Locked options keep their marks at full strength instead of greying out.
    for (const auto& option : options)
        if (option) {
            engine::ColorBlock colors = option->colors();
            colors.disabled = engine::Color::white();
            option->setColors(colors);
        }
    clear();
}

void AnswerMarks::tint(engine::Button& option, engine::Color color, engine::Color label) {
    if (engine::Graphic* picture = option.targetGraphic())
        picture->setColor(color);
    if (auto* words = option.gameObject().getComponentInChildren<engine::Text>(true))
        words->setColor(label);
}

// With `picked` 1 and `correct` {true, false}, option 0 takes `right`, option 1 takes `wrong`, any
// further option fades, and the wrong sound plays. A `picked` that matches no option also ends in
// the wrong sound.
void AnswerMarks::mark(int picked, const std::vector<bool>& correct) {
    if (locked_)
        return;
    locked_ = true;
    bool pickedRight = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!options[i])
            continue;
        options[i]->setInteractable(false);
        // Options past the end of `correct` count as wrong, so a short list is not read out of
        // range.
        const bool isRight = i < correct.size() && correct[i];
        const bool isPicked = static_cast<int>(i) == picked;
        if (isPicked)
            pickedRight = isRight;
        if (isRight || isPicked)
            tint(*options[i], isRight ? right : wrong, markedText);
        else
            tint(*options[i], faded, text);
    }
    const auto& sound = pickedRight ? rightSound : wrongSound;
    if (sound)
        sound->playOneShot();
}

void AnswerMarks::clear() {
    locked_ = false;
    for (const auto& option : options)
        if (option) {
            option->setInteractable(true);
            tint(*option, normal, text);
        }
}

} // namespace game
