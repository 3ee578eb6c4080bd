#pragma once

namespace engine {

// The part of an object's placement a tween moves.
enum class TweenProperty { LocalPosition, LocalScale, LocalEulerAngles };

} // namespace engine
