#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"

#include <vector>

namespace engine {
class AudioSource;
class Button;
} // namespace engine

namespace game {

// The look and sound of an answered question, shared by the revive question and the arena's
// quiz: once an option is picked every option is locked, the right ones turn green, a wrong
// pick turns red (their labels white), the others fade, and a right or wrong sound plays. clear() makes the
// options pickable again for the next question.
//
// The options' pictures are tinted, so they are drawn white and coloured by `normal`.
class AnswerMarks : public engine::Script {
public:
    static constexpr engine::Color right = engine::Color::hex(0x2E9E5B);
    static constexpr engine::Color wrong = engine::Color::hex(0xD63A45);

    std::vector<engine::Handle<engine::Button>> options;
    engine::Color normal = engine::Color::hex(0xC9DAF2);
    engine::Color faded = engine::Color::hex(0xC9DAF2, 110);
    engine::Color text = engine::Color::hex(0x0E2A47); // an option's label
    engine::Color markedText = engine::Color::white(); // the label on green or red
    engine::Handle<engine::AudioSource> rightSound, wrongSound;

    void awake() override;

    // Option `picked` was chosen; `correct[i]` says whether option i is a right answer.
    void mark(int picked, const std::vector<bool>& correct);
    void clear();

    bool locked() const { return locked_; }

private:
    void tint(engine::Button& option, engine::Color color, engine::Color label);

    bool locked_ = false;
};

} // namespace game
