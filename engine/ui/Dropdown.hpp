#pragma once

#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/CallbackList.hpp"
#include "engine/ui/Selectable.hpp"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Text;

// A control that shows the selected option of a list and, when clicked, opens the list below
// itself (above, when there is no room below). The open list is made of ordinary objects at the
// top of the canvas, so it draws over everything and takes the pointer first: an option button
// per entry and, behind them, a blocker over the whole canvas that closes the list when pressed
// elsewhere. Choosing an option selects it and closes the list.
//
// `value` is the index of the selected option, always within the options (0 when there are none).
class Dropdown : public Selectable {
public:
    struct ListStyle {
        float itemHeight = 0; // canvas units; 0: the drop-down's own height
        float fontSize = 36;
        Color listColor = Color::white();
        Color itemColor = Color::white();
        Color selectedItemColor{0.85f, 0.85f, 0.85f, 1};
        Color textColor = Color::black();
    };

    CallbackList<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    void addOptions(const std::vector<std::string>& options);
    void clearOptions() { setOptions({}); }

    int value() const { return value_; }
    void setValue(int index) { set(index, true); }
    void setValueWithoutNotify(int index) { set(index, false); }
    // The selected option's text; empty when there are no options.
    std::string selectedText() const;

    // The label that shows the selected option.
    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* caption);
    const ListStyle& listStyle() const { return style_; }
    void setListStyle(ListStyle style) { style_ = style; }

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list, whose children are the option buttons in order; none while closed.
    GameObject* listObject() const { return list_.get(); }

    void awake() override;
    void onDisable() override { hide(); }
    void onPointerClick(const PointerEventData&) override;

private:
    void set(int index, bool notify);
    int held(int index) const;
    void refreshCaption();
    GameObject& makeBlocker(Transform& canvas);
    GameObject& makeList(Transform& canvas);
    void makeItem(GameObject& list, int index, float height);

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Text> caption_;
    ListStyle style_;
    Handle<GameObject> list_, blocker_;
};

} // namespace engine
