/*
 * Keeps the options, the selected index and the caption in step, and builds the open list on
 * demand. Index changes pass through held(), which keeps them in range. show() creates a blocker
 * and a list under the canvas, their buttons call back into the control through handles, and
 * hide() destroys both objects. The list_ handle doubles as the open or closed state.
 */
#include "engine/ui/Dropdown.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace engine {

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter list can pull the selection back: index 4 becomes 2 when three options remain.
    // This happens without onValueChanged.
    value_ = held(value_);
    refreshCaption();
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = options_;
    all.insert(all.end(), options.begin(), options.end());
    setOptions(std::move(all));
}

int Dropdown::held(int index) const {
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::set(int index, bool notify) {
    const int next = held(index);
    if (next == value_)
        return;
    // Stored before the callbacks run, so they see the new value, and setting the same index again
    // from one of them stops at the check above.
    value_ = next;
    refreshCaption();
    if (notify)
        onValueChanged.invoke(value_);
}

std::string Dropdown::selectedText() const {
    return options_.empty() ? std::string{} : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::setCaptionText(Text* caption) {
    caption_ = caption;
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (auto* caption = caption_.get())
        caption->setText(selectedText());
}

void Dropdown::awake() {
    Selectable::awake();
    refreshCaption();
}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::show() {
    Canvas* canvas = rectTransform().canvas();
    if (isExpanded() || !canvas || !isActiveAndEnabled())
        return;
    Engine::CreationBatch batch(engine()); // the list's controls wake before anyone presses them
    // The blocker comes first so that the list lies in front of it; the other way round it would
    // take the presses meant for the options.
    blocker_ = &makeBlocker(canvas->transform());
    list_ = &makeList(canvas->transform());
}

void Dropdown::hide() {
    if (auto* list = list_.get())
        engine().destroy(*list);
    if (auto* blocker = blocker_.get())
        engine().destroy(*blocker);
    // Clears the handles here, so isExpanded() is false at once and a later show() can build a new
    // list.
    list_.reset();
    blocker_.reset();
}

GameObject& Dropdown::makeBlocker(Transform& canvas) {
    GameObject& blocker = engine().createObject("Blocker", &canvas);
    RectTransform::of(blocker).stretch();
    blocker.addComponent<Image>().setColor(Color::clear());
    // The blocker hangs under the canvas, not under this control, so its callback checks a handle
    // instead of relying on a raw pointer.
    Handle<Dropdown> self(this);
    blocker.addComponent<Button>().onClick.add([self] {
        if (self)
            self->hide();
    });
    return blocker;
}

GameObject& Dropdown::makeList(Transform& canvas) {
    const UiRect own = rectTransform().canvasRect();
    const float itemHeight = style_.itemHeight > 0 ? style_.itemHeight : own.height;
    const float height = itemHeight * static_cast<float>(options_.size());

    GameObject& list = engine().createObject("Dropdown List", &canvas);
    RectTransform& rt = RectTransform::of(list);
    // Both anchors sit in the canvas's bottom-left corner, so the anchored position below can be
    // given in canvas units.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setSizeDelta({own.width, height});
    // With the control's bottom edge at 300, three items of 80 need 240 and fit below; five need
    // 400, so the list opens upwards from the top edge.
    const bool roomBelow = own.y - height >= 0;
    rt.setPivot(roomBelow ? Vector2{0, 1} : Vector2{0, 0});
    rt.setAnchoredPosition(roomBelow ? own.min() : Vector2{own.x, own.y + own.height});
    list.addComponent<Image>().setColor(style_.listColor);

    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        makeItem(list, i, itemHeight);
    return list;
}

void Dropdown::makeItem(GameObject& list, int index, float height) {
    GameObject& item = engine().createObject("Item " + std::to_string(index), &list.transform());
    RectTransform& rt = RectTransform::of(item);
    rt.setAnchors({0, 1}, {1, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({0, height});
    // Items hang from the list's top edge: at a height of 80, item 2 sits at -160.
    rt.setAnchoredPosition({0, -height * static_cast<float>(index)});
    item.addComponent<Image>().setColor(index == value_ ? style_.selectedItemColor : style_.itemColor);
    Handle<Dropdown> self(this);
    item.addComponent<Button>().onClick.add([self, index] {
        if (!self)
            return;
        self->setValue(index);
        self->hide();
    });

    GameObject& label = engine().createObject("Item Label", &item.transform());
    RectTransform::of(label).stretch(20, 0, 20, 0);
    Text& text = label.addComponent<Text>();
    text.setText(options_[static_cast<std::size_t>(index)]);
    text.setRichText(false); // option texts are data, shown as typed
    text.setFontSize(style_.fontSize);
    text.setColor(style_.textColor);
    text.setAlignment(Alignment::MiddleLeft);
}

} // namespace engine
