#pragma once

#include <functional>

namespace engine {

class Engine;
class GameObject;

// A template object: a function that builds an object (with its children and components) and
// returns its root. Engine::instantiate runs it inside a creation batch.
using Prefab = std::function<GameObject&(Engine&)>;

} // namespace engine
