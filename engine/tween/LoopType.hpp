#pragma once

namespace engine {

// What a looping tween does at the end of each cycle.
enum class LoopType {
    Restart,     // jumps back to the start value and plays forward again
    Yoyo,        // plays backwards to the start, then forwards again (back and forth)
    Incremental, // carries on from where it ended, adding the same change again each cycle
};

} // namespace engine
