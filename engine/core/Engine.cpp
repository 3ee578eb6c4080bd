/*
 * Owns the game objects and systems and drives them through one frame at a time in step. New
 * components queue until flushCreations wakes them, then wait in unstarted_ for startPending, and
 * only after that does refreshHooks let them into the update walks. Destruction runs the hooks and
 * marks things dead at once, but the memory stays until freeDestroyed near the end of the frame,
 * so pointers held during a walk remain readable. Component hooks run through call, which contains
 * their exceptions.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/SystemClock.hpp"
#include "engine/headless/HeadlessPlatform.hpp"

#include <algorithm>

namespace engine {

namespace {

// Holds a handle instead of a reference because the object may be destroyed during the wait; it is
// tested only afterwards.
Routine destroyLater(Handle<GameObject> object, float delay) {
    co_await WaitForSeconds{delay};
    if (object)
        object->engine().destroy(*object);
}

// Reads alive() through each pointer, so it has to run before the items themselves are freed.
template <class T>
void eraseDead(std::vector<T*>& list) {
    std::erase_if(list, [](T* item) { return !item->alive(); });
}

} // namespace

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed), routines_(time_, log_),
      platform_(settings_.platform ? settings_.platform : std::make_shared<HeadlessPlatform>()),
      clock_(settings_.clock ? settings_.clock : std::make_shared<SystemClock>()) {}

Engine::~Engine() {
    // Scripts may hold routines that refer to objects: stop them before the objects go.
    for (Component* c : components_)
        routines_.stopAll(c);
    // The walk list refers to systems that ownedSystems_ owns, so it is emptied before they are
    // freed.
    systems_.clear();
    ownedSystems_.clear();
}

// Every call into a script goes through here: objects it creates wake when it returns, and an
// exception is logged instead of ending the game.
template <class F>
void Engine::call(Component& component, const char* hook, F&& f) {
    // Declared outside the try, so the batch closes after a handler has logged the exception, and
    // on the failing path too.
    CreationBatch batch(*this);
    try {
        f();
    } catch (const std::exception& e) {
        log_.error("Exception in {}.{} on \"{}\": {}", component.typeName(), hook,
                   component.gameObject().name(), e.what());
    } catch (...) {
        log_.error("Exception in {}.{} on \"{}\"", component.typeName(), hook, component.gameObject().name());
    }
}

// Takes effect between frames: runFrames tests the flag before each step, so the current frame
// runs to its end.
void Engine::quit() {
    quitRequested_ = true;
    platform_->quit();
}

// Systems may be added while others run (a package creates its system on first use); the walk
// gives a newcomer its turn in the same pass when its place comes after the running one.
void Engine::forEachSystem(void (EngineSystem::*phase)(Engine&)) {
    systems_.walk([this, phase](EngineSystem& system) { (system.*phase)(*this); });
}

void Engine::adoptSystem(std::unique_ptr<EngineSystem> system, std::type_index type) {
    // The position in ownedSystems_ is the count before this system joins it. The pointer and
    // reference below are likewise taken before the move empties the unique_ptr.
    system->added_ = ownedSystems_.size();
    systemsByType_[type] = system.get();
    systems_.add(*system);
    ownedSystems_.push_back(std::move(system));
}

// Brings the walk lists in line with the component's state, so call it after any change to
// started_, enabled_, activity or life. A dead component counts as not live and is removed.
void Engine::refreshHooks(Component& c) {
    const bool live = c.started_ && c.isActiveAndEnabled();
    if (c.hooks_.update)
        live ? updaters_.add(c) : updaters_.remove(c);
    if (c.hooks_.lateUpdate)
        live ? lateUpdaters_.add(c) : lateUpdaters_.remove(c);
}

// --- Scenes -------------------------------------------------------------------------------

bool Engine::loadScene(int buildIndex) {
    if (!scenes_.at(buildIndex)) {
        log_.error("Scene with build index {} is not in the build list", buildIndex);
        return false;
    }
    // Only records the request; step performs the load later. A second request before then
    // replaces the first.
    pendingScene_ = buildIndex;
    return true;
}

bool Engine::loadScene(std::string_view name) {
    if (auto index = scenes_.indexOf(name))
        return loadScene(*index);
    log_.error("Scene \"{}\" is not in the build list", name);
    return false;
}

std::string Engine::activeSceneName() const {
    const auto* entry = scenes_.at(activeScene_);
    return entry ? entry->name : std::string{};
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Marks the root because performSceneLoad tests only roots: keeping a child means keeping its
    // whole tree.
    object.transform().root().gameObject().survivesLoads_ = true;
}

// Expects an index that loadScene has checked, since the scene entry is used without a test.
// Systems hear of the unload while the old objects still exist, and the old roots are destroyed
// before the new scene is built.
void Engine::performSceneLoad(int buildIndex) {
    forEachSystem(&EngineSystem::sceneUnloading);
    for (GameObject* root : rootObjects())
        if (!root->survivesLoads_)
            destroy(*root);
    activeScene_ = buildIndex;
    // Opened after the teardown, so it covers just the objects the scene builder makes.
    CreationBatch batch(*this);
    scenes_.at(buildIndex)->build(*this);
}

// --- Objects ------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextOrder_++));
    GameObject& object = *objects_.back();
    // Appending keeps the tag list in creation order, because the newest object has the highest
    // order number.
    byTag_[object.tag()].push_back(&object);
    if (parent)
        object.transform().setParent(parent, false);
    return object;
}

GameObject& Engine::instantiate(const Prefab& prefab) {
    CreationBatch batch(*this);
    return prefab(*this);
}

GameObject& Engine::instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    // This batch stays open until the parent and position are set, so awake sees the object in its
    // final place.
    CreationBatch batch(*this);
    GameObject& object = prefab(*this);
    if (parent)
        object.transform().setParent(parent, false);
    object.transform().setPosition(position);
    return object;
}

void Engine::registerComponent(Component& component) {
    // Objects and components draw from the same counter, so their order numbers never coincide.
    component.order_ = nextOrder_++;
    component.queued_ = true;
    components_.push_back(&component);
    pendingCreation_.push_back(&component);
}

void Engine::flushCreations() {
    // A hook run below can lead back here. The nested call returns at once, and the outer loop
    // picks up whatever was queued in the meantime.
    if (flushing_)
        return;
    flushing_ = true;
    while (!pendingCreation_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because awake may add components, which would otherwise grow the vector
        // being walked.
        batch.swap(pendingCreation_);
        std::vector<Component*> woken;
        for (Component* c : batch) {
            c->queued_ = false;
            // A component on an inactive object is dropped from the queue without waking; with
            // queued_ now false, setHierarchyActive wakes it when the object becomes active.
            if (c->alive() && !c->awoken_ && c->gameObject().activeInHierarchy()) {
                wake(*c);
                woken.push_back(c);
            }
        }
        // A second pass, so the batch's awake calls all come before these onEnable calls. The
        // state is tested again because an awake may have disabled or destroyed something.
        for (Component* c : woken)
            if (c->alive() && c->enabled_ && c->gameObject().activeInHierarchy())
                call(*c, "onEnable", [c] { c->onEnable(); });
    }
    flushing_ = false;
}

void Engine::wake(Component& component) {
    // Set before the hook runs, so an activity change inside awake does not wake the component a
    // second time.
    component.awoken_ = true;
    unstarted_.push_back(&component);
    call(component, "awake", [&] { component.awake(); });
}

void Engine::enableCallbacks(Component& component) {
    call(component, "onEnable", [&] { component.onEnable(); });
}

void Engine::disableCallbacks(Component& component) {
    call(component, "onDisable", [&] { component.onDisable(); });
}

// Must be called after the object has its new tag, which is read from it here.
void Engine::tagChanged(GameObject& object, const std::string& oldTag) {
    if (auto it = byTag_.find(oldTag); it != byTag_.end())
        std::erase(it->second, &object);
    auto& list = byTag_[object.tag()];
    // Inserts by creation order, so findWithTag keeps returning the oldest active match: an object
    // with order 5 goes between those with 3 and 8, even if it was tagged last.
    auto at = std::upper_bound(list.begin(), list.end(), &object, [](GameObject* a, GameObject* b) {
        return a->creationOrder() < b->creationOrder();
    });
    list.insert(at, &object);
}

void Engine::hierarchyActivityChanged(GameObject& object) {
    Transform* parent = object.transform().parent();
    setHierarchyActive(object, parent ? parent->gameObject().activeInHierarchy() : true);
}

void Engine::setHierarchyActive(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_;
    // Children depend on this object only through this value, so if it is unchanged the whole
    // subtree is unchanged and the descent stops.
    if (active == object.activeInHierarchy_)
        return;
    object.activeInHierarchy_ = active;
    // The walk lists are updated for all components before the first hook runs.
    for (auto& c : object.components_)
        if (c->alive())
            refreshHooks(*c);
    // Goes by index because a hook may add a component to this object and make the vector
    // reallocate.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.alive())
            continue;
        if (!active) {
            if (c.awoken_ && c.enabled_)
                disableCallbacks(c);
            routines_.stopAll(&c);
        } else if (!c.awoken_) {
            // Components still waiting for their batch wake when it closes, not here.
            if (!c.queued_) {
                wake(c);
                if (c.alive() && c.enabled_ && object.activeInHierarchy_)
                    enableCallbacks(c);
            }
        } else if (c.enabled_) {
            enableCallbacks(c);
        }
    }
    // Iterates over a copy because hooks may attach, detach or reparent children during the walk.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        setHierarchyActive(child->gameObject(), active);
}

void Engine::destroy(GameObject& object) {
    // A hook that destroys its own object again while it is being destroyed changes nothing.
    if (object.destroyed() || object.destroying_)
        return;
    // Only the top of the tree is detached; descendants keep their parent links while they are
    // destroyed.
    object.transform().detachFromParent();
    destroyTree(object);
}

void Engine::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        destroy(object);
        return;
    }
    // The routine belongs to the object, so destroying it earlier by another path also stops the
    // timer. The delay counts from now and a delay of zero or less destroys immediately.
    routines_.start(&object, object.lifetime(), destroyLater(Handle<GameObject>(object), delaySeconds));
}

void Engine::destroyTree(GameObject& object) {
    object.destroying_ = true;
    // Remembered up front so that a hook which changes the object's activity does not alter which
    // components get onDisable.
    const bool wasActive = object.activeInHierarchy_;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.alive())
            continue;
        if (wasActive && c.awoken_ && c.enabled_)
            disableCallbacks(c);
        // The order matters: onDisable, then routines stopped, then onDestroy, while the component
        // still counts as alive. Only then is it marked dead, which makes refreshHooks take it out
        // of the walks.
        routines_.stopAll(&c);
        if (c.awoken_)
            call(c, "onDestroy", [&] { c.onDestroy(); });
        c.markDestroyed();
        refreshHooks(c);
    }
    routines_.stopAll(&object);
    object.markDestroyed();
    if (auto it = byTag_.find(object.tag()); it != byTag_.end())
        std::erase(it->second, &object);
    anyDestroyed_ = true;
    // Parents finish their own hooks before their children are destroyed.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        destroyTree(child->gameObject());
}

void Engine::destroy(Component& component) {
    if (!component.alive())
        return;
    if (component.awoken_ && component.isActiveAndEnabled())
        disableCallbacks(component);
    routines_.stopAll(&component);
    if (component.awoken_)
        call(component, "onDestroy", [&] { component.onDestroy(); });
    // The component stays in its object's list, marked dead, until freeDestroyed removes it.
    component.markDestroyed();
    refreshHooks(component);
    anyDestroyed_ = true;
}

// Scans in creation order, so among active objects with the same name the oldest wins.
GameObject* Engine::find(std::string_view name) const {
    for (auto& object : objects_)
        if (object->alive() && object->activeInHierarchy() && object->name() == name)
            return object.get();
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end())
        return nullptr;
    for (GameObject* object : it->second)
        if (object->alive() && object->activeInHierarchy())
            return object;
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (auto it = byTag_.find(tag); it != byTag_.end())
        for (GameObject* object : it->second)
            if (object->alive() && object->activeInHierarchy())
                found.push_back(object);
    return found;
}

// Unlike the searches by name and tag, this includes inactive objects.
std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> found;
    for (auto& object : objects_)
        if (object->alive())
            found.push_back(object.get());
    return found;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> found;
    for (auto& object : objects_)
        if (object->alive() && !object->transform().parent())
            found.push_back(object.get());
    return found;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& object) { return object->alive(); }));
}

// --- The frame ----------------------------------------------------------------------------

void Engine::deliverApplicationEvents() {
    auto deliver = [&](std::vector<bool>& pending, const char* hook, void (Component::*handler)(bool)) {
        std::vector<bool> values;
        // Emptied before delivery, so an event added to the same list by a handler waits for the
        // next frame.
        values.swap(pending);
        for (bool value : values)
            for (std::size_t i = 0; i < components_.size(); ++i) {
                // Looked up by index because a handler may create components, which are appended
                // to this vector.
                Component* c = components_[i];
                if (c->awoken_ && c->isActiveAndEnabled())
                    call(*c, hook, [&] { (c->*handler)(value); });
            }
    };
    deliver(pendingFocus_, "onApplicationFocus", &Component::onApplicationFocus);
    deliver(pendingPause_, "onApplicationPause", &Component::onApplicationPause);
}

void Engine::startPending() {
    // Index loop: components woken by a start() are started in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c->alive() && !c->started_ && c->isActiveAndEnabled()) {
            // Set before refreshHooks, which requires it, so the component already takes part in
            // this frame's update.
            c->started_ = true;
            refreshHooks(*c);
            call(*c, "start", [c] { c->start(); });
        }
    }
    // Components that are inactive or disabled stay listed and are tried again each frame.
    std::erase_if(unstarted_, [](Component* c) { return !c->alive() || c->started_; });
}

void Engine::step(float unscaledDelta) {
    flushCreations();

    // 1. Input and application events.
    forEachSystem(&EngineSystem::beginFrame);
    deliverApplicationEvents();

    // 2. Time.
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledDelta;
    // Only the scaled clock follows timeScale: a 0.02 s step at scale 0.5 advances time by 0.01
    // and unscaledTime by 0.02. At scale 0 game time stands still while frames go on.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.deltaTime;

    // 3. Scene load.
    if (pendingScene_) {
        const int index = *pendingScene_;
        // Cleared before the load, so a request made by the new scene's own hooks survives and is
        // served next frame.
        pendingScene_.reset();
        performSceneLoad(index);
    }

    // 4. Start.
    startPending();

    // 5. Physics.
    forEachSystem(&EngineSystem::simulate);

    // 6. Update. Components made during the walk have not started, so they wait for the next.
    updaters_.walk([this](Component& c) { call(c, "update", [&c] { c.update(); }); });

    // 7. Routines and timed calls, then animations.
    {
        // Routines resume outside call, so they need a batch of their own for the objects they
        // create.
        CreationBatch batch(*this);
        routines_.resumeDue();
    }
    forEachSystem(&EngineSystem::animate);

    // 8. LateUpdate.
    lateUpdaters_.walk([this](Component& c) { call(c, "lateUpdate", [&c] { c.lateUpdate(); }); });

    // 9. Drawing.
    forEachSystem(&EngineSystem::draw);

    // 10. End of frame.
    freeDestroyed();
    forEachSystem(&EngineSystem::endFrame);
}

void Engine::runFrames(int frames, float delta) {
    for (int i = 0; i < frames && !quitRequested_; ++i)
        step(delta);
}

void Engine::freeDestroyed() {
    if (!anyDestroyed_)
        return;
    anyDestroyed_ = false;
    // These lists hold plain pointers, so they drop dead entries while the memory is still there.
    // The update walks need no such pass because refreshHooks removed dead components when they
    // were destroyed.
    eraseDead(components_);
    eraseDead(unstarted_);
    eraseDead(pendingCreation_);
    transformChanges_.dropDead();
    for (auto& object : objects_)
        if (object->alive())
            std::erase_if(object->components_, [](auto& c) { return !c->alive(); });
    // Runs last, since freeing an object also frees the components it owns.
    std::erase_if(objects_, [](auto& object) { return !object->alive(); });
}

} // namespace engine
