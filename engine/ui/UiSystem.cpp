/*
 * Turns the frame's input events into calls on controls, and answers what to draw and what lies
 * under a point. beginFrame() routes the events in order, then refreshes the hover, the layout and
 * the selection. Drawing, hit testing and navigation rest on the same walk over the canvases,
 * which is why the object drawn last is the one hit first. Presses, focus, selection and hover are
 * kept as handles, because a callback may remove the control they refer to. Calls into controls go
 * through guarded(), so one that throws does not stop the routing.
 */
#include "engine/ui/UiSystem.hpp"

#include "engine/animation/CanvasGroup.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Keys.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// Calls `visit` for every active object below (and on) a canvas, parents before children,
// children in sibling order: the drawing order.
template <class Visit>
void walk(GameObject& object, Visit& visit) {
    if (object.destroyed() || !object.activeInHierarchy())
        return;
    visit(object);
    // The loop has its own vector of children, so a visit further down that changes this object's
    // child list does not disturb the iteration.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        walk(child->gameObject(), visit);
}

// The same, `visit` also getting the screen rectangle the object is clipped to by the RectMask2Ds
// above it (and on it); none when nothing clips it.
template <class Visit>
void walkClipped(GameObject& object, Visit& visit, std::optional<UiRect> clip = std::nullopt) {
    if (object.destroyed() || !object.activeInHierarchy())
        return;
    // The clip is passed by value: a mask narrows it for this object and what is below it, while
    // the object's siblings keep the clip of their parent. Nested masks add up, each one
    // intersecting with what the outer ones left.
    if (const auto* mask = object.getComponent<RectMask2D>(); mask && mask->enabled())
        clip = RectMask2D::intersect(clip, RectTransform::of(object).screenRect());
    visit(object, clip);
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        walkClipped(child->gameObject(), visit, clip);
}

template <class T>
bool hasEnabled(const GameObject& object) {
    // An object may carry several components of the type, so a disabled first one must not hide an
    // enabled second one.
    for (T* c : object.getComponents<T>())
        if (c->enabled())
            return true;
    return false;
}

// A control counts when it is enabled, even if it is not interactable, so a greyed-out button
// still covers what lies behind it instead of letting the press through.
bool catchesPointer(const GameObject& object) {
    if (!object.getComponent<RectTransform>())
        return false;
    bool target = hasEnabled<Selectable>(object);
    for (Graphic* g : object.getComponents<Graphic>())
        target = target || (g->enabled() && g->raycastTarget());
    return target && CanvasGroup::blocksRaycastsInHierarchy(object);
}

// Compares key names without regard to case. Passing both ends makes std::equal check the lengths
// too, so a name that is only the beginning of another does not match.
bool sameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

UiSystem& UiSystem::of(Engine& engine) {
    if (auto* ui = engine.system<UiSystem>())
        return *ui;
    Input::of(engine); // input first, so its events are ready when the UI routes them
    return engine.addSystem<UiSystem>(engine);
}

// Like the engine's own calls into scripts: a throwing callback is logged, and the frame goes on.
template <class F>
void UiSystem::guarded(Component& component, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine_.log().error("Exception in {}.{} on \"{}\": {}", component.typeName(), hook,
                            component.gameObject().name(), e.what());
    } catch (...) {
        engine_.log().error("Exception in {}.{} on \"{}\"", component.typeName(), hook,
                            component.gameObject().name());
    }
}

// --- Canvases and drawing -------------------------------------------------------------------

void UiSystem::addCanvas(Canvas& canvas) {
    // A canvas added twice keeps a single entry; otherwise its graphics would be listed and drawn
    // twice.
    if (std::none_of(canvases_.begin(), canvases_.end(), [&](auto& c) { return c.get() == &canvas; }))
        canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](auto& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c.get());
    // With equal sorting orders the canvas created later comes last, so it is drawn on top and is
    // hit first.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder())
            return a->sortingOrder() < b->sortingOrder();
        return a->gameObject().creationOrder() < b->gameObject().creationOrder();
    });
    return roots;
}

void UiSystem::layout() {
    auto apply = [](GameObject& object) {
        for (LayoutGroup* group : object.getComponents<LayoutGroup>())
            if (group->enabled())
                group->applyLayout();
    };
    for (Canvas* canvas : canvases())
        walk(canvas->gameObject(), apply);
}

std::vector<Graphic*> UiSystem::drawList() {
    std::vector<Graphic*> graphics;
    for (const DrawItem& item : drawItems())
        graphics.push_back(item.graphic);
    return graphics;
}

std::vector<UiSystem::DrawItem> UiSystem::drawItems() {
    // The walk below reads the masks' screen rectangles, so the layout has to be settled before it
    // starts.
    layout();
    std::vector<DrawItem> items;
    auto collect = [&](GameObject& object, const std::optional<UiRect>& clip) {
        for (Graphic* g : object.getComponents<Graphic>())
            if (g->enabled())
                items.push_back({g, clip});
    };
    // Each canvas starts with no clip, so a mask in one canvas has no effect on another.
    for (Canvas* canvas : canvases())
        walkClipped(canvas->gameObject(), collect);
    return items;
}

// --- Hit testing ----------------------------------------------------------------------------

GameObject* UiSystem::raycast(Vector2 screen) const {
    // What a mask cuts away is neither drawn nor tapped.
    std::vector<GameObject*> targets;
    // Gathers the candidates in drawing order; the loop below goes through them backwards and
    // stops at the first whose rectangle holds the point, which is the front-most. The
    // RectTransform it dereferences is certain to exist, since catchesPointer() rejects objects
    // without one.
    auto collect = [&](GameObject& object, const std::optional<UiRect>& clip) {
        if (catchesPointer(object) && (!clip || clip->contains(screen)))
            targets.push_back(&object);
    };
    for (Canvas* canvas : canvases())
        walkClipped(canvas->gameObject(), collect);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if ((*it)->getComponent<RectTransform>()->containsScreenPoint(screen))
            return *it;
    return nullptr;
}

// Climbs from the hit object to the nearest enabled control, so a press on a button's label
// reaches the button. A control that is not interactable still ends the climb: the press is not
// passed on to a control around it.
Selectable* UiSystem::controlFor(GameObject* hit) const {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>())
            if (s->enabled())
                return s;
    return nullptr;
}

Selectable* UiSystem::controlAt(Vector2 screen) const {
    return controlFor(raycast(screen));
}

bool UiSystem::isPointerOverUi() const {
    const Input* input = engine_.system<Input>();
    return isPointerOverUi(input ? input->primaryPointer() : mousePointerId);
}

bool UiSystem::isPointerOverUi(PointerId pointer) const {
    // The press is looked up before the position, so a finger that began on the UI and slid off it
    // still counts as over the UI.
    if (auto it = presses_.find(pointer); it != presses_.end() && it->second.onUi)
        return true;
    const Input* input = engine_.system<Input>();
    const auto position = input ? input->pointerPosition(pointer) : std::nullopt;
    return position && raycast(*position);
}

// --- The frame ------------------------------------------------------------------------------

void UiSystem::beginFrame(Engine& engine) {
    Input* input = engine.system<Input>();
    if (!input)
        return;
    input->prepareFrame();
    // Presses released last frame were kept so that scripts could still ask about them; they go
    // now, before new events are routed.
    std::erase_if(presses_, [](const auto& entry) { return entry.second.released; });
    std::erase_if(canvases_, [](const Handle<Canvas>& c) { return !c; });

    // Controls may build or remove objects in their callbacks; those wake when routing is over.
    Engine::CreationBatch batch(engine);
    // Each event is handled completely before the next one, so text that follows a press in the
    // same frame goes to the field that holds the focus after that press.
    for (const InputEvent& event : input->frameEvents()) {
        if (event.isPointer())
            routePointer(event);
        else if (event.type == InputEvent::Type::Scroll)
            routeScroll(event);
        else if (event.type == InputEvent::Type::KeyDown)
            routeKey(event);
        else if (event.type == InputEvent::Type::GamepadButtonDown)
            routeNavigation(event);
        else if (event.type == InputEvent::Type::Text)
            routeText(event);
    }
    updateHover(*input);
    // Callbacks may have moved or hidden controls, and keepSelection() tests the selected control
    // at its current screen position, so the layout comes first.
    layout();
    keepSelection();
}

void UiSystem::routePointer(const InputEvent& event) {
    layout(); // an earlier event's callbacks may have moved things
    const PointerId id = event.pointer;
    switch (event.type) {
    case InputEvent::Type::PointerDown: {
        GameObject* hit = raycast(event.position);
        Selectable* target = controlFor(hit);
        // Recorded even when there is no control: the third value notes whether anything caught
        // the press, which tells a press on a bare panel from one on the world. It is stored
        // before any callback runs, so isPressed() is already true inside onPointerDown.
        presses_[id] = {target, event.position, hit != nullptr, false};
        navigating_ = false;
        selected_.reset();
        if (focused_ && focused_.get() != target)
            setFocus(nullptr); // a press anywhere else ends the edit
        if (target && target->isInteractable())
            guarded(*target, "onPointerDown", [&] {
                target->onPointerDown({id, event.position, event.position});
            });
        break;
    }
    case InputEvent::Type::PointerMove: {
        // A move without a press in progress is not a drag. The mouse's hover is worked out later,
        // in updateHover().
        auto it = presses_.find(id);
        if (it == presses_.end() || it->second.released)
            break;
        handDragOutward(it->second, event);
        // Taken after handDragOutward(), which may have changed the target, so the new target gets
        // its first drag from this same event.
        const Press press = it->second;
        if (Selectable* target = press.target.get(); target && target->isInteractable())
            guarded(*target, "onPointerDrag", [&] {
                target->onPointerDrag({id, event.position, press.start});
            });
        break;
    }
    default: { // PointerUp
        auto it = presses_.find(id);
        if (it == presses_.end() || it->second.released)
            break;
        // Marked rather than erased, so isPointerOverUi() still finds the press for the rest of
        // the frame, while isPressed() is already false in the callbacks below.
        it->second.released = true;
        const Press press = it->second;
        Selectable* target = press.target.get();
        if (!target || !target->isInteractable())
            break;
        const PointerEventData data{id, event.position, press.start};
        guarded(*target, "onPointerUp", [&] { target->onPointerUp(data); });
        // onPointerUp may have removed or disabled the control, so both are asked again. A press
        // on one control released over another gives the first its onPointerUp and neither of them
        // a click.
        if (press.target && target->isInteractable() && controlAt(event.position) == target)
            guarded(*target, "onPointerClick", [&] { target->onPointerClick(data); });
        break;
    }
    }
}

// A drag that began on a control inside one that takes drags from inside (a button in a scroll
// view) becomes that outer control's once it has gone far enough: the inner control is let go
// without a click, so dragging a list never presses what the finger started on.
void UiSystem::handDragOutward(Press& press, const InputEvent& event) {
    Selectable* inner = press.target.get();
    // The distance is the straight line from where the press began, in any direction: an offset of
    // (8, 8) is about 11.3 pixels and stays with the inner control, while (9, 8) is about 12.04
    // and is enough.
    if (!inner || (event.position - press.start).length() < dragThreshold)
        return;
    Selectable* outer = nullptr;
    // The search starts at the parent, so a control never hands the drag to itself. The nearest
    // ancestor that qualifies gets it, passing over disabled ones; when there is none, the inner
    // control keeps the drag however far it goes.
    for (Transform* t = inner->transform().parent(); t && !outer; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>())
            if (s->enabled() && s->isInteractable() && s->takesDragsFromInside()) {
                outer = s;
                break;
            }
    if (!outer)
        return;
    const PointerEventData data{event.pointer, event.position, press.start};
    if (inner->isInteractable())
        guarded(*inner, "onPointerUp", [&] { inner->onPointerUp(data); });
    press.target = outer;
    // The outer control is told of a press at the original starting point, not at the current
    // position, so the distance already covered is part of its drag.
    guarded(*outer, "onPointerDown", [&] { outer->onPointerDown({event.pointer, press.start, press.start}); });
}

// The wheel goes to the innermost control under the pointer that takes it.
void UiSystem::routeScroll(const InputEvent& event) {
    layout();
    GameObject* hit = raycast(event.position);
    const PointerEventData data{event.pointer, event.position, event.position};
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>()) {
            // Stays false when the control declines the wheel and also when onScroll throws, so in
            // both cases the event climbs on to the next control.
            bool taken = false;
            if (s->enabled() && s->isInteractable())
                guarded(*s, "onScroll", [&] { taken = s->onScroll(data, event.value); });
            if (taken)
                return;
        }
}

void UiSystem::routeKey(const InputEvent& event) {
    // A focused field claims the keyboard. Keys other than those below are dropped here, so the
    // arrow keys do not move the selection during an edit.
    InputField* field = focused_.get();
    if (!field) {
        routeNavigation(event);
        return;
    }
    if (sameKey(event.text, keys::backspace)) {
        if (field->isInteractable())
            guarded(*field, "deleteBackward", [&] { field->deleteBackward(); });
    } else if (sameKey(event.text, keys::enter) || sameKey(event.text, keys::keypadEnter) ||
               sameKey(event.text, keys::escape)) {
        // Escape ends the edit just as Enter does: onEndEdit gets the field's text as it stands.
        setFocus(nullptr);
    }
}

// --- Keyboard and gamepad navigation -------------------------------------------------------

namespace {

enum class Act { None, Next, Previous, Up, Down, Left, Right, Submit };

Act keyAct(std::string_view key, bool shift) {
    // Built on each call because the entry for Tab depends on Shift; the other keys act the same
    // with or without it.
    const std::pair<const char*, Act> keysToActs[] = {
        {keys::tab, shift ? Act::Previous : Act::Next},
        {keys::up, Act::Up},
        {keys::down, Act::Down},
        {keys::left, Act::Left},
        {keys::right, Act::Right},
        {keys::enter, Act::Submit},
        {keys::keypadEnter, Act::Submit},
    };
    for (const auto& [name, act] : keysToActs)
        if (sameKey(key, name))
            return act;
    return Act::None;
}

Act padAct(GamepadButton button) {
    switch (button) {
    case GamepadButton::South:
        return Act::Submit;
    case GamepadButton::DpadUp:
        return Act::Up;
    case GamepadButton::DpadDown:
        return Act::Down;
    case GamepadButton::DpadLeft:
        return Act::Left;
    case GamepadButton::DpadRight:
        return Act::Right;
    default:
        return Act::None;
    }
}

} // namespace

void UiSystem::routeNavigation(const InputEvent& event) {
    const Input* input = engine_.system<Input>();
    const bool shift = input && (input->keyHeld(keys::leftShift) || input->keyHeld(keys::rightShift));
    const Act act = event.isKey() ? keyAct(event.text, shift) : padAct(event.button);
    // Leaves before navigating_ is set, so pressing a key that has no part in navigation does not
    // make a selection appear.
    if (act == Act::None)
        return;

    layout(); // an earlier event's callbacks may have moved things
    navigating_ = true;
    // Also covers a selected control that has since been disabled or covered. Past this block
    // selected_ is set and reachable, which selectToward() relies on when it dereferences it.
    if (!selected_ || !reachable(*selected_)) {
        const auto controls = navigableControls();
        selected_ = controls.empty() ? nullptr : controls.front();
        return; // the first key shows where the selection is
    }
    switch (act) {
    case Act::Next:
        selectNext(1);
        break;
    case Act::Previous:
        selectNext(-1);
        break;
    case Act::Up:
        selectToward({0, -1}); // screen pixels grow downwards
        break;
    case Act::Down:
        selectToward({0, 1});
        break;
    case Act::Left:
        selectToward({-1, 0});
        break;
    case Act::Right:
        selectToward({1, 0});
        break;
    // Only Submit gets here, since None has returned above.
    default:
        submitSelection();
        break;
    }
}

void UiSystem::select(Selectable* control) {
    selected_ = control;
}

// Runs the hit test at the control's centre, so masks, covering panels and CanvasGroups all count.
// A control whose middle is hidden is not reachable even if an edge shows, and neither is one with
// another control lying over its middle.
bool UiSystem::reachable(const Selectable& control) const {
    if (!control.navigable() || !control.isInteractable())
        return false;
    return controlAt(control.rectTransform().screenRect().center()) == &control;
}

std::vector<Selectable*> UiSystem::navigableControls() const {
    struct Placed {
        Selectable* control;
        UiRect rect;
        int row = 0;
    };
    std::vector<Placed> placed;
    for (Selectable* control : engine_.findObjectsOfType<Selectable>())
        if (reachable(*control))
            placed.push_back({control, control->rectTransform().screenRect()});
    // Rows from the top: a control whose middle is within half a height of a row's first control
    // belongs to that row.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.center().y < b.rect.center().y; });
    int row = 0;
    // The first control keeps the default row 0, so the loop begins with the second.
    for (std::size_t i = 1, first = 0; i < placed.size(); ++i) {
        const UiRect& head = placed[first].rect;
        // Half of the smaller of the two heights. With heights of 40 and centres at 100, 115 and
        // 130, the reach is 20: 115 joins the row of 100, but 130 is 30 away and starts a new row.
        // Measuring from the row's first control, not the previous one, keeps a staircase of
        // controls from merging into one row.
        const float reach = std::min(head.height, placed[i].rect.height) / 2;
        if (placed[i].rect.center().y - head.center().y >= reach) {
            first = i;
            ++row;
        }
        placed[i].row = row;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Controls of one row with the same horizontal centre keep the top-to-bottom order of the
        // first sort.
        return a.row != b.row ? a.row < b.row : a.rect.center().x < b.rect.center().x;
    });
    std::vector<Selectable*> controls;
    for (const Placed& p : placed)
        controls.push_back(p.control);
    return controls;
}

void UiSystem::selectNext(int step) {
    const auto controls = navigableControls();
    const auto at = std::find(controls.begin(), controls.end(), selected_.get());
    if (controls.empty() || at == controls.end())
        return;
    const auto count = static_cast<long>(controls.size());
    // The count is added because a remainder in C++ takes the sign of the dividend. With four
    // controls, a step of -1 from index 0 gives (0 - 1 + 4) % 4 = 3, the last one; a step of 1
    // from index 3 gives 8 % 4 = 0.
    const long next = ((at - controls.begin()) + step + count) % count; // round the ends
    selected_ = controls[static_cast<std::size_t>(next)];
}

// The control that way that is nearest and most straight ahead: the way's share of the offset
// over the offset's squared length, so a near control a little aside beats a far one in line.
void UiSystem::selectToward(Vector2 direction) {
    const Vector2 from = selected_->rectTransform().screenRect().center();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* control : navigableControls()) {
        const Vector2 offset = control->rectTransform().screenRect().center() - from;
        const float along = offset.x * direction.x + offset.y * direction.y;
        // Leaves out controls behind, level with or at most one pixel ahead of the selected one.
        // It also keeps the division below away from a zero offset.
        if (control == selected_.get() || along <= 1)
            continue;
        // Going right, a control 100 pixels straight ahead scores 100 / 10000 = 0.01, while one 50
        // ahead and 30 aside scores 50 / 3400, about 0.015, and wins.
        const float score = along / (offset.x * offset.x + offset.y * offset.y);
        // On equal scores the earlier control in reading order stays.
        if (!best || score > bestScore) {
            best = control;
            bestScore = score;
        }
    }
    // With nothing that way the selection stays where it is; unlike selectNext(), this does not
    // wrap round.
    if (best)
        selected_ = best;
}

void UiSystem::submitSelection() {
    // Not tested here: the one caller, routeNavigation(), has just found the selection reachable,
    // and therefore interactable.
    Selectable* control = selected_.get();
    guarded(*control, "submit", [&] { control->submit(); });
}

// A selection whose control went (its panel closed, a cover came down) is dropped; a player who
// navigates then finds the first control of what shows now selected.
void UiSystem::keepSelection() {
    if (selected_ && !reachable(*selected_))
        selected_.reset();
    // A pointer press clears navigating_, so a player who only taps or clicks is not given a
    // selection here.
    if (navigating_ && !selected_) {
        const auto controls = navigableControls();
        if (!controls.empty())
            selected_ = controls.front();
    }
}

void UiSystem::routeText(const InputEvent& event) {
    // Text typed while no field has the focus is dropped.
    if (InputField* field = focused_.get(); field && field->isInteractable())
        guarded(*field, "type", [&] { field->type(event.text); });
}

void UiSystem::updateHover(const Input& input) {
    // Only the mouse hovers, and without a mouse position nothing is hovered. Asking anew each
    // frame lets a control that slides under a resting mouse become hovered.
    const auto mouse = input.pointerPosition(mousePointerId);
    hovered_ = mouse ? controlAt(*mouse) : nullptr;
}

bool UiSystem::isPressed(const Selectable& control) const {
    // Any pointer counts: with two fingers on one control, lifting one leaves it pressed.
    return std::any_of(presses_.begin(), presses_.end(), [&](const auto& entry) {
        return !entry.second.released && entry.second.target.get() == &control;
    });
}

void UiSystem::setFocus(InputField* field) {
    // Focusing the field that already has the focus must not end its edit.
    if (focused_.get() == field)
        return;
    InputField* leaving = focused_.get();
    // The focus moves before the callback runs, so a listener that asks focusedField() sees the
    // new field, and one that calls setFocus() does not end the same edit a second time.
    focused_ = field;
    if (leaving)
        guarded(*leaving, "onEndEdit", [&] { leaving->onEndEdit.invoke(leaving->text()); });
}

} // namespace engine
