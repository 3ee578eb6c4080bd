#pragma once

#include "scenes/level/LevelFile.hpp"

namespace engine {
class Engine;
}

namespace game {
class ReportError;
}

namespace scenes {

// A ReportError zone around the outside of the town: a frame of trigger boxes a little beyond the
// walls at the map's edge, which nothing should ever reach, and the panel it shows with its report
// code, over everything else of the day. The panel's CloseReportButton hides it again.
game::ReportError& buildReportZone(engine::Engine& engine, const LevelFile& level);

} // namespace scenes
