#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/pathfinding/AStar.hpp"
#include "engine/pathfinding/GridGraph.hpp"
#include "engine/pathfinding/Path.hpp"

#include <optional>
#include <vector>

namespace engine {

class Engine;
class Seeker;

// The scene's path-finding: its one grid graph, and the queue of path requests made by seekers.
// Requests are answered in order at the system's turn in the physics step (step 5) of the frame,
// so a request made in an update is answered before the next frame's updates. The graph and the
// requests belong to the scene: both go when it unloads.
class PathSystem final : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Paths;
    explicit PathSystem(Engine& engine) : engine_(engine) {}

    // The engine's path system, added on first use.
    static PathSystem& of(Engine& engine);

    // The scene's graph, or null before a builder has set one.
    GridGraph* graph() { return graph_ ? &*graph_ : nullptr; }
    const GridGraph* graph() const { return graph_ ? &*graph_ : nullptr; }
    GridGraph& setGraph(GridGraph graph);
    void clearGraph() { graph_.reset(); }

    // Plans at once, outside the queue. Failed (and an error logged, once per scene) without a graph.
    Path findPath(Vector2 from, Vector2 to);

    std::size_t pendingRequests() const { return requests_.size(); }

    void simulate(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;

private:
    friend class Seeker;
    struct Request {
        Handle<Seeker> seeker;
        unsigned long long id;
        Vector2 from, to;
    };
    void enqueue(Seeker& seeker, unsigned long long id, Vector2 from, Vector2 to);

    Engine& engine_;
    std::optional<GridGraph> graph_;
    AStar search_;
    std::vector<Request> requests_;
    bool reportedMissingGraph_ = false;
};

} // namespace engine
