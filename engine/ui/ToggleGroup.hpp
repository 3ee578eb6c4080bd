#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one is on. Toggles join with Toggle::setGroup.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const; // the toggles that are on
    std::vector<Toggle*> toggles() const;
    void setAllTogglesOff(); // even when switching off is not allowed

private:
    friend class Toggle;
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    void turnedOn(Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

} // namespace engine
