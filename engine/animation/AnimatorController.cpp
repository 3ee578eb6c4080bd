/*
 * Looks up parameters and states by a linear search over their names.
 */
#include "engine/animation/AnimatorController.hpp"

#include <algorithm>

namespace engine {

namespace {

template <class List>
int indexByName(const List& list, std::string_view name) {
    // The first match wins; the builder refuses duplicate names, so a built list holds at most
    // one.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

int AnimatorController::parameterIndex(std::string_view name) const {
    return indexByName(parameters_, name);
}

int AnimatorController::stateIndex(std::string_view name) const {
    return indexByName(states_, name);
}

} // namespace engine
