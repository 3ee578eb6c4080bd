/*
 * Derives world placement from local position, angles and scale, and keeps parent and child lists
 * in step. Setting a position, angles or a new parent ends in changed(), which marks the subtree
 * dirty and lists the transform with the engine. A later read through world() recomputes what is
 * dirty, parents first. The world setters turn the wanted value into a local one by way of the
 * parent's world placement.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

bool turnsAboutZOnly(Vector3 angles) {
    return angles.x == 0 && angles.y == 0;
}

} // namespace

// The same products, in the same order, as Matrix4::trs, so the matrix is the same to the bit.
Matrix4 Transform::localMatrix() const {
    // Compares bits rather than values: == takes 0 and -0 as equal, though their sines differ in
    // sign.
    if (!turnKnown_ || std::bit_cast<std::array<std::uint32_t, 3>>(turnAngles_) !=
                           std::bit_cast<std::array<std::uint32_t, 3>>(localEuler_)) {
        turn_ = Matrix4::rotationEuler(localEuler_);
        turnAngles_ = localEuler_;
        turnKnown_ = true;
    }
    return Matrix4::translation(localPosition_) * turn_ * Matrix4::scaling(localScale_);
}

void Transform::computeWorld() const {
    const bool flat = turnsAboutZOnly(localEuler_);
    const bool still = flat && localEuler_.z == 0;
    if (parent_) {
        const World& above = parent_->world();
        world_ = {above.matrix * localMatrix(), above.angleSum + localEuler_,
                  Vector3::scale(above.lossyScale, localScale_), above.turnsAboutZOnly && flat,
                  above.unturned && still};
    } else {
        world_ = {localMatrix(), localEuler_, localScale_, flat, still};
    }
    worldDirty_ = false;
}

void Transform::makeWorldDirty() {
    worldDirty_ = true;
    for (Transform* child : children_)
        if (!child->worldDirty_)
            child->makeWorldDirty();
}

// An object's own turn and scale do not move its origin, so the parent's matrix is enough and this
// transform may stay dirty.
Vector3 Transform::position() const {
    return parent_ ? parent_->world().matrix.transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    // Under an unturned parent at x = 10 with scale 2, a world x of 14 becomes a local x of 2.
    setLocalPosition(parent_ ? parent_->localToWorldMatrix().inverseAffine().transformPoint(world) : world);
}

// Adding up angles is exact when every turn is about z, and when nothing above turns at all;
// otherwise the angles come from the rotation the world matrix holds.
Vector3 Transform::eulerAngles() const {
    if (!parent_)
        return localEuler_;
    const World& here = world();
    // The sum is not wrapped: 350 degrees about z above and 20 here give 370, not 10.
    if (here.turnsAboutZOnly || parent_->world().unturned)
        return here.angleSum;
    return here.matrix.rotationEulerDegrees();
}

void Transform::setEulerAngles(Vector3 worldAngles) {
    if (!parent_) {
        setLocalEulerAngles(worldAngles);
        return;
    }
    const World& above = parent_->world();
    if (above.unturned || (above.turnsAboutZOnly && turnsAboutZOnly(worldAngles))) {
        // With the parent at 30 degrees about z, a world angle of 90 is stored as 60.
        setLocalEulerAngles(worldAngles - above.angleSum);
        return;
    }
    // The local turn that, after the parent's, gives the world one asked for.
    const Matrix4 local = above.matrix.rotationPart().transposed() * Matrix4::rotationEuler(worldAngles);
    setLocalEulerAngles(local.rotationEulerDegrees());
}

Vector3 Transform::lossyScale() const {
    // The per-axis product leaves out turns, so it is only approximate under a turned, unevenly
    // scaled parent.
    return parent_ ? world().lossyScale : localScale_;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    return localToWorldMatrix().inverseAffine().transformPoint(world);
}

Vector3 Transform::right() const {
    return localToWorldMatrix().transformDirection(Vector3::right()).normalized();
}
Vector3 Transform::up() const {
    return localToWorldMatrix().transformDirection(Vector3::up()).normalized();
}

void Transform::setUp(Vector3 worldUp) {
    // A vector with no length in the xy plane gives no angle about z, so the turn stays as it is.
    if (worldUp.xy().lengthSquared() < 1e-12f)
        return;
    Vector3 angles = eulerAngles();
    // Turned by a about z, the up axis points to (-sin a, cos a); solving for a gives these
    // arguments. A worldUp of (1, 0) yields -90 degrees.
    angles.z = std::atan2(-worldUp.x, worldUp.y) * 180.0f / std::numbers::pi_v<float>;
    setEulerAngles(angles);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// A transform counts as its own child here, which lets setParent() refuse both itself and its
// descendants.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // A cycle would make root() and the walk up in computeWorld() endless.
    if (parent && (parent->isChildOf(*this) || parent->gameObject().destroyed())) {
        owner_.engine().log().error("Cannot parent \"{}\" under \"{}\"", owner_.name(),
                                    parent->gameObject().name());
        return;
    }
    // Read before detaching, while the old parent still determines them.
    const Vector3 worldPosition = position(), worldAngles = eulerAngles(), worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    // Needed even if the local values stay, because a new parent alone changes the world
    // placement.
    changed();
    if (worldPositionStays) {
        setPosition(worldPosition);
        setEulerAngles(worldAngles);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // A parent scale near 0 cannot be divided out, so the world scale is then kept as the
        // local one.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        changed();
    }
    owner_.engine().hierarchyActivityChanged(owner_);
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName)
            return child;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_)
        return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after this transform is taken out: moving A to 1 in A, B, C gives B, A,
// C. A negative or too large index means last.
void Transform::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto at = index < 0 || index > static_cast<int>(siblings.size()) ? siblings.size()
                                                                           : static_cast<std::size_t>(index);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::list() {
    owner_.engine().transformChanges().note(*this);
}

// Does not mark the world placement dirty; setParent() calls changed() afterwards.
void Transform::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

} // namespace engine
