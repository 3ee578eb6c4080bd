/*
 * Measures gaps, overlaps and sweeps by handing proxies of the shapes to Box2D's distance and cast
 * routines. The gap measure serves both the point distance and the last correction of a cast.
 * Child index 0 is used throughout, the single child of a circle or polygon.
 */
#include "engine/physics/ShapeTests.hpp"

#include <box2d/b2_distance.h>

namespace engine::shapetests {

namespace {

float gapBetween(const b2DistanceProxy& a, const b2Transform& ta, const b2DistanceProxy& b,
                 const b2Transform& tb) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = ta;
    input.transformB = tb;
    // Radii count, so a circle is measured from its rim and not its centre.
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads this cache for its starting simplex; a count of 0 makes it begin afresh.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

} // namespace

float distanceFromPoint(b2Vec2 point, const b2Shape& shape, const b2Transform& transform) {
    b2DistanceProxy pointProxy, shapeProxy;
    pointProxy.Set(&point, 1, 0.0f);
    shapeProxy.Set(&shape, 0);
    b2Transform identity;
    identity.SetIdentity();
    return gapBetween(pointProxy, identity, shapeProxy, transform);
}

bool overlap(const b2Shape& a, const b2Transform& ta, const b2Shape& b, const b2Transform& tb) {
    return b2TestOverlap(&a, 0, &b, 0, ta, tb);
}

std::optional<Contact> cast(const b2Shape& moving, const b2Transform& start, b2Vec2 direction, float reach,
                            const b2Shape& target, const b2Transform& targetTransform) {
    b2ShapeCastInput input;
    input.proxyA.Set(&target, 0);
    input.proxyB.Set(&moving, 0);
    input.transformA = targetTransform;
    input.transformB = start;
    input.translationB = reach * direction;
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input))
        return std::nullopt;

    // Box2D's cast stops a little short of touching (about a hundredth of a unit). Close the gap
    // that is left along the direction of travel, so distances come out as the geometry says.
    float distance = output.lambda * reach;
    b2Transform there = start;
    there.p += distance * direction;
    // Travel closes the gap only by its share against the normal: with 0.01 left and an approach
    // of 0.5, the shape moves another 0.02. Near 0 the division would blow up.
    const float approach = -b2Dot(direction, output.normal);
    if (approach > 1e-4f)
        distance += gapBetween(input.proxyA, targetTransform, input.proxyB, there) / approach;
    // The added travel can carry a hit past the end of the cast, which then counts as none.
    if (distance > reach)
        return std::nullopt;
    return Contact{distance, output.point + (distance - output.lambda * reach) * direction, output.normal};
}

} // namespace engine::shapetests
