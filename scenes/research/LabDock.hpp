#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

namespace scenes::research {

// The dock under the cards, one of three panels at a time: what to do (DefaultDoTiltePanel, or "No
// research yet" without a question table), the picked research with StartResearchButton
// (ShowStartResearchPanel), and the research under way with its countdown and SpeedUpButton
// (IncubatingPanel). Sets the lab's dock panels, its start and speed-up buttons and its research
// countdown; lab.manager must be set.
void buildDock(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab, bool haveQuestions);

} // namespace scenes::research
