#pragma once

#include "engine/core/Handle.hpp"
#include "engine/ui/CallbackList.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue` that the player sets by pressing or dragging along
// the slider's rectangle. Every value is held within the range (whichever way round the ends
// were given) and, with `wholeNumbers`, rounded to the nearest whole number; a value that is not
// a number is ignored. `onValueChanged` runs whenever the held value changes, including when a
// new range or rounding moves it.
//
// Optional visuals follow the value: the fill rectangle's anchors span from the start to the
// value, the handle rectangle's anchors sit at the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    CallbackList<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float min) { setRange(min, max_); }
    void setMaxValue(float max) { setRange(min_, max); }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    // The value as a fraction of the range, 0 at the start.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);

    void awake() override;
    void onPointerDown(const PointerEventData& data) override { follow(data); }
    void onPointerDrag(const PointerEventData& data) override { follow(data); }

private:
    void set(float value, bool notify);
    float held(float value) const;
    void follow(const PointerEventData& data);
    void updateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fillRect_, handleRect_;
};

} // namespace engine
