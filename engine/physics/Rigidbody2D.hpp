#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// Makes the colliders of its object and of the object's children one moving body. Transforms
// drive bodies: scripts move the objects and the physics only detects, so there is no gravity, no
// force and no velocity here. Static bodies are expected to stay put; kinematic and dynamic ones
// may move every frame and are followed by every query. Both moving kinds report trigger
// contacts with every other collider, static ones included.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Static, Kinematic, Dynamic };

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool moves() const { return bodyType_ != BodyType::Static; }

    void onEnable() override;
    void onDisable() override;

private:
    void colliderBindingChanged();

    BodyType bodyType_ = BodyType::Dynamic;
};

} // namespace engine
