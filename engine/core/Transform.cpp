#include "engine/core/Transform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Matrix4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
    setLocalPosition(parent_ ? parent_->localToWorldMatrix().inverseAffine().transformPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vector3 world) {
    setLocalEulerAngles(parent_ ? world - parent_->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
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
    if (worldUp.xy().lengthSquared() < 1e-12f)
        return;
    Vector3 angles = eulerAngles();
    angles.z = std::atan2(-worldUp.x, worldUp.y) * 180.0f / std::numbers::pi_v<float>;
    setEulerAngles(angles);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    if (parent && (parent->isChildOf(*this) || parent->gameObject().destroyed())) {
        owner_.engine().log().error("Cannot parent \"{}\" under \"{}\"", owner_.name(),
                                    parent->gameObject().name());
        return;
    }
    const Vector3 worldPosition = position(), worldAngles = eulerAngles(), worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    changed();
    if (worldPositionStays) {
        setPosition(worldPosition);
        setEulerAngles(worldAngles);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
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

void Transform::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

} // namespace engine
