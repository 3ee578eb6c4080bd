#pragma once

#include "engine/animation/AnimatedValue.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a track writes on its target object.
enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    LocalEulerAngles,
    Opacity, // the alpha of the target's CanvasGroup (added when missing)
    Color,   // the colour of the target's Tint (added when missing)
    Custom,  // a setter given by the clip's author
};

// One animated property of one object of a clip: keys interpolated linearly (or eased) between
// their times, held at the first and last key outside them.
class AnimationTrack {
public:
    struct Key {
        float time;
        AnimatedValue value;
        Ease ease;
    };
    using Setter = std::function<void(GameObject&, const AnimatedValue&)>;

    // `path` names the target below the animated object ("" for the object itself, "Panel/Icon"
    // for a grandchild). Keys are sorted by time here.
    AnimationTrack(std::string path, AnimatedProperty property, std::vector<Key> keys, Setter setter = {});

    const std::string& path() const { return path_; }
    AnimatedProperty property() const { return property_; }
    const std::vector<Key>& keys() const { return keys_; }

    AnimatedValue sample(float time) const;
    void apply(GameObject& target, float time) const;

private:
    std::string path_;
    AnimatedProperty property_;
    std::vector<Key> keys_;
    Setter setter_;
};

} // namespace engine
