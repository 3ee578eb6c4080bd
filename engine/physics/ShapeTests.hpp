#pragma once

#include <box2d/box2d.h>
#include <optional>

// Exact geometric tests between Box2D shapes, as the queries of Physics2D need them: Box2D's own
// distance and shape-cast routines, with the answers made exact where Box2D stops short.
namespace engine::shapetests {

// Distance from a point to a shape's outline; 0 when the point is inside.
float distanceFromPoint(b2Vec2 point, const b2Shape& shape, const b2Transform& transform);

// Whether two shapes overlap; touching counts.
bool overlap(const b2Shape& a, const b2Transform& ta, const b2Shape& b, const b2Transform& tb);

struct Contact {
    float distance; // along the cast
    b2Vec2 point;   // on the target's outline
    b2Vec2 normal;  // the target's outline normal, facing the moving shape
};

// Where `moving`, starting at `start` and translated by up to `reach` along the unit vector
// `direction`, first touches the fixed `target`. Nothing when it never does or when the two
// overlap at the start.
std::optional<Contact> cast(const b2Shape& moving, const b2Transform& start, b2Vec2 direction, float reach,
                            const b2Shape& target, const b2Transform& targetTransform);

} // namespace engine::shapetests
