/*
 * Moves an object along planned paths. Each update plans if a request is due, walks the object by
 * the frame's share of maxSpeed, derives velocity and heading from the step actually made, and
 * reports arrival last. Paths come back through the seeker's callback into setPath, which replaces
 * path_ and picks the waypoint to head for; advance then only moves that index forward. The seeker
 * must be found or added in awake before onEnable can hook the callback.
 */
#include "engine/pathfinding/PathMover.hpp"

#include "engine/core/Engine.hpp"
#include "engine/pathfinding/PathSystem.hpp"
#include "engine/pathfinding/Seeker.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float degreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// The same angle in (-180, 180].
float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input, leaving a value between -360 and 360, so one correction is
    // enough: 270 becomes -90, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180)
        degrees -= 360;
    else if (degrees <= -180)
        degrees += 360;
    return degrees;
}

} // namespace

void PathMover::awake() {
    Seeker* seeker = gameObject().getComponent<Seeker>();
    seeker_ = seeker ? seeker : &gameObject().addComponent<Seeker>();
}

void PathMover::onEnable() {
    if (!seeker_)
        return;
    // Through a handle: the seeker may outlive this mover within the frame it is destroyed.
    seeker_->pathCallback = [self = Handle<PathMover>(this)](const Path& path) {
        if (self)
            self->setPath(path);
    };
    requested_ = false; // plan afresh after a pause
}

void PathMover::onDisable() {
    if (seeker_)
        seeker_->pathCallback = nullptr;
    // Keeps velocity() from reporting the last step while the mover is disabled. The path itself
    // is kept.
    velocity_ = {};
}

std::optional<Vector2> PathMover::destination() const {
    if (target)
        return target->transform().position().xy();
    return destination_;
}

Vector2 PathMover::position() const {
    return transform().position().xy();
}

bool PathMover::pathPending() const {
    return seeker_ && !seeker_->isDone();
}

float PathMover::remainingDistance() const {
    if (!hasPath())
        return std::numeric_limits<float>::infinity();
    float remaining = 0;
    Vector2 from = position();
    // Passed waypoints stay in path_, so at the end of the path hasPath() is still true and this
    // sum is 0.
    for (std::size_t i = nextWaypoint_; i < path_.waypoints.size(); ++i) {
        remaining += Vector2::distance(from, path_.waypoints[i]);
        from = path_.waypoints[i];
    }
    return remaining;
}

bool PathMover::reachedEndOfPath() const {
    return hasPath() && remainingDistance() <= endReachedDistance;
}

bool PathMover::reachedDestination() const {
    const auto goal = destination();
    if (!goal || !reachedEndOfPath())
        return false;
    // Adds the gap between the path's end and the goal. With a limit of 0.2, standing on the last
    // waypoint 0.5 from the goal ends the path but does not reach the destination.
    return remainingDistance() + Vector2::distance(path_.waypoints.back(), *goal) <= endReachedDistance;
}

void PathMover::searchPath() {
    const auto goal = destination();
    if (!goal || !seeker_)
        return;
    const GridGraph* graph = PathSystem::of(engine()).graph();
    // The node is remembered so that repathDue can tell when the destination has moved onto
    // another one; without a graph it stays empty.
    requestedNode_ = graph ? std::optional<GridNode>(graph->clampedNodeAt(*goal)) : std::nullopt;
    requestedAt_ = time().time;
    requested_ = true;
    seeker_->startPath(transform().position(), *goal);
}

void PathMover::setPath(const Path& path) {
    if (!path.found())
        return;
    path_ = path;
    nextWaypoint_ = 0;
    if (path_.waypoints.size() >= 2) {
        const Vector2 a = path_.waypoints[0], b = path_.waypoints[1];
        const Vector2 along = b - a;
        // Position along the first leg as a fraction: 0 at the first waypoint, 1 at the second.
        // For a leg from (0, 0) to (1, 0), standing at (0.4, 0.1) gives 0.4 and an offset of 0.1,
        // below half the leg, so the first waypoint is skipped. At (-0.2, 0) the fraction is
        // negative and the mover goes to the first waypoint.
        const float t = Vector2::dot(position() - a, along) / along.lengthSquared();
        const float offLine = Vector2::distance(position(), a + along * std::clamp(t, 0.0f, 1.0f));
        if (t > 0 && offLine < 0.5f * along.length())
            nextWaypoint_ = 1;
    }
}

void PathMover::teleport(Vector2 point, bool clearPath) {
    const Vector3 old = transform().position();
    transform().setPosition({point.x, point.y, old.z});
    velocity_ = {};
    if (!clearPath)
        return;
    // Without a path update does not move the object, so it stays at the new point until setPath
    // delivers another.
    path_ = {};
    nextWaypoint_ = 0;
    if (canSearch)
        searchPath();
}

// Reads the destination without checking it, so call this only when there is one, as update does.
bool PathMover::repathDue() const {
    if (!requested_)
        return true;
    if (repathInterval > 0 && time().time - requestedAt_ >= repathInterval)
        return true;
    const GridGraph* graph = PathSystem::of(engine()).graph();
    // A request made without a graph left the node empty, which differs from any real node, so a
    // graph that appears later triggers a new plan.
    return graph && requestedNode_ != std::optional<GridNode>(graph->clampedNodeAt(*destination()));
}

void PathMover::update() {
    if (target) // remembered, so a destroyed target leaves the mover heading where it last was
        destination_ = target->transform().position().xy();
    if (canSearch && destination() && repathDue())
        searchPath();

    const float dt = time().deltaTime;
    const Vector2 before = position();
    if (canMove && !isStopped && hasPath())
        advance(maxSpeed * dt);
    const Vector2 moved = position() - before;
    // With no time elapsed there is no step to measure, and the velocity is zero instead of a
    // division by zero.
    velocity_ = dt > 0 ? moved / dt : Vector2{};
    if (enableRotation && moved.lengthSquared() > 0)
        turnTowards(moved, dt);

    const bool arrived = reachedDestination();
    if (arrived && !arrivalReported_ && onTargetReached)
        onTargetReached();
    // Stored even when no callback is set. The callback runs on the change from not arrived to
    // arrived, and one update away from the destination arms it again.
    arrivalReported_ = arrived;
}

// Walks up to `distance` along the waypoints; the whole step never exceeds it, corners included.
void PathMover::advance(float distance) {
    Vector2 at = position();
    while (distance > 0 && nextWaypoint_ < path_.waypoints.size()) {
        const Vector2 next = path_.waypoints[nextWaypoint_];
        const float gap = Vector2::distance(at, next);
        // Leftover distance carries on past a waypoint: a step of 1.5 from (0, 0) through (1, 0)
        // towards (1, 1) ends at (1, 0.5). In the other branch the gap exceeds a positive
        // distance, so the division there is never by zero.
        if (gap <= distance) {
            at = next;
            distance -= gap;
            ++nextWaypoint_;
        } else {
            at += (next - at) * (distance / gap);
            distance = 0;
        }
    }
    const float z = transform().position().z;
    transform().setPosition({at.x, at.y, z});
}

void PathMover::turnTowards(Vector2 direction, float deltaTime) {
    // The object's up axis is its front: a turn of a about z points up along (-sin a, cos a).
    const float wanted = std::atan2(-direction.x, direction.y) * degreesPerRadian;
    const Vector3 angles = transform().eulerAngles();
    // Wrapping the difference picks the shorter way round: from 170 to -170 the raw -340 becomes a
    // turn of 20.
    const float turn = wrapDegrees(wanted - angles.z);
    const float limit = rotationSpeed * deltaTime;
    // copysign gives the limit the direction of the turn. At 360 degrees per second and a frame of
    // 1/60 second, that turn of 20 is cut to 6.
    const float applied = rotationSpeed <= 0 || std::abs(turn) <= limit ? turn : std::copysign(limit, turn);
    transform().setEulerAngles({angles.x, angles.y, wrapDegrees(angles.z + applied)});
}

} // namespace engine
