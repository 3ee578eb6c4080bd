/*
 * Finds an object's canvas group and combines the groups above it. The three hierarchy queries
 * share one upward walk and differ in what they gather and when they stop.
 */
#include "engine/animation/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {

// Calls `visit` with each enabled group from the object up to the first that ignores its
// parents; stops early when `visit` returns false.
template <class Visit>
void forEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().getComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups() does not end the
        // walk either.
        if (!group || !group->enabled())
            continue;
        // The group is visited before the test, so one that ignores its parents still counts
        // itself.
        if (!visit(*group) || group->ignoreParentGroups())
            return;
    }
}

} // namespace

CanvasGroup& CanvasGroup::of(GameObject& object) {
    if (auto* group = object.getComponent<CanvasGroup>())
        return *group;
    return object.addComponent<CanvasGroup>();
}

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float alpha = 1;
    forEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        // Two groups at 0.5 give 0.25; once the product is 0 no parent can change it.
        return alpha > 0;
    });
    return alpha;
}

bool CanvasGroup::interactableInHierarchy(const GameObject& object) {
    bool interactable = true;
    // The assignment is deliberate: it stores the answer and returns it, so the first false ends
    // the walk and stands.
    forEachGroup(object, [&](const CanvasGroup& group) { return interactable = group.interactable(); });
    return interactable;
}

bool CanvasGroup::blocksRaycastsInHierarchy(const GameObject& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts(); });
    return blocks;
}

} // namespace engine
