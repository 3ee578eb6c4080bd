#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class sceneManager;
}

namespace scenes::menu {
struct MenuWiring;
}

namespace scenes {

// The arena's daily quiz, a panel of the menu named "ArenaQuizPanel": built afresh each time it
// is opened and destroyed when left, so every opening runs the daily gate and a quiz left
// halfway starts over. Its gate (game::MenuArena) sends a player who passed today straight to
// the arena. Otherwise it asks three questions from assets/arena/quiz-questions.json, read as
// the panel is built: OptionAButton ... OptionDButton answer, NextQuestionButton moves on,
// QuizBackButton leaves. When the questions cannot be read the arena opens without a quiz (and
// without the day being saved).
engine::GameObject& buildArenaQuizPanel(engine::Engine& engine, game::sceneManager& scenes);

namespace menu {
// The menu's way into the arena: the feature tile "ArenaButton", which opens the quiz panel.
void addArenaDoor(const MenuWiring& wiring);
} // namespace menu

} // namespace scenes
