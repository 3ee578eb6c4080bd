#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/pathfinding/GridNode.hpp"
#include "engine/pathfinding/Path.hpp"

#include <functional>
#include <optional>

namespace engine {

class Seeker;

// Drives its object along the scene's grid graph towards a destination: the position of
// `target` when one is set (the mover follows it as it moves), otherwise the point given to
// setDestination. It plans through the Seeker on its object (added when missing), re-plans when
// the destination moves onto another node and every `repathInterval` game seconds, and moves the
// transform through the path's waypoints at `maxSpeed` units per game second, keeping its z.
// Distances are measured on the ground plane (x, y).
class PathMover : public Component {
public:
    Handle<GameObject> target;       // followed when set
    float maxSpeed = 1;              // world units per game second
    float endReachedDistance = 0.2f; // how near counts as arrived
    float repathInterval = 0.5f;     // game seconds between re-plans; 0 or less: only on a node change
    bool canSearch = true;           // plan automatically
    bool canMove = true;             // move along the path (it still plans when false)
    bool isStopped = false;          // hold still, keeping the path
    bool enableRotation = true;      // turn so the object's up axis faces the way it moves
    float rotationSpeed = 360;       // degrees per game second; 0 or less turns at once

    // Runs once each time the destination is reached; again only after it was left or moved.
    std::function<void()> onTargetReached;

    void setDestination(Vector2 point) { destination_ = point; }
    // Where the mover is heading: the target's position, or the point set (or the target's last
    // position once it is destroyed); nothing before either.
    std::optional<Vector2> destination() const;

    // The end of the current path is within endReachedDistance.
    bool reachedEndOfPath() const;
    // ... and that end is the destination itself: false while the destination has moved on and
    // the new path is not back yet, and always false for a destination off the walkable nodes.
    bool reachedDestination() const;
    bool hasPath() const { return !path_.waypoints.empty(); }
    bool pathPending() const;
    // Along the rest of the path; infinite without a path.
    float remainingDistance() const;
    // The ground-plane velocity of the last frame's move.
    Vector2 velocity() const { return velocity_; }
    const Path& path() const { return path_; }

    // Plans now, whatever the interval says.
    void searchPath();
    // Follows this path from here: skips its first waypoint when the mover already stands on the
    // way from it to the second, so a re-plan never sends it back to a node it has just left.
    // A failed path is ignored and the current one kept.
    void setPath(const Path& path);
    // Puts the object at a point at once; with clearPath the old path goes and a new one is planned.
    void teleport(Vector2 position, bool clearPath = true);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Vector2 position() const;
    void advance(float distance);
    void turnTowards(Vector2 direction, float deltaTime);
    bool repathDue() const;

    Handle<Seeker> seeker_;
    Path path_;
    std::size_t nextWaypoint_ = 0;
    std::optional<Vector2> destination_;
    std::optional<GridNode> requestedNode_; // the destination's node at the last request
    double requestedAt_ = 0;                // game time of the last request
    bool requested_ = false;
    Vector2 velocity_;
    bool arrivalReported_ = false;
};

} // namespace engine
