#pragma once

#include "engine/core/EngineFixture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <optional>
#include <string>
#include <vector>

namespace enginetest {

// Writes every trigger callback it gets into a shared journal as "label enter other" or
// "label exit other", `other` being the name of the other collider's object.
class TriggerJournal : public engine::Script {
public:
    TriggerJournal(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void onTriggerEnter2D(engine::Collider2D& other) override { note("enter", other); }
    void onTriggerExit2D(engine::Collider2D& other) override { note("exit", other); }

private:
    void note(const char* what, engine::Collider2D& other) {
        journal_.push_back(label_ + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& journal_;
    std::string label_;
};

class PhysicsFixture : public EngineFixture {
protected:
    using BodyType = engine::Rigidbody2D::BodyType;

    engine::Physics2D& physics() { return engine::Physics2D::of(engine); }

    // An object with a box collider, and a Rigidbody2D of `body` type when one is given. It is
    // in the world when this returns, unless the caller holds a creation batch open.
    engine::GameObject& box(const std::string& name, engine::Vector2 position, engine::Vector2 size = {1, 1},
                            bool trigger = false, std::optional<BodyType> body = std::nullopt) {
        engine::Engine::CreationBatch batch(engine);
        auto& object = placed(name, position, body);
        auto& collider = object.addComponent<engine::BoxCollider2D>();
        collider.setSize(size);
        collider.setIsTrigger(trigger);
        return object;
    }
    engine::GameObject& circle(const std::string& name, engine::Vector2 position, float radius = 0.5f,
                               bool trigger = false, std::optional<BodyType> body = std::nullopt) {
        engine::Engine::CreationBatch batch(engine);
        auto& object = placed(name, position, body);
        auto& collider = object.addComponent<engine::CircleCollider2D>();
        collider.setRadius(radius);
        collider.setIsTrigger(trigger);
        return object;
    }

    static std::vector<std::string> names(const std::vector<engine::Collider2D*>& colliders) {
        std::vector<std::string> found;
        for (auto* collider : colliders)
            found.push_back(collider->gameObject().name());
        return found;
    }

    std::vector<std::string> journal;

private:
    engine::GameObject& placed(const std::string& name, engine::Vector2 position,
                               std::optional<BodyType> body) {
        auto& object = engine.createObject(name);
        object.transform().setPosition(position);
        if (body)
            object.addComponent<engine::Rigidbody2D>().setBodyType(*body);
        return object;
    }
};

} // namespace enginetest
