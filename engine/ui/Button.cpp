/*
 * Lets code click the button, reporting false when it isn't interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

bool Button::click() {
    if (!isInteractable())
        return false;
    onClick.invoke();
    return true;
}

} // namespace engine
