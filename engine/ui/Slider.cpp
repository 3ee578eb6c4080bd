/*
 * Keeps one value within a range and mirrors it in the anchors of the fill and handle. Pointer
 * positions become fractions of the rectangle, then values, and end in the same setter as script
 * changes, which drops unchanged values before redrawing and notifying.
 */
#include "engine/ui/Slider.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
} // namespace

float Slider::held(float value) const {
    // The ends may be given either way round, and std::clamp needs them in order.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::set(float value, bool notify) {
    if (!std::isfinite(value))
        return;
    const float next = held(value);
    if (next == value_)
        return;
    // Stored before the callbacks run, so a listener that reads the slider sees the new value.
    value_ = next;
    updateVisuals();
    if (notify)
        onValueChanged.invoke(value_);
}

void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    min_ = min;
    max_ = max;
    set(value_, true);
    // Needed even when the value stays put, as its fraction may not: 5 is halfway in 0 to 10 but a
    // quarter of 0 to 20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return min_ == max_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float fraction) {
    if (std::isfinite(fraction))
        setValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::follow(const PointerEventData& data) {
    const auto local = rectTransform().screenToLocal(data.position);
    if (!local)
        return;
    const UiRect r = rectTransform().rect();
    const bool v = vertical(direction_);
    const float length = v ? r.height : r.width;
    if (length <= 0)
        return;
    // The rectangle's origin is the pivot, so its near edge is subtracted first. With width 200
    // and a centred pivot, x 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float fraction = std::clamp(((v ? local->y - r.y : local->x - r.x)) / length, 0.0f, 1.0f);
    setNormalizedValue(reversed(direction_) ? 1 - fraction : fraction);
}

void Slider::setFillRect(RectTransform* fill) {
    fillRect_ = fill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    updateVisuals();
}

void Slider::awake() {
    Selectable::awake();
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    const int axis = vertical(direction_) ? 1 : 0;
    const bool back = reversed(direction_);
    // Changes the anchor along the slider's axis only, leaving the cross axis as laid out.
    auto along = [axis](Vector2 anchor, float value) {
        (axis == 0 ? anchor.x : anchor.y) = value;
        return anchor;
    };
    if (auto* fill = fillRect_.get())
        fill->setAnchors(along(fill->anchorMin(), back ? 1 - t : 0), along(fill->anchorMax(), back ? 1 : t));
    if (auto* handle = handleRect_.get()) {
        const float at = back ? 1 - t : t;
        handle->setAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
    }
}

} // namespace engine
