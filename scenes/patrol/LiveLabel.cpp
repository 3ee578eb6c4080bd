/*
 * Copies the source's current text into the label when both are set.
 */
#include "scenes/patrol/LiveLabel.hpp"

#include "engine/ui/Text.hpp"

namespace scenes {

void LiveLabel::refresh() {
    if (label && source)
        label->setText(source());
}

} // namespace scenes
