#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The services that outlive scene loads: the leaderboards, the achievements and the adverts, and
// the text notifier with its own canvas. Any scene that can be the first one opened builds them;
// each is made only while none is alive, so going from scene to scene never piles up copies (the
// scripts would also see a copy off, but some copies keep their object alive).
void buildLongLivedServices(engine::Engine& engine);

} // namespace scenes
