#pragma once

#include "engine/core/Handle.hpp"

#include <memory>

namespace engine {

// What game objects and components have in common: a lifetime that handles can watch.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

protected:
    void markDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

} // namespace engine
