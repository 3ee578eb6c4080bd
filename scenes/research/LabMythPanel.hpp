#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

namespace scenes::research {

// The myth deck over the lab (MythsPanel): while closed, how many of the first twenty questions are
// solved of those it needs; open, a card with the myth, marked as one, and the fact that answers
// it, with NewMythButton for another and CloseMythsButton. Opens from MythsButton, which also asks
// for a card. Sets lab.mythsPanel and its buttons; lab.myths and lab.mythsButton must be set.
void buildMythPanel(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

} // namespace scenes::research
