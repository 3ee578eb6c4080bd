/*
 * Copies the source's text into the label when both are set.
 */
#include "engine/ui/LiveLabel.hpp"

#include "engine/ui/Text.hpp"

namespace engine {

void LiveLabel::refresh() {
    if (label && source)
        label->setText(source());
}

} // namespace engine
