#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Platform.hpp"
#include "engine/core/Prefab.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/SceneList.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TransformChanges.hpp"
#include "engine/core/WalkedList.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class WallClock;

struct EngineSettings {
    std::filesystem::path persistentDataPath; // where the saved state lives
    std::uint64_t seed = 0;
    std::shared_ptr<Platform> platform; // defaults to a HeadlessPlatform
    std::shared_ptr<WallClock> clock;   // defaults to the system clock
    std::filesystem::path assetPath;    // where content is read from (levels, fonts, tables)
};

// The one context of the engine: the objects of the running scene, the build list, time,
// routines, randomness, the log and the platform. Each call to step() is one frame, in the order
// documented on step().
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Services -------------------------------------------------------------------------
    Log& log() { return log_; }
    Random& random() { return random_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    const WallClock& clock() const { return *clock_; }
    Platform& platform() { return *platform_; }
    const std::filesystem::path& persistentDataPath() const { return settings_.persistentDataPath; }
    const std::filesystem::path& assetPath() const { return settings_.assetPath; }
    RoutineScheduler& routines() { return routines_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // The transforms moved, turned, scaled or re-parented since the physics last looked.
    TransformChanges& transformChanges() { return transformChanges_; }

    void quit();
    bool quitRequested() const { return quitRequested_; }
    bool openUrl(const std::string& url) { return platform_->openUrl(url); }

    // Application focus and pause, delivered to every active script at the start of the next frame.
    void postFocus(bool hasFocus) { pendingFocus_.push_back(hasFocus); }
    void postPause(bool paused) { pendingPause_.push_back(paused); }

    // --- Systems --------------------------------------------------------------------------
    // Adds a system in the place its type names (T::frameSlot). A system added during a step
    // takes its turn in that same step if its place comes after the one running.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& system = *owned;
        static_cast<EngineSystem&>(system).slot_ = T::frameSlot;
        adoptSystem(std::move(owned), std::type_index(typeid(T)));
        return system;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- Scenes ---------------------------------------------------------------------------
    SceneList& sceneList() { return scenes_; }
    // Asks for a scene; it replaces the current one at step 3 of the next frame. False (and a
    // logged error) when the build list has no such scene.
    bool loadScene(int buildIndex);
    bool loadScene(std::string_view name);
    int activeSceneIndex() const { return activeScene_; }
    std::string activeSceneName() const;
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    // Marks an object (its root) to survive scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // --- Objects --------------------------------------------------------------------------
    // Creates an object at the top level or under `parent`. Creation calls wait for the
    // current batch to close (see CreationBatch).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab);
    GameObject& instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr);
    // Takes the object and its children out of every search at once; memory is freed at the end
    // of the frame. With a delay, the object is destroyed that many game seconds later.
    void destroy(GameObject& object);
    void destroy(GameObject& object, float delaySeconds);
    void destroy(Component& component);

    GameObject* find(std::string_view name) const; // first active object with that name
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c->alive() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = componentCast<T>(*c))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (c->alive() && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = componentCast<T>(*c))
                    found.push_back(t);
        return found;
    }
    // Every live object in creation order, and the live top-level ones.
    std::vector<GameObject*> allObjects() const;
    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const;
    // How many components the update and late-update steps call this frame.
    std::size_t updatingCount() const { return updaters_.size(); }
    std::size_t lateUpdatingCount() const { return lateUpdaters_.size(); }

    // --- The frame ------------------------------------------------------------------------
    // One frame of `unscaledDelta` real seconds:
    //  1. systems' beginFrame (input); focus and pause changes reach scripts
    //  2. time advances (game step = unscaled step x time scale)
    //  3. a scene load asked for earlier happens (objects marked to survive stay)
    //  4. start() for components that have not started
    //  5. systems' simulate (physics and contacts)
    //  6. update() of every active, enabled component, in creation order
    //  7. routines and timed calls resume; systems' animate
    //  8. lateUpdate()
    //  9. systems' draw
    // 10. destroyed objects are freed; systems' endFrame
    void step(float unscaledDelta);
    // Steps `frames` frames of `delta` seconds each, stopping early on quit.
    void runFrames(int frames, float delta);

    // Runs the creation calls (awake, then onEnable) of everything created so far.
    void flushCreations();

    // While one of these lives, creation calls wait; they run when the outermost one closes.
    class CreationBatch {
    public:
        explicit CreationBatch(Engine& engine) : engine_(engine) { ++engine_.batchDepth_; }
        ~CreationBatch() {
            if (--engine_.batchDepth_ == 0)
                engine_.flushCreations();
        }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    template <class F>
    void call(Component& component, const char* hook, F&& f);
    void registerComponent(Component& component);
    void tagChanged(GameObject& object, const std::string& oldTag);
    void hierarchyActivityChanged(GameObject& object);
    void setHierarchyActive(GameObject& object, bool parentActive);
    void wake(Component& component);
    void enableCallbacks(Component& component);
    void disableCallbacks(Component& component);
    void destroyTree(GameObject& object);
    void performSceneLoad(int buildIndex);
    void startPending();
    void deliverApplicationEvents();
    void freeDestroyed();
    void forEachSystem(void (EngineSystem::*phase)(Engine&));
    void adoptSystem(std::unique_ptr<EngineSystem> system, std::type_index type);
    // Puts the component in, or takes it out of, the walks of the hooks its type has: it is in
    // them while it has started and is active and enabled. Called after every change of those.
    void refreshHooks(Component& component);

    EngineSettings settings_;
    Log log_;
    Random random_;
    Time time_;
    RoutineScheduler routines_;
    std::shared_ptr<Platform> platform_;
    std::shared_ptr<WallClock> clock_;
    SceneList scenes_;
    Screen screen_;
    TransformChanges transformChanges_;

    std::vector<std::unique_ptr<GameObject>> objects_; // creation order
    std::vector<Component*> components_;               // creation order
    std::map<std::string, std::vector<GameObject*>, std::less<>> byTag_;
    std::vector<Component*> pendingCreation_;
    std::vector<Component*> unstarted_;
    struct CreationOrder {
        unsigned long long operator()(const Component& c) const { return c.order_; }
    };
    // The components whose update / lateUpdate the frame calls, in creation order.
    WalkedList<Component, CreationOrder> updaters_, lateUpdaters_;
    bool anyDestroyed_ = false;
    unsigned long long nextOrder_ = 1;
    int batchDepth_ = 0;
    bool flushing_ = false;

    struct SystemPlace {
        std::pair<FrameSlot, std::uint64_t> operator()(const EngineSystem& s) const {
            return {s.slot_, s.added_};
        }
    };
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    WalkedList<EngineSystem, SystemPlace> systems_; // in frame order
    std::map<std::type_index, EngineSystem*> systemsByType_;

    int activeScene_ = -1;
    std::optional<int> pendingScene_;
    std::vector<bool> pendingFocus_, pendingPause_;
    bool quitRequested_ = false;
};

} // namespace engine
