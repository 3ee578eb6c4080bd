#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/InputEvent.hpp"

#include "engine/ui/UiRect.hpp"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class Input;
class InputField;
class Selectable;

// The UI's turn in the frame, and its questions.
//
// At the start of every frame (step 1, after Input has drained its queue and before any script
// runs) it lays out every canvas and routes the frame's input events in order: a pointer press
// goes to the front-most control under it (hit-testing back to front: the last drawn first), its
// drags and release go to the same control, a release over that same control is a click; a drag
// that goes dragThreshold pixels inside a control that takes drags from inside (a scroll view)
// becomes that control's; a mouse wheel goes to the innermost control under the pointer that
// takes it; typed text and Backspace / Return / Escape go to the focused input field. Whatever a
// RectMask2D cuts away is neither drawn nor hit. Scripts that read the
// pointer later in the frame ask isPointerOverUi() to leave alone the presses a control took.
//
// Keyboard and gamepad, while no input field has the focus: Tab and Shift+Tab select the next and
// the previous navigable control in reading order, the arrow keys and the d-pad the nearest one
// that way, and Enter (or the gamepad's South button) presses the selected one. Only controls a tap
// could reach count (interactable, on screen, not under a panel or a cover). The first such key
// selects the first control rather than acting. From then on, when the selection goes (its panel
// closed), the first control of whatever shows instead is selected; a pointer press ends it all.
//
// For the renderer: drawList() gives every graphic to draw, back to front. Each Image gives its
// mesh() (screen-pixel triangles, coloured) and sprite(); each Text its screenRect(),
// alignment() and drawRuns() (pixel sizes, final colours). Nothing is drawn here.
class UiSystem : public EngineSystem {
public:
    static constexpr FrameSlot frameSlot = FrameSlot::Ui;
    explicit UiSystem(Engine& engine);
    // The engine's UiSystem, added to it (after Input) on first use.
    static UiSystem& of(Engine& engine);

    void beginFrame(Engine& engine) override;

    // --- Canvases and drawing -----------------------------------------------------------------
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    // Top-level enabled canvases in draw order: sorting order, then creation order.
    std::vector<Canvas*> canvases() const;
    // Applies every active layout group, parents before children.
    void layout();
    // Lays out, then lists the enabled graphics of active objects, back to front.
    std::vector<Graphic*> drawList();
    // The same, each with the screen rectangle its RectMask2Ds clip it to (none: not clipped).
    struct DrawItem {
        Graphic* graphic;
        std::optional<UiRect> clip;
    };
    std::vector<DrawItem> drawItems();

    // How far, in pixels, a press must move before a control that takes drags from inside takes it.
    static constexpr float dragThreshold = 12;

    // --- Hit testing --------------------------------------------------------------------------
    // The front-most object under a screen point that catches the pointer (a raycast-target
    // graphic or a control, in a branch whose CanvasGroups let rays through); none: the world.
    GameObject* raycast(Vector2 screen) const;
    // The control that a press at that point goes to (it may be non-interactable); none when the
    // point is over no control.
    Selectable* controlAt(Vector2 screen) const;
    // Whether a pointer (by default the primary one) is over the UI: it is over an object that
    // catches the pointer now, or its current press (or the one it released this frame) began
    // on one.
    bool isPointerOverUi() const;
    bool isPointerOverUi(PointerId pointer) const;

    // --- Control state ------------------------------------------------------------------------
    Selectable* hovered() const { return hovered_.get(); } // under the mouse
    bool isPressed(const Selectable& control) const;
    InputField* focusedField() const { return focused_.get(); }
    // Moves the focus; the field losing it ends its edit (onEndEdit).
    void setFocus(InputField* field);
    // Lets go of the focus without ending the edit (the field was hidden or destroyed).
    void dropFocus() { focused_.reset(); }

    // --- Keyboard and gamepad navigation ------------------------------------------------------
    // The control Enter or the gamepad's South button presses; none until the player navigates.
    Selectable* selected() const { return selected_.get(); }
    void select(Selectable* control);
    // The navigable controls a tap could reach now, in reading order (rows from the top, each
    // from the left).
    std::vector<Selectable*> navigableControls() const;

private:
    struct Press {
        Handle<Selectable> target;
        Vector2 start;
        bool onUi = false;
        bool released = false;
    };

    void routePointer(const InputEvent& event);
    void handDragOutward(Press& press, const InputEvent& event);
    void routeScroll(const InputEvent& event);
    void routeKey(const InputEvent& event);
    void routeText(const InputEvent& event);
    void routeNavigation(const InputEvent& event);
    void keepSelection();
    bool reachable(const Selectable& control) const;
    void selectToward(Vector2 direction);
    void selectNext(int step);
    void submitSelection();
    void updateHover(const Input& input);
    Selectable* controlFor(GameObject* hit) const;
    template <class F>
    void guarded(Component& component, const char* hook, F&& f);

    Engine& engine_;
    std::vector<Handle<Canvas>> canvases_;
    std::map<PointerId, Press> presses_;
    Handle<Selectable> hovered_;
    Handle<InputField> focused_;
    Handle<Selectable> selected_;
    bool navigating_ = false; // the player has used a navigation key since the last pointer press
};

} // namespace engine
