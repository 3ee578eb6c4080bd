#pragma once

#include "engine/physics/Collider2D.hpp"

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class Component;
class Engine;

// The pairs of colliders touching with at least one trigger among them, and the delivery of
// their begin and end callbacks to the scripts of both objects.
//
// The rules the scripts can lean on:
// - each side's scripts get one onTriggerEnter2D per pair, and later one onTriggerExit2D;
// - callbacks found by a world step come after the step: first every end, then every begin,
//   each in the collider order (Collider2D::Order) of the pair;
// - when a collider leaves the world (its object destroyed or deactivated, the collider disabled
//   or destroyed) its pairs end at once: the other side of each, if it had its enter, gets the
//   exit there and then, from inside the call that removed the collider. The side that left hears
//   nothing: its scripts are going away with it, or chose to take the collider out themselves.
//   So an exit always follows an enter, and a script sees every pair it entered end, whatever
//   ended it, as long as it is still around itself;
// - a callback may destroy or deactivate anything: pairs are looked up again before each call.
class TriggerContacts {
public:
    explicit TriggerContacts(Engine& engine) : engine_(engine) {}

    struct Touch {
        Collider2D* first; // sorts before second
        Collider2D* second;
    };
    // Every pair touching after a world step, in any order.
    void update(const std::vector<Touch>& touching);
    // What changed in a world step: the pairs that began touching and those that stopped (by
    // the colliders' order, as the colliders may be gone), none in both lists.
    struct Parting {
        Collider2D::Order first, second;
    };
    void change(std::vector<Touch> begun, std::vector<Parting> ended);
    // The collider left the world: its pairs end now.
    void leave(Collider2D& collider);
    // Forgets pairs without any callback: the collider's, or those with a side that `keep` refuses.
    void forget(Collider2D& collider);
    template <class Keep>
    void forgetAllBut(Keep&& keep) {
        std::erase_if(pairs_, [&](const auto& entry) {
            return !keep(*entry.second.side[0]) || !keep(*entry.second.side[1]);
        });
    }

    std::size_t size() const { return pairs_.size(); }

private:
    struct Key {
        Collider2D::Order first, second;
        auto operator<=>(const Key&) const = default;
    };
    // How many receivers of each side have been given the enter; `all` once it is delivered.
    static constexpr std::size_t all = static_cast<std::size_t>(-1);
    struct Pair {
        Collider2D* side[2];
        std::size_t told[2] = {0, 0};
    };

    static Key keyOf(const Touch& touch) { return {touch.first->order(), touch.second->order()}; }
    void deliver(const std::vector<Pair>& ended, const std::vector<Key>& begun);
    std::vector<Pair> takePairsOf(const Collider2D& collider);
    void deliverEnter(const Key& key);
    void deliverExit(const Pair& pair, const Collider2D* departed);
    void call(Component& receiver, bool enter, Collider2D& other);

    Engine& engine_;
    std::map<Key, Pair> pairs_;
};

} // namespace engine
