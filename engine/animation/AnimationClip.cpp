/*
 * Builds clips from typed keys and writes a clip's pose onto an object and its children. The typed
 * builders pack their keys into four-float values and go through addTrack, which returns the clip
 * so that calls chain. For playback, clipTime maps a playback time into the clip, and sample finds
 * the object each track names and has the track write its value there. Events are just kept sorted
 * here; the player of the clip decides when they are due.
 */
#include "engine/animation/AnimationClip.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// A negative duration becomes 0, and a zero-length clip does not count as looping even with
// Wrap::Loop, which keeps clipTime from taking a remainder by zero.
AnimationClip::AnimationClip(std::string name, float duration, Wrap wrap)
    : name_(std::move(name)), duration_(duration > 0 ? duration : 0), wrap_(wrap) {}

AnimationClip& AnimationClip::addTrack(std::string path, AnimatedProperty property,
                                       std::vector<AnimationTrack::Key> keys, AnimationTrack::Setter setter) {
    tracks_.emplace_back(std::move(path), property, std::move(keys), std::move(setter));
    return *this;
}

AnimationClip& AnimationClip::localPosition(std::vector<Keyframe<Vector3>> keys, std::string path) {
    return addTrack(std::move(path), AnimatedProperty::LocalPosition, pack(keys));
}

AnimationClip& AnimationClip::localScale(std::vector<Keyframe<Vector3>> keys, std::string path) {
    return addTrack(std::move(path), AnimatedProperty::LocalScale, pack(keys));
}

AnimationClip& AnimationClip::localEulerAngles(std::vector<Keyframe<Vector3>> keys, std::string path) {
    return addTrack(std::move(path), AnimatedProperty::LocalEulerAngles, pack(keys));
}

AnimationClip& AnimationClip::opacity(std::vector<Keyframe<float>> keys, std::string path) {
    return addTrack(std::move(path), AnimatedProperty::Opacity, pack(keys));
}

AnimationClip& AnimationClip::color(std::vector<Keyframe<Color>> keys, std::string path) {
    return addTrack(std::move(path), AnimatedProperty::Color, pack(keys));
}

AnimationClip& AnimationClip::event(float time, std::string function, std::string parameter) {
    // Clamping keeps a late event reachable: in a 0.4 s clip, one asked for at 0.9 s sits at 0.4
    // s.
    const AnimationEvent e{std::clamp(time, 0.0f, duration_), std::move(function), std::move(parameter)};
    // upper_bound lands behind events of equal time, so those keep the order in which they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& other) { return t < other.time; });
    events_.insert(at, e);
    return *this;
}

AnimationClip AnimationClip::move(std::string name, Vector3 from, Vector3 to, float duration, Ease curve) {
    AnimationClip clip(std::move(name), duration);
    // The curve sits on the second key because a segment is eased by the key it leads to.
    clip.localPosition({{0, from}, {duration, to, curve}});
    return clip;
}

AnimationClip AnimationClip::fade(std::string name, float fromAlpha, float toAlpha, float duration,
                                  Ease curve) {
    AnimationClip clip(std::move(name), duration);
    clip.opacity({{0, fromAlpha}, {duration, toAlpha, curve}});
    return clip;
}

AnimationClip AnimationClip::scale(std::string name, Vector3 from, Vector3 to, float duration, Ease curve) {
    AnimationClip clip(std::move(name), duration);
    clip.localScale({{0, from}, {duration, to, curve}});
    return clip;
}

float AnimationClip::clipTime(double playbackTime) const {
    if (playbackTime <= 0)
        return 0;
    // A 1 s loop at playback time 2.5 gives 0.5, and at exactly 2 gives 0, so the loop's end shows
    // as its start.
    if (looping())
        return static_cast<float>(std::fmod(playbackTime, static_cast<double>(duration_)));
    return static_cast<float>(std::min(playbackTime, static_cast<double>(duration_)));
}

GameObject* AnimationClip::resolve(GameObject& root, std::string_view path) {
    GameObject* object = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are passed over, so "Panel//Icon" finds the same object as "Panel/Icon".
        if (name.empty())
            continue;
        Transform* child = object->transform().find(name);
        if (!child)
            return nullptr;
        object = &child->gameObject();
    }
    return object;
}

bool AnimationClip::sample(GameObject& root, float time) const {
    bool allFound = true;
    for (const AnimationTrack& track : tracks_) {
        if (GameObject* target = resolve(root, track.path()))
            track.apply(*target, time);
        else
            allFound = false;
    }
    return allFound;
}

} // namespace engine
