#pragma once

#include "engine/math/Vector3.hpp"

#include <array>

namespace engine {

// A 4x4 affine transform, column-major (m[column][row]), used to compose transforms.
struct Matrix4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4 identity() { return {}; }
    static Matrix4 translation(Vector3 t);
    static Matrix4 scaling(Vector3 s);
    // Rotation from Euler angles in degrees, applied about z first, then x, then y, so that a
    // 2D object turned about z stays flat on the ground whatever the other angles.
    static Matrix4 rotationEuler(Vector3 degrees);
    static Matrix4 trs(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 transformPoint(Vector3 p) const;
    Vector3 transformDirection(Vector3 d) const;
    Vector3 translationPart() const { return {m[3][0], m[3][1], m[3][2]}; }
    Matrix4 inverseAffine() const;
    Matrix4 transposed() const;
    // The rotation of the linear part: its columns made unit length, no translation.
    Matrix4 rotationPart() const;
    // The Euler angles in degrees (in rotationEuler's order) of the rotation of the linear part,
    // each in (-180, 180]; at x = +-90 degrees, where z and y turn about the same axis, z is 0.
    Vector3 rotationEulerDegrees() const;
};

} // namespace engine
