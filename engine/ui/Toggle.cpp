/*
 * Keeps a toggle's value, checkmark and group in step. Changes of value go through set(), which
 * updates the state and the checkmark before the group and then the listeners hear of it.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

void Toggle::set(bool on, bool notify) {
    if (on == isOn_)
        return;
    ToggleGroup* g = group();
    if (!on && g && !g->allowSwitchOff() && g->activeToggles().size() == 1)
        return; // the group must keep one toggle on
    isOn_ = on;
    showCheckmark();
    if (on && g)
        g->turnedOn(*this);
    if (notify)
        onValueChanged.invoke(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group == group_.get())
        return;
    if (auto* old = group_.get())
        old->leave(*this);
    group_ = group;
    if (group) {
        group->join(*this);
        // A toggle that joins while on switches the group's other toggles off.
        if (isOn_)
            group->turnedOn(*this);
    }
}

void Toggle::setCheckmark(GameObject* checkmark) {
    checkmark_ = checkmark;
    showCheckmark();
}

void Toggle::showCheckmark() {
    if (auto* mark = checkmark_.get())
        mark->setActive(isOn_);
}

void Toggle::awake() {
    Selectable::awake();
    showCheckmark();
}

} // namespace engine
