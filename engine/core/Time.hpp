#pragma once

namespace engine {

// The clock of the frame loop. Game time is unscaled time multiplied by `timeScale`, so a scale
// of 0 freezes everything that counts game time while real time goes on.
struct Time {
    float deltaTime = 0;         // game seconds of this frame
    float unscaledDeltaTime = 0; // real seconds of this frame
    double time = 0;             // game seconds since start
    double unscaledTime = 0;     // real seconds since start
    float timeScale = 1;
    int frameCount = 0; // frames begun so far; the first frame is frame 1
};

} // namespace engine
