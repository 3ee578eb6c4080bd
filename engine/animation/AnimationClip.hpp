#pragma once

#include "engine/animation/AnimatedValue.hpp"
#include "engine/animation/AnimationEvent.hpp"
#include "engine/animation/AnimationTrack.hpp"
#include "engine/animation/Keyframe.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A timed animation of an object and its named children: a duration, tracks of keyed values and
// events at clip times. Written by scene builders:
//
//     AnimationClip slideIn("SlideIn", 0.4f);
//     slideIn.localPosition({{0, {-1080, 0, 0}}, {0.4f, {0, 0, 0}, Ease::OutCubic}})
//            .opacity({{0, 0}, {0.2f, 1}}, "Content")
//            .event(0.4f, "EnableObject");
//
// A clamped clip holds its last pose once it has played; a looping one starts over.
class AnimationClip {
public:
    enum class Wrap { Clamp, Loop };

    AnimationClip(std::string name, float duration, Wrap wrap = Wrap::Clamp);

    // Tracks; `path` names a child below the animated object ("" is the object itself).
    AnimationClip& localPosition(std::vector<Keyframe<Vector3>> keys, std::string path = "");
    AnimationClip& localScale(std::vector<Keyframe<Vector3>> keys, std::string path = "");
    AnimationClip& localEulerAngles(std::vector<Keyframe<Vector3>> keys, std::string path = "");
    AnimationClip& opacity(std::vector<Keyframe<float>> keys, std::string path = "");
    AnimationClip& color(std::vector<Keyframe<Color>> keys, std::string path = "");
    // Any other property, through a setter: T is float, Vector2, Vector3 or Color.
    template <class T>
    AnimationClip& property(std::vector<Keyframe<T>> keys, std::function<void(GameObject&, T)> setter,
                            std::string path = "") {
        auto write = [setter = std::move(setter)](GameObject& target, const AnimatedValue& v) {
            setter(target, AnimatedValueTraits<T>::unpack(v));
        };
        return addTrack(std::move(path), AnimatedProperty::Custom, pack(keys), std::move(write));
    }
    // An event at `time` seconds (kept within the clip) calling the handlers named `function`.
    AnimationClip& event(float time, std::string function, std::string parameter = "");

    // Ready-made clips for the common cases: a move, a fade and a scale from one value to another.
    static AnimationClip move(std::string name, Vector3 from, Vector3 to, float duration,
                              Ease curve = Ease::Linear);
    static AnimationClip fade(std::string name, float fromAlpha, float toAlpha, float duration,
                              Ease curve = Ease::Linear);
    static AnimationClip scale(std::string name, Vector3 from, Vector3 to, float duration,
                               Ease curve = Ease::Linear);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    bool looping() const { return wrap_ == Wrap::Loop && duration_ > 0; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; } // by time

    // The clip time for a playback time: wrapped for a looping clip, held at the end otherwise.
    float clipTime(double playbackTime) const;
    // Writes the pose at a clip time on `root` and the children the tracks name. False when a
    // named child is missing (its tracks are skipped).
    bool sample(GameObject& root, float time) const;
    // The object a track path names below `root`, or null.
    static GameObject* resolve(GameObject& root, std::string_view path);

private:
    template <class T>
    static std::vector<AnimationTrack::Key> pack(const std::vector<Keyframe<T>>& keys) {
        std::vector<AnimationTrack::Key> packed;
        packed.reserve(keys.size());
        for (const auto& k : keys)
            packed.push_back({k.time, AnimatedValueTraits<T>::pack(k.value), k.ease});
        return packed;
    }
    AnimationClip& addTrack(std::string path, AnimatedProperty property,
                            std::vector<AnimationTrack::Key> keys, AnimationTrack::Setter setter = {});

    std::string name_;
    float duration_;
    Wrap wrap_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
