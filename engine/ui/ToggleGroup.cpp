/*
 * Keeps a group's toggles exclusive by switching the others off through setIsOn(), so each updates
 * its checkmark and runs its callbacks. Entries whose handle has gone empty are skipped when
 * reading and swept out by leave().
 */
#include "engine/ui/ToggleGroup.hpp"

#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const Handle<Toggle>& t : toggles_)
        if (t)
            live.push_back(t.get());
    return live;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on = toggles();
    std::erase_if(on, [](Toggle* t) { return !t->isOn(); });
    return on;
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

void ToggleGroup::setAllTogglesOff() {
    const bool allowed = allowSwitchOff_;
    // Without this, Toggle::set() would refuse to turn off the last toggle that is on.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles())
        t->setIsOn(false);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::join(Toggle& toggle) {
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // Every other toggle goes off, with its callbacks, as if the player had switched it.
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    // Callbacks may change toggles_ meanwhile; the loop runs over the separate list toggles()
    // built.
    for (Toggle* other : toggles())
        if (other != &toggle)
            other->setIsOn(false);
    allowSwitchOff_ = allowed;
}

} // namespace engine
