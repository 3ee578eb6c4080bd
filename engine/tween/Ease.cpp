#include "engine/tween/Ease.hpp"

// The curves alone: the rest of tweeny (its own tween type) is not used here.
#include <tweeny/easing.h>

namespace engine {

namespace {

// tweeny's curves run from `start` to `end`; a few of them (bounce in, in-out) are only right
// for a start of 0, and the exponential ones miss their ends by 2^-10, so we ask for the unit
// curve and pin the ends ourselves.
template <class Curve>
float unit(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

} // namespace

float ease(Ease curve, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    using E = tweeny::easing;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return unit(E::sinusoidalIn, t);
    case Ease::OutSine:
        return unit(E::sinusoidalOut, t);
    case Ease::InOutSine:
        return unit(E::sinusoidalInOut, t);
    case Ease::InQuad:
        return unit(E::quadraticIn, t);
    case Ease::OutQuad:
        return unit(E::quadraticOut, t);
    case Ease::InOutQuad:
        return unit(E::quadraticInOut, t);
    case Ease::InCubic:
        return unit(E::cubicIn, t);
    case Ease::OutCubic:
        return unit(E::cubicOut, t);
    case Ease::InOutCubic:
        return unit(E::cubicInOut, t);
    case Ease::InQuart:
        return unit(E::quarticIn, t);
    case Ease::OutQuart:
        return unit(E::quarticOut, t);
    case Ease::InOutQuart:
        return unit(E::quarticInOut, t);
    case Ease::InQuint:
        return unit(E::quinticIn, t);
    case Ease::OutQuint:
        return unit(E::quinticOut, t);
    case Ease::InOutQuint:
        return unit(E::quinticInOut, t);
    case Ease::InExpo:
        return unit(E::exponentialIn, t);
    case Ease::OutExpo:
        return unit(E::exponentialOut, t);
    case Ease::InOutExpo:
        return unit(E::exponentialInOut, t);
    case Ease::InCirc:
        return unit(E::circularIn, t);
    case Ease::OutCirc:
        return unit(E::circularOut, t);
    case Ease::InOutCirc:
        return unit(E::circularInOut, t);
    case Ease::InBack:
        return unit(E::backIn, t);
    case Ease::OutBack:
        return unit(E::backOut, t);
    case Ease::InOutBack:
        return unit(E::backInOut, t);
    case Ease::InElastic:
        return unit(E::elasticIn, t);
    case Ease::OutElastic:
        return unit(E::elasticOut, t);
    case Ease::InOutElastic:
        return unit(E::elasticInOut, t);
    case Ease::InBounce:
        return unit(E::bounceIn, t);
    case Ease::OutBounce:
        return unit(E::bounceOut, t);
    case Ease::InOutBounce:
        return unit(E::bounceInOut, t);
    }
    return t;
}

} // namespace engine
