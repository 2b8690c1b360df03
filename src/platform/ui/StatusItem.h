// The app's icon in the desktop's status area, shaped like AppKit's status item: a button carrying the
// picture, the tooltip and the action, and optionally a menu. A click opens the menu when one is
// attached, else sends the button's action.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Menu.h"

#include <memory>

namespace ui {

class StatusItem : public std::enable_shared_from_this<StatusItem> {
public:
    static constexpr double kVariableLength = -1;
    static constexpr double kSquareLength = -2;

    // Adds an item to the installed status bar; it goes away with the last reference.
    static std::shared_ptr<StatusItem> make(double length = kVariableLength);
    ~StatusItem();
    StatusItem(const StatusItem&) = delete;
    StatusItem& operator=(const StatusItem&) = delete;

    double length() const { return length_; }
    // The button on the bar: its image, tooltip and action are the item's.
    Button& button() { return *button_; }
    const Button& button() const { return *button_; }
    const std::shared_ptr<Menu>& menu() const { return menu_; }
    void setMenu(std::shared_ptr<Menu> menu);
    bool highlightMode() const { return highlight_; }
    void setHighlightMode(bool highlight) { highlight_ = highlight; }

    // Where the icon is on the screen; near the pointer when the desktop does not say.
    Rect buttonFrameInScreen() const;
    // Whether the desktop said where the icon is.
    bool isButtonFrameKnown() const;
    // The user clicked the icon.
    void click();
    // Whether the desktop has a status area to show items in now.
    static bool isStatusAreaAvailable();
    // The item whose bar button `view` is, or none.
    static const StatusItem* itemOf(const View& view);

private:
    class ItemButton;
    explicit StatusItem(double length);
    void changed();

    double length_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<Menu> menu_;
    bool highlight_ = false;
    bool added_ = false;
};

} // namespace ui
