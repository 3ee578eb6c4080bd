#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <array>

namespace engine {

// What a clip track stores per key: up to four floats, interpolated one by one. A float uses the
// first, a vector the first two or three, a colour all four (r, g, b, a).
using AnimatedValue = std::array<float, 4>;

// How each kind a clip can animate packs into and out of an AnimatedValue.
template <class T>
struct AnimatedValueTraits;

template <>
struct AnimatedValueTraits<float> {
    static AnimatedValue pack(float v) { return {v, 0, 0, 0}; }
    static float unpack(const AnimatedValue& v) { return v[0]; }
};

template <>
struct AnimatedValueTraits<Vector2> {
    static AnimatedValue pack(Vector2 v) { return {v.x, v.y, 0, 0}; }
    static Vector2 unpack(const AnimatedValue& v) { return {v[0], v[1]}; }
};

template <>
struct AnimatedValueTraits<Vector3> {
    static AnimatedValue pack(Vector3 v) { return {v.x, v.y, v.z, 0}; }
    static Vector3 unpack(const AnimatedValue& v) { return {v[0], v[1], v[2]}; }
};

template <>
struct AnimatedValueTraits<Color> {
    static AnimatedValue pack(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color unpack(const AnimatedValue& v) { return {v[0], v[1], v[2], v[3]}; }
};

} // namespace engine
