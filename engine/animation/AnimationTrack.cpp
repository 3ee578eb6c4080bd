/*
 * Turns a track's keys into one value at a clip time and writes it to the target. The constructor
 * sorts the keys, which sample's binary search depends on; apply calls sample and uses the track's
 * property to choose between the transform, the CanvasGroup, the Tint and a custom setter.
 */
#include "engine/animation/AnimationTrack.hpp"

#include "engine/animation/CanvasGroup.hpp"
#include "engine/animation/Tint.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property, std::vector<Key> keys,
                               Setter setter)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)), setter_(std::move(setter)) {
    // Stable, so two keys at one time keep their order and make a jump: the value runs up to the
    // first and goes on from the second.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimatedValue AnimationTrack::sample(float time) const {
    if (keys_.empty())
        return {};
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The returns above put time strictly between the first and last key, so both next and next -
    // 1 exist.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& to = *next;
    const Key& from = *(next - 1);
    const float span = to.time - from.time;
    // Keys of 10 at 1 s and 20 at 3 s, read linearly at 1.5 s, give t = 0.25 and 12.5.
    const float t = ease(to.ease, span > 0 ? (time - from.time) / span : 1.0f);
    AnimatedValue value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
    return value;
}

void AnimationTrack::apply(GameObject& target, float time) const {
    const AnimatedValue v = sample(time);
    Transform& transform = target.transform();
    switch (property_) {
    case AnimatedProperty::LocalPosition:
        transform.setLocalPosition({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalScale:
        transform.setLocalScale({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalEulerAngles:
        transform.setLocalEulerAngles({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::Opacity:
        CanvasGroup::of(target).setAlpha(v[0]);
        break;
    case AnimatedProperty::Color:
        Tint::of(target).setColor({v[0], v[1], v[2], v[3]});
        break;
    case AnimatedProperty::Custom:
        if (setter_)
            setter_(target, v);
        break;
    }
}

} // namespace engine
