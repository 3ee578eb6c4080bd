#pragma once

#include "engine/core/Component.hpp"

namespace engine {

class GameObject;

// Opacity and input for a whole branch of the hierarchy: the renderer multiplies `alpha` into
// everything drawn by this object and its children, and UI hit tests skip a branch that does not
// block raycasts. Groups nest by multiplying, up to one that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The object's group, added when it has none.
    static CanvasGroup& of(GameObject& object);

    // What the groups of an object and its parents add up to (enabled groups only):
    // the product of their alphas, and whether all of them let input through.
    static float effectiveAlpha(const GameObject& object);
    static bool interactableInHierarchy(const GameObject& object);
    static bool blocksRaycastsInHierarchy(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
