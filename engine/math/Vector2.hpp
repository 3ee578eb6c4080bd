/*
 * Small value type for 2D float arithmetic in which the operators return new vectors and the
 * compound assignments reuse them.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector of floats: positions on the ground plane, sizes, screen points.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the components exactly, with no tolerance, so two results that differ only by
    // rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vector2 normalized() const {
        float l = length();
        // A length of 1e-6 or less gives the zero vector instead of a division by nearly nothing.
        // The result therefore has length about 1 or exactly 0, as (3, 4) gives (0.6, 0.8), and
        // callers must allow for the zero.
        return l > 1e-6f ? *this / l : Vector2{};
    }
    static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine
