#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

// A list of pointers kept in the order of a key (KeyOf gives it), walked once a frame while the
// walk itself may add and remove members. The rules match those of a walk over every candidate
// that tests each one as its turn comes:
// - a member added behind the walk's position (a greater key) is visited in the same walk, one
//   added before it waits for the next walk;
// - a member removed before its turn is not visited; removing the member being visited, or any
//   before it, never makes the walk skip or repeat another.
// Members with equal keys keep the order in which they were added. One walk at a time.
template <class T, class KeyOf>
class WalkedList {
public:
    // False when `item` is already a member.
    bool add(T& item) {
        const auto key = KeyOf{}(item);
        auto at = std::upper_bound(items_.begin(), items_.end(), key,
                                   [](const auto& k, const T* other) { return k < KeyOf{}(*other); });
        for (auto back = at; back != items_.begin() && !(KeyOf{}(**(back - 1)) < key);)
            if (*--back == &item)
                return false;
        const auto index = static_cast<std::size_t>(at - items_.begin());
        items_.insert(at, &item);
        if (walking_ && index < next_)
            ++next_;
        return true;
    }
    // False when `item` was not a member.
    bool remove(T& item) {
        const auto key = KeyOf{}(item);
        auto it = std::lower_bound(items_.begin(), items_.end(), key,
                                   [](const T* other, const auto& k) { return KeyOf{}(*other) < k; });
        for (; it != items_.end() && !(key < KeyOf{}(**it)); ++it)
            if (*it == &item) {
                const auto index = static_cast<std::size_t>(it - items_.begin());
                items_.erase(it);
                if (walking_ && index < next_)
                    --next_;
                return true;
            }
        return false;
    }

    template <class Visit>
    void walk(Visit&& visit) {
        assert(!walking_ && "one walk at a time");
        struct Walking {
            bool& flag;
            ~Walking() { flag = false; }
        } walking{walking_ = true};
        for (next_ = 0; next_ < items_.size();)
            visit(*items_[next_++]);
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void clear() {
        items_.clear();
        next_ = 0;
    }

private:
    std::vector<T*> items_;
    std::size_t next_ = 0; // while walking: the index of the next member to visit
    bool walking_ = false;
};

} // namespace engine
