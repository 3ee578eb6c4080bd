#include "engine/pathfinding/PathSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/pathfinding/Seeker.hpp"

namespace engine {

PathSystem& PathSystem::of(Engine& engine) {
    if (auto* system = engine.system<PathSystem>())
        return *system;
    return engine.addSystem<PathSystem>(engine);
}

GridGraph& PathSystem::setGraph(GridGraph graph) {
    graph_.emplace(std::move(graph));
    return *graph_;
}

Path PathSystem::findPath(Vector2 from, Vector2 to) {
    if (!graph_) {
        if (!reportedMissingGraph_)
            engine_.log().error("A path was requested but the scene has no grid graph");
        reportedMissingGraph_ = true;
        return {};
    }
    return search_.findPath(*graph_, from, to);
}

void PathSystem::enqueue(Seeker& seeker, unsigned long long id, Vector2 from, Vector2 to) {
    requests_.push_back({Handle<Seeker>(seeker), id, from, to});
}

void PathSystem::simulate(Engine& engine) {
    if (requests_.empty())
        return;
    // Requests made by the callbacks below wait for the next frame.
    std::vector<Request> due;
    due.swap(requests_);
    Engine::CreationBatch batch(engine);
    for (const Request& request : due) {
        if (!request.seeker || request.seeker->pending_ != request.id)
            continue; // the seeker is gone, or asked again since
        const Path path = findPath(request.from, request.to);
        // A failing callback must not cost the other seekers their answers.
        try {
            request.seeker->complete(request.id, path);
        } catch (const std::exception& e) {
            engine.log().error("Exception in a path callback on \"{}\": {}",
                               request.seeker->gameObject().name(), e.what());
        } catch (...) {
            engine.log().error("Exception in a path callback on \"{}\"", request.seeker->gameObject().name());
        }
    }
}

void PathSystem::sceneUnloading(Engine&) {
    graph_.reset();
    // A seeker that survives the load would otherwise wait for its answer for ever.
    for (const Request& request : requests_)
        if (request.seeker && request.seeker->pending_ == request.id)
            request.seeker->cancelCurrentPathRequest();
    requests_.clear();
    reportedMissingGraph_ = false;
}

} // namespace engine
