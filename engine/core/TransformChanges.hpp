#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Transform;

// The transforms whose local placement or parent changed since the list was last taken, each
// listed once however often it changed. A move of a parent moves its children too, so a reader
// treats a listed transform as a change of its whole subtree. Systems that follow transforms
// (the physics) read this instead of looking at every transform they follow, so their cost grows
// with what moved, not with what exists. Taking empties the list: it has one reader.
class TransformChanges {
public:
    // Called by Transform on its first change since the last take.
    void note(Transform& transform);

    // Hands every listed transform whose object is still alive to `visit` and empties the list.
    // Transforms changed by `visit` itself are listed anew, for the next take.
    template <class Visit>
    void take(Visit&& visit) {
        taking_.swap(changed_);
        unlist(taking_);
        for (Transform* transform : taking_)
            if (alive(*transform))
                visit(*transform);
        taking_.clear();
    }
    void clear();
    std::size_t size() const { return changed_.size(); }

    // The objects destroyed this frame are about to be freed.
    void dropDead();

private:
    static void unlist(const std::vector<Transform*>& transforms);
    static bool alive(const Transform& transform);

    std::vector<Transform*> changed_;
    std::vector<Transform*> taking_; // kept to reuse its memory
};

} // namespace engine
