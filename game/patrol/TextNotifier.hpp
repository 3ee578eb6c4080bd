#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

// A pop-up text that outlives scene loads, for messages that belong to no one scene ("ZIQ
// Leaderboard +40"). The first notifier created is kept; later copies remove themselves. The
// builder makes it the root of its own canvas, since the whole root is what survives a load.
class TextNotifier : public engine::Script {
public:
    static engine::Handle<TextNotifier> instance;

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Text> notificationText;

    void awake() override;
    void onDestroy() override;

    void Notify(const std::string& notification);
};

} // namespace game
