// Overlap queries and the physics step of our layer against raw Box2D on the same content: a
// grid of 10,000 static trigger boxes (a large level's tiles and walls) and moving circles, 1,000
// of them or a patrol day's 20. The ratio of each pair of figures is what this suite measures.
// Our queries and our step first bring up to date the bodies under transforms that changed since
// the last look, so that a script sees what it moved a moment ago; the step pair moves 1,000
// circles a frame, so that look is the price it shows.

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int gridSide = 100; // boxes per row and column, 2 units apart
constexpr int manyMovers = 1000;
constexpr float boxSize = 1.9f;
constexpr float moverRadius = 0.4f;
constexpr float queryRadius = 2.0f;
constexpr float extent = 2.0f * gridSide;

std::vector<Vector2> randomPoints(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(0, extent);
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i)
        points.push_back({along(random), along(random)});
    return points;
}

const std::vector<Vector2>& probes() {
    static const std::vector<Vector2> points = randomPoints(4096, 7);
    return points;
}

// The scene built through our layer: static trigger tiles and dynamic circles.
struct Scene {
    Engine engine;
    std::vector<Transform*> moving;

    explicit Scene(int movers) {
        {
            Engine::CreationBatch batch(engine);
            for (int x = 0; x < gridSide; ++x)
                for (int y = 0; y < gridSide; ++y) {
                    auto& tile = engine.createObject("tile");
                    tile.transform().setPosition(Vector2(2.0f * x, 2.0f * y));
                    auto& box = tile.addComponent<BoxCollider2D>();
                    box.setSize({boxSize, boxSize});
                    box.setIsTrigger(true);
                }
            for (Vector2 at : randomPoints(movers, 3)) {
                auto& mover = engine.createObject("mover");
                mover.transform().setPosition(at);
                mover.addComponent<Rigidbody2D>();
                mover.addComponent<CircleCollider2D>().setRadius(moverRadius);
                moving.push_back(&mover.transform());
            }
        }
        engine.step(1.0f / 60);
    }
    Physics2D& physics() { return Physics2D::of(engine); }
};

Scene& scene(int movers) {
    static std::map<int, std::unique_ptr<Scene>> built;
    auto& slot = built[movers];
    if (!slot)
        slot = std::make_unique<Scene>(movers);
    return *slot;
}

// The same content straight in Box2D, for the step: sensors, one body per shape, 1,000 circles.
struct RawWorld {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> moving;

    RawWorld() {
        b2PolygonShape box;
        box.SetAsBox(boxSize / 2, boxSize / 2);
        b2CircleShape circle;
        circle.m_radius = moverRadius;
        for (int x = 0; x < gridSide; ++x)
            for (int y = 0; y < gridSide; ++y)
                add(b2_staticBody, {2.0f * x, 2.0f * y}, box);
        for (Vector2 at : randomPoints(manyMovers, 3))
            moving.push_back(add(b2_dynamicBody, {at.x, at.y}, circle));
        world.Step(0, 1, 1);
    }
    b2Body* add(b2BodyType type, b2Vec2 at, const b2Shape& shape) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.allowSleep = false;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        return body;
    }
};

void OverlapCircle_Ours(benchmark::State& state) {
    Physics2D& physics = scene(static_cast<int>(state.range(0))).physics();
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        auto hits = physics.overlapCircleAll(probes()[i++ % probes().size()], queryRadius);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits/query"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}

// What a script would write against Box2D itself: a box query, then Box2D's own shape test.
void OverlapCircle_RawBox2D(benchmark::State& state) {
    b2World& world = scene(static_cast<int>(state.range(0))).physics().box2dWorld();
    struct Collector : b2QueryCallback {
        b2CircleShape probe;
        b2Transform at;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            if (b2TestOverlap(&probe, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
                found.push_back(fixture);
            return true;
        }
    };
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const Vector2 p = probes()[i++ % probes().size()];
        Collector collector;
        collector.probe.m_radius = queryRadius;
        collector.at.Set(b2Vec2(p.x, p.y), 0);
        b2AABB box;
        box.lowerBound.Set(p.x - queryRadius, p.y - queryRadius);
        box.upperBound.Set(p.x + queryRadius, p.y + queryRadius);
        world.QueryAABB(&collector, box);
        found += collector.found.size();
        benchmark::DoNotOptimize(collector.found.data());
    }
    state.counters["hits/query"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}

// One frame's physics with every circle moved a little: transforms pushed, contacts found and
// trigger pairs kept (no scripts listen).
void Step1000Moved_Ours(benchmark::State& state) {
    Scene& s = scene(manyMovers);
    float sign = 1;
    for (auto _ : state) {
        for (Transform* t : s.moving)
            t->translate({0.05f * sign, 0});
        sign = -sign;
        s.physics().simulate(s.engine);
    }
}

void Step1000Moved_RawBox2D(benchmark::State& state) {
    static RawWorld raw;
    float sign = 1;
    for (auto _ : state) {
        for (b2Body* body : raw.moving)
            body->SetTransform(body->GetPosition() + b2Vec2(0.05f * sign, 0), 0);
        sign = -sign;
        raw.world.Step(0, 1, 1);
    }
}

} // namespace

BENCHMARK(OverlapCircle_Ours)->Arg(manyMovers)->Arg(20);
BENCHMARK(OverlapCircle_RawBox2D)->Arg(manyMovers)->Arg(20);
BENCHMARK(Step1000Moved_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step1000Moved_RawBox2D)->Unit(benchmark::kMicrosecond);
