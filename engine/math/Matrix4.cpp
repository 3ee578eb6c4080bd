/*
 * Builds, combines and takes apart 4x4 transforms stored as m[column][row], with the translation
 * in m[3]. Points are column vectors, so in a product the right-hand matrix acts first. The
 * trigonometry works in radians, while angles go in and come out in degrees. The builders write
 * only the cells that differ from a default Matrix4, so they need that default to be the identity.
 */
#include "engine/math/Matrix4.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
float degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}
} // namespace

Matrix4 Matrix4::translation(Vector3 t) {
    Matrix4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Matrix4 Matrix4::scaling(Vector3 s) {
    Matrix4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4 Matrix4::rotationEuler(Vector3 degrees) {
    auto axis = [](int a, float angle) {
        Matrix4 r;
        float c = std::cos(radians(angle)), s = std::sin(radians(angle));
        // The next two axes in cyclic order span the plane of the turn: for y (1) they are z (2)
        // and x (0), which gives the sine its right sign for each axis.
        int i = (a + 1) % 3, j = (a + 2) % 3;
        r.m[i][i] = c;
        r.m[i][j] = s;
        r.m[j][i] = -s;
        r.m[j][j] = c;
        return r;
    };
    // Turns about z first, then x, then y. rotationEulerDegrees undoes exactly this order, so the
    // two must change together.
    return axis(1, degrees.y) * axis(0, degrees.x) * axis(2, degrees.z);
}

Matrix4 Matrix4::trs(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    // Scale acts first and translation last, so the position is neither scaled nor rotated.
    return translation(position) * rotationEuler(eulerDegrees) * scaling(scale);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    return r;
}

Vector3 Matrix4::transformPoint(Vector3 p) const {
    // Takes w as 1 and does no perspective divide, so it suits affine matrices only.
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4::transformDirection(Vector3 d) const {
    // Leaves out m[3], so moving an object does not change its directions; scale still changes
    // their length.
    return {m[0][0] * d.x + m[1][0] * d.y + m[2][0] * d.z, m[0][1] * d.x + m[1][1] * d.y + m[2][1] * d.z,
            m[0][2] * d.x + m[1][2] * d.y + m[2][2] * d.z};
}

// Inverts the 3x3 linear part by cofactors and the translation by back-substitution; enough for
// the rotation-and-scale transforms objects have.
Matrix4 Matrix4::inverseAffine() const {
    auto a = [&](int row, int col) { return m[col][row]; };
    float det = a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
                a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
                a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
    Matrix4 r;
    // A scale of 0 on one axis makes the determinant 0, and the default matrix is returned instead
    // of dividing by it.
    if (std::fabs(det) < 1e-12f)
        return r;
    float inv = 1.0f / det;
    auto set = [&](int row, int col, float v) { r.m[col][row] = v * inv; };
    set(0, 0, a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1));
    set(0, 1, a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2));
    set(0, 2, a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1));
    set(1, 0, a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2));
    set(1, 1, a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0));
    set(1, 2, a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2));
    set(2, 0, a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
    set(2, 1, a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1));
    set(2, 2, a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0));
    // Uses the linear part just inverted, so it must come after the set calls. For scale 2 and
    // translation (4, 0, 0) the inverse has scale 0.5 and translation (-2, 0, 0).
    Vector3 t = r.transformDirection(translationPart());
    r.m[3][0] = -t.x;
    r.m[3][1] = -t.y;
    r.m[3][2] = -t.z;
    return r;
}

} // namespace engine

namespace engine {

Matrix4 Matrix4::transposed() const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c][row] = m[row][c];
    return r;
}

Matrix4 Matrix4::rotationPart() const {
    Matrix4 r;
    for (int c = 0; c < 3; ++c) {
        // Each column is an axis stretched by its scale; normalizing it leaves the direction.
        const Vector3 axis = Vector3{m[c][0], m[c][1], m[c][2]}.normalized();
        r.m[c][0] = axis.x;
        r.m[c][1] = axis.y;
        r.m[c][2] = axis.z;
    }
    return r;
}

// rotationEuler is R = Ry * Rx * Rz, whose middle row is (cos x sin z, cos x cos z, -sin x) and
// whose last column is (sin y cos x, -sin x, cos y cos x).
Vector3 Matrix4::rotationEulerDegrees() const {
    const Matrix4 r = rotationPart();
    auto at = [&](int row, int col) { return r.m[col][row]; };
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    // Near 90 degrees cos x is almost 0, so the terms used below for y and z vanish. With z taken
    // as 0, the first column holds cos y and -sin y.
    if (std::fabs(sinX) > 0.99999f) // gimbal lock: put the whole turn about the vertical in y
        return {degrees(x), degrees(std::atan2(-at(2, 0), at(0, 0))), 0};
    // asin keeps x within 90 degrees either way, so cos x is positive and cancels inside atan2. An
    // x of 120 therefore comes back as the equal turn (60, 180, 180), give or take the sign of the
    // 180s.
    return {degrees(x), degrees(std::atan2(at(0, 2), at(2, 2))), degrees(std::atan2(at(1, 0), at(1, 1)))};
}

} // namespace engine
