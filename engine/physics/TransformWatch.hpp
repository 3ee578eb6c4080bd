#pragma once

#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Remembers the local placement of a transform and of each of its parents, so that a later look
// tells, without any matrix work, whether the world placement may have changed. Transforms keep
// no change flag of their own, and the look runs for every moving collider before every query,
// so it is kept small: inline, the first levels stored in place, values compared bit for bit (a
// NaN that stays a NaN is no change).
class TransformWatch {
public:
    enum class Change { None, Moved, Reparented };

    void record(const Transform& transform);

    Change compare(const Transform& transform) const {
        bool moved = false;
        std::size_t level = 0;
        for (const Transform* t = &transform; t; t = t->parent(), ++level) {
            if (level == depth_ || link(level).transform != t)
                return Change::Reparented;
            moved |= link(level).differsFrom(*t);
        }
        if (level != depth_)
            return Change::Reparented;
        return moved ? Change::Moved : Change::None;
    }

private:
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position, angles, scale;

        bool differsFrom(const Transform& t) const {
            return !sameBits(position, t.localPosition()) || !sameBits(angles, t.localEulerAngles()) ||
                   !sameBits(scale, t.localScale());
        }
        static bool sameBits(Vector3 a, Vector3 b) {
            using Bits = std::array<std::uint32_t, 3>;
            return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
        }
    };
    const Link& link(std::size_t level) const {
        return level < near_.size() ? near_[level] : far_[level - near_.size()];
    }

    std::array<Link, 2> near_; // the transform and its parent
    std::vector<Link> far_;    // grandparents and beyond
    std::size_t depth_ = 0;
};

} // namespace engine
