// A menu of items, shaped like AppKit's: a title, the items in order, a minimum width and a delegate told
// when it opens and closes. Popping it up returns at once; the desktop reports the pick later, and the
// picked item's action runs after the menu has closed, also for an item that is already ticked.
#pragma once

#include "platform/ui/MenuItem.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class View;

class Menu : public std::enable_shared_from_this<Menu> {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void menuWillOpen(Menu& menu) {}
        virtual void menuDidClose(Menu& menu) {}
    };

    explicit Menu(std::string title = {}) : title_(std::move(title)) {}
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    std::size_t numberOfItems() const { return items_.size(); }
    // An item belongs to one menu at a time; adding it here takes it from the other.
    MenuItem& addItem(std::shared_ptr<MenuItem> item);
    MenuItem& addItem(std::string title, MenuItem::Action action, std::string keyEquivalent = {});
    MenuItem& insertItem(std::shared_ptr<MenuItem> item, std::size_t index);
    void removeItem(MenuItem& item);
    void removeAllItems();
    MenuItem* itemAtIndex(std::size_t index) const;
    MenuItem* itemWithTag(std::int64_t tag) const;
    MenuItem* itemWithTitle(const std::string& title) const;
    // -1 when the item is not in this menu.
    std::int64_t indexOfItem(const MenuItem& item) const;

    double minimumWidth() const { return minimumWidth_; }
    void setMinimumWidth(double width) { minimumWidth_ = width; }
    Delegate* delegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // Opens the menu at `location` in `view`'s coordinates (screen coordinates without a view), its top-left
    // corner there. `positioningItem` is accepted for AppKit's shape; the desktop places no item under the
    // pointer. The menu must be owned by a shared_ptr.
    void popUpMenuPositioningItem(MenuItem* positioningItem, Point location, const View* view);
    void popUp(Point screenTopLeft);
    bool isOpen() const { return open_; }
    void cancelTracking();

    // For the menu server: the menu closed, with the item the user picked or none.
    void finishTracking(MenuItem* picked);

private:
    std::string title_;
    std::vector<std::shared_ptr<MenuItem>> items_;
    double minimumWidth_ = 0;
    Delegate* delegate_ = nullptr;
    bool open_ = false;
};

} // namespace ui
