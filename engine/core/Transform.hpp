#pragma once

#include "engine/math/Matrix4.hpp"
#include "engine/math/Vector3.hpp"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Where an object sits: local position, rotation (Euler angles in degrees) and scale relative to
// its parent, and the ordered list of its children.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Vector3 localEulerAngles() const { return localEuler_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        changed();
    }
    void setLocalEulerAngles(Vector3 degrees) {
        localEuler_ = degrees;
        changed();
    }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        changed();
    }

    // World placement, from the world matrix each transform keeps (see World below). World angles
    // are those of the world rotation: while every turn on the way up is about z alone, or no
    // parent is turned at all, they are the sum of the angles on the way up, exactly as given;
    // under a parent turned about x or y they are read back from the composed rotation.
    Vector3 position() const;
    void setPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Matrix4 localMatrix() const;
    const Matrix4& localToWorldMatrix() const { return world().matrix; }
    Vector3 transformPoint(Vector3 local) const { return localToWorldMatrix().transformPoint(local); }
    Vector3 inverseTransformPoint(Vector3 world) const;

    // The object's own axes in world space.
    Vector3 right() const;
    Vector3 up() const;
    void setUp(Vector3 worldUp); // turns about z so that the up axis points along worldUp

    void translate(Vector3 delta) { setLocalPosition(localPosition_ + delta); }
    void rotate(Vector3 degrees) { setLocalEulerAngles(localEuler_ + degrees); }

    Transform* parent() const { return parent_; }
    // Re-parents; with `worldPositionStays` the world position is kept, otherwise the local one.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool isChildOf(const Transform& other) const;

    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view childName) const; // direct child by object name
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    void setAsFirstSibling() { setSiblingIndex(0); }

private:
    friend class Engine;
    friend class TransformChanges;
    void detachFromParent();
    // Every change of local placement or parent goes through here, so that the engine's list of
    // changed transforms misses none and no cached world placement outlives its inputs; the flags
    // keep the common repeat down to two tests.
    void changed() {
        if (!worldDirty_)
            makeWorldDirty();
        if (!listed_)
            list();
    }
    void list();
    void makeWorldDirty();

    // What the transform's world placement is made of, worked out when first asked after a change
    // of this transform or of any above it. A dirty transform has only dirty transforms below it
    // (working one out works out its parents first), so spreading the flag stops at the first
    // transform already dirty.
    struct World {
        Matrix4 matrix;       // parent's matrix x local matrix
        Vector3 angleSum;     // the parent's sum + the local angles
        Vector3 lossyScale;   // the parent's x the local scale, per axis
        bool turnsAboutZOnly; // no turn about x or y here or above
        bool unturned;        // no turn at all here or above
    };
    const World& world() const {
        if (worldDirty_)
            computeWorld();
        return world_;
    }
    void computeWorld() const;

    GameObject& owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable World world_{};
    mutable bool worldDirty_ = true;
    // The turn of localEuler_ as a matrix, kept while the angles stay: most transforms move far
    // more often than they turn, and the sines and cosines are the dear part of a local matrix.
    mutable Matrix4 turn_;
    mutable Vector3 turnAngles_{};
    mutable bool turnKnown_ = false;
    bool listed_ = false; // in the engine's TransformChanges
};

} // namespace engine
