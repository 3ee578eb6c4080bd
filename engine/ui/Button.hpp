#pragma once

#include "engine/ui/CallbackList.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// A control that runs `onClick` when pressed and released over it.
class Button : public Selectable {
public:
    Button() { setNavigable(true); }

    CallbackList<> onClick;

    // Clicks it from code (automation, a key standing in for the button): runs `onClick` when
    // the button is interactable, and tells whether it did.
    bool click();

    void onPointerClick(const PointerEventData&) override { onClick.invoke(); }
    void submit() override { onClick.invoke(); }
};

} // namespace engine
