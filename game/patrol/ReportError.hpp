#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

// A zone that nothing should ever enter (behind a wall, off the grid). Whatever does is written up
// as "{name}x{x}y{y} " on a report panel, so a player who meets the bug can read the code out to us,
// and the whole code so far goes to the log as an error.
class ReportError : public engine::Script {
public:
    std::string reportCode; // every intrusion of this scene, oldest first
    engine::Handle<engine::Text> reportText;
    engine::Handle<engine::GameObject> ReportPanel;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
