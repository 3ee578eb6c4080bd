#include "engine/physics/TriggerContacts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>

namespace engine {

namespace {

// The components that hear about a collider's contacts: those of its own object, then those of
// the object of its Rigidbody2D when that is a parent. The list only grows during a frame
// (destroyed components stay until the frame ends), so a prefix of it names the same receivers
// for the whole frame.
std::vector<Component*> receiversOf(const Collider2D& collider) {
    std::vector<Component*> receivers;
    auto addAll = [&](const GameObject& object) {
        for (auto& component : object.components())
            receivers.push_back(component.get());
    };
    addAll(collider.gameObject());
    if (Rigidbody2D* body = collider.attachedRigidbody();
        body && &body->gameObject() != &collider.gameObject())
        addAll(body->gameObject());
    return receivers;
}

} // namespace

void TriggerContacts::update(const std::vector<Touch>& touching) {
    std::vector<std::pair<Key, const Touch*>> now;
    now.reserve(touching.size());
    for (const Touch& touch : touching)
        now.emplace_back(keyOf(touch), &touch);
    std::sort(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    now.erase(
        std::unique(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        now.end());

    // Both lists are in key order: one walk finds the pairs that ended and those that began.
    std::vector<Pair> ended;
    std::vector<Key> begun;
    auto was = pairs_.begin();
    for (const auto& [key, touch] : now) {
        while (was != pairs_.end() && was->first < key) {
            ended.push_back(was->second);
            was = pairs_.erase(was);
        }
        if (was != pairs_.end() && was->first == key) {
            ++was;
            continue;
        }
        pairs_.emplace_hint(was, key, Pair{{touch->first, touch->second}});
        begun.push_back(key);
    }
    while (was != pairs_.end()) {
        ended.push_back(was->second);
        was = pairs_.erase(was);
    }

    deliver(ended, begun);
}

void TriggerContacts::change(std::vector<Touch> begun, std::vector<Parting> ended) {
    std::sort(ended.begin(), ended.end(), [](const Parting& a, const Parting& b) {
        return Key{a.first, a.second} < Key{b.first, b.second};
    });
    std::vector<Pair> gone;
    for (const Parting& parting : ended)
        if (auto it = pairs_.find(Key{parting.first, parting.second}); it != pairs_.end()) {
            gone.push_back(it->second);
            pairs_.erase(it);
        }
    std::sort(begun.begin(), begun.end(), [](const Touch& a, const Touch& b) { return keyOf(a) < keyOf(b); });
    std::vector<Key> come;
    for (const Touch& touch : begun)
        if (auto [it, added] = pairs_.try_emplace(keyOf(touch), Pair{{touch.first, touch.second}}); added)
            come.push_back(it->first);
    deliver(gone, come);
}

void TriggerContacts::deliver(const std::vector<Pair>& ended, const std::vector<Key>& begun) {
    for (const Pair& pair : ended)
        deliverExit(pair, nullptr);
    for (const Key& key : begun)
        deliverEnter(key);
}

void TriggerContacts::leave(Collider2D& collider) {
    for (const Pair& pair : takePairsOf(collider))
        deliverExit(pair, &collider);
}

void TriggerContacts::forget(Collider2D& collider) {
    takePairsOf(collider);
}

std::vector<TriggerContacts::Pair> TriggerContacts::takePairsOf(const Collider2D& collider) {
    std::vector<Pair> taken;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.side[0] == &collider || it->second.side[1] == &collider) {
            taken.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void TriggerContacts::deliverEnter(const Key& key) {
    for (int side = 0; side < 2; ++side) {
        auto pair = pairs_.find(key);
        if (pair == pairs_.end())
            return; // a callback already ended it
        Collider2D& self = *pair->second.side[side];
        Collider2D& other = *pair->second.side[1 - side];
        const std::vector<Component*> receivers = receiversOf(self);
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            pair = pairs_.find(key);
            if (pair == pairs_.end())
                return;
            pair->second.told[side] = i + 1; // should this call end the pair, the exit reaches it
            if (receivers[i]->isActiveAndEnabled())
                call(*receivers[i], true, other);
        }
        if (pair = pairs_.find(key); pair != pairs_.end())
            pair->second.told[side] = all;
    }
}

void TriggerContacts::deliverExit(const Pair& pair, const Collider2D* departed) {
    for (int side = 0; side < 2; ++side) {
        if (pair.side[side] == departed)
            continue;
        const std::vector<Component*> receivers = receiversOf(*pair.side[side]);
        const std::size_t told = std::min(pair.told[side], receivers.size());
        for (std::size_t i = 0; i < told; ++i)
            if (receivers[i]->isActiveAndEnabled())
                call(*receivers[i], false, *pair.side[1 - side]);
    }
}

// Mirrors the engine's own guard around script hooks: objects created in a callback wake when it
// returns, and an exception is logged instead of ending the frame.
void TriggerContacts::call(Component& receiver, bool enter, Collider2D& other) {
    const char* hook = enter ? "onTriggerEnter2D" : "onTriggerExit2D";
    Engine::CreationBatch batch(engine_);
    try {
        if (enter)
            receiver.onTriggerEnter2D(other);
        else
            receiver.onTriggerExit2D(other);
    } catch (const std::exception& e) {
        engine_.log().error("Exception in {}.{} on \"{}\": {}", receiver.typeName(), hook,
                            receiver.gameObject().name(), e.what());
    } catch (...) {
        engine_.log().error("Exception in {}.{} on \"{}\"", receiver.typeName(), hook,
                            receiver.gameObject().name());
    }
}

} // namespace engine
