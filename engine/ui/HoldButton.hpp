#pragma once

#include "engine/ui/Button.hpp"

namespace engine {

// A button that also tells when a pointer goes down on it and when that press ends (released, or
// handed to a scroll view around it), for controls that show something only while held. The
// press and release callbacks run for every press; `onClick` only for a release over the button.
class HoldButton : public Button {
public:
    CallbackList<> onPress;
    CallbackList<> onRelease;

    void onPointerDown(const PointerEventData&) override { onPress.invoke(); }
    void onPointerUp(const PointerEventData&) override { onRelease.invoke(); }
};

} // namespace engine
