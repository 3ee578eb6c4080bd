#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/TweenProperty.hpp"

#include <functional>
#include <memory>

namespace engine {

class Transform;
class TweenState;

// A handle to one animated move of an object's placement. Make one with localMove, scale or
// localRotate, then shape it with the chained setters:
//
//     Tween::localMove(transform(), end, 1.0f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
//
// The move starts on the engine's next animate step from wherever the object is then, runs on game
// time (or real time with setUnscaled) and ends by itself when its target is destroyed. A handle
// whose move has ended, or an empty one, ignores every call.
class Tween {
public:
    Tween() = default;

    static Tween localMove(Transform& target, Vector3 to, float duration);
    static Tween scale(Transform& target, Vector3 to, float duration); // local scale
    static Tween localRotate(Transform& target, Vector3 eulerDegreesTo, float duration);

    // Ends every move of the target's placement (position, rotation, scale). With `complete`, each
    // first jumps to its end (see complete()), so the object lands where the running move would
    // have taken it. Completion callbacks do not run: a stop must stop, and those callbacks often
    // start the next move. Returns how many moves were ended.
    static int killTweensOf(Transform& target, bool complete = false);

    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds); // waited once, before the first cycle
    // `count` cycles in all (1 plays once); -1 loops forever.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setFrom(Vector3 from); // start here instead of the current value
    Tween& setUnscaled(bool unscaled = true);
    // Runs once, when the last cycle ends (never for an endless tween that is not completed).
    Tween& onComplete(std::function<void()> callback);

    // Ends the move where it is, or with `complete` at its end: the final value for a tween with a
    // set number of cycles, the end of the running cycle for an endless one.
    void kill(bool complete = false);
    // Jumps to the end as kill(true) does, running the completion callback.
    void complete();

    bool isActive() const;
    explicit operator bool() const { return isActive(); }

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    static Tween start(Transform& target, TweenProperty property, Vector3 to, float duration);
    std::shared_ptr<TweenState> state_;
};

} // namespace engine
