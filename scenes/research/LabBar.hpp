#pragma once

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace scenes {
struct ResearchLab;
}

namespace scenes::research {

// The bar at the top of the lab: BackButton (to the menu), the title, MythsButton with how far the
// deck is, the coins and the cure's progress. Sets lab.backButton, lab.mythsButton and the wallet's
// labels.
void buildTopBar(engine::Engine& engine, engine::Transform& canvas, ResearchLab& lab);

} // namespace scenes::research
