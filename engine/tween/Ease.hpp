#pragma once

namespace engine {

// The shape of a move over its duration: how the progress from 0 to 1 is spent. The curves are
// Robert Penner's, in their in / out / in-out forms.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for a linear progress `t`. Exactly 0 at or before the start and exactly 1 at
// or after the end, so every move lands on its end value; in between, back and elastic curves
// overshoot outside [0, 1].
float ease(Ease curve, float t);

} // namespace engine
