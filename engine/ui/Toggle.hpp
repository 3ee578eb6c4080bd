#pragma once

#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class GameObject;
class ToggleGroup;

// An on/off switch that flips on click. The checkmark object, when set, is shown while on.
// In a group, turning one toggle on turns the others off; a group that does not allow switching
// off keeps its last toggle on (clicks on it do nothing).
class Toggle : public Selectable {
public:
    Toggle() { setNavigable(true); }

    CallbackList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    GameObject* checkmark() const { return checkmark_.get(); }
    void setCheckmark(GameObject* checkmark);

    void awake() override;
    void onDestroy() override { setGroup(nullptr); }
    void onPointerClick(const PointerEventData&) override { setIsOn(!isOn_); }
    void submit() override { setIsOn(!isOn_); }

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showCheckmark();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<GameObject> checkmark_;
};

} // namespace engine
