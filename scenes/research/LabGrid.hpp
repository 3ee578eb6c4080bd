#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

namespace scenes::research {

// The grid of research cards between the top bar and the dock: a scroll view (drag, wheel, arrow
// keys) over a grid of three columns that ShowAvailableDNA fills with one card per question when
// the scene starts. Each card is a DNA rung in its difficulty's colours with the difficulty's word;
// open, it shows its research time and rewards; locked, the level that opens it; solved, a tick
// and its accuracy. Sets lab.grid and lab.cards; lab.manager must be set.
void buildCardGrid(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

} // namespace scenes::research
