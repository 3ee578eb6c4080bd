#pragma once

#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"

#include <optional>

namespace engine {

class RectTransform;

// An on-screen stick whose area is its object's rectangle. When a finger goes down inside the
// area, the knob's base (`background`) appears right there; dragging moves the knob (`handle`,
// a child centred on the base) and gives horizontal and vertical values in [-1, 1], up positive.
// Full deflection is reached `radius() x handleRange` canvas units from the press (the base's
// half width, by default); beyond that the direction still follows the finger at full length.
// Movements shorter than `deadZone` (a fraction of full deflection) read as 0. When the finger
// lifts, the base hides and the values return to 0. Only the finger that pressed drives it.
//
// With no finger on it, the values are Input's axes: arrow keys, WASD, a gamepad's left stick.
class FloatingJoystick : public Selectable {
public:
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }
    Vector2 direction() const;
    bool isHeld() const { return finger_.has_value(); }

    float handleRange() const { return handleRange_; }
    void setHandleRange(float range) { handleRange_ = range > 0 ? range : handleRange_; }
    float deadZone() const { return deadZone_; }
    void setDeadZone(float zone) { deadZone_ = zone < 0 ? 0 : zone > 1 ? 1 : zone; }
    RectTransform* background() const { return background_.get(); }
    void setBackground(RectTransform* background);
    RectTransform* handle() const { return handle_.get(); }
    void setHandle(RectTransform* handle) { handle_ = handle; }
    // Canvas units from the centre to full deflection before `handleRange`.
    float radius() const;

    void awake() override;
    void onDisable() override { release(); }
    void onPointerDown(const PointerEventData& data) override;
    void onPointerDrag(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;

private:
    void follow(Vector2 screen);
    void release();
    void showBase(bool shown);

    float handleRange_ = 1;
    float deadZone_ = 0;
    Handle<RectTransform> background_, handle_;
    std::optional<PointerId> finger_;
    Vector2 pressLocal_;
    Vector2 value_;
};

} // namespace engine
