#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"

#include <string>

namespace engine {
class AudioSource;
class Button;
class Engine;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The pieces of the arena's question panels (the revive question and the daily quiz), in the
// menu's look: a dimmed layer that takes every tap, a card, texts read from the question files,
// option buttons that the answer marks tint, and controls with a click.
namespace scenes::arena {

inline constexpr float cardWidth = 960;
inline constexpr float textWidth = 860;

// A full-screen layer over `canvas` that dims what is behind and keeps every tap off it.
engine::GameObject& dimLayer(engine::Engine& engine, engine::Transform& canvas, const std::string& name);
// A card centred on `parent` that stacks its children from the top.
engine::GameObject& centredCard(engine::Engine& engine, engine::GameObject& parent, engine::Vector2 size,
                                float spacing);
// A label on a card. Content texts are shown as written: markup in a question file is not
// read as markup.
engine::Text& cardText(engine::Engine& engine, engine::GameObject& card, const std::string& name,
                       const std::string& text, float fontSize, engine::Color color, float height,
                       bool bold = false);
// An option of a question: a white box tinted by game::AnswerMarks, with a wrapped label.
engine::Button& optionButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                             engine::Vector2 size);
// A control of a panel that clicks when pressed.
engine::Button& panelButton(engine::Engine& engine, engine::Transform& parent, const std::string& name,
                            const std::string& text, bool primary, engine::AudioSource& click,
                            engine::Vector2 size = {700, 136});
// Plays `click` whenever `button` is pressed.
void clicks(engine::Button& button, engine::AudioSource& click);

} // namespace scenes::arena
