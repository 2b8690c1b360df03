/*
 * Keeps the item list and the items' back pointers in step, and carries a pop-up from opening to
 * pick. popUp marks the menu open, tells the delegate and hands the menu to the MenuServer. The
 * result comes back through finishTracking, which tells the delegate and then runs the picked
 * action.
 */
#include "platform/ui/Menu.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/MenuServer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

Menu::~Menu() {
    // Items are shared and may outlive the menu, so their raw back pointers must be cleared.
    for (auto& item : items_)
        item->menu_ = nullptr;
}

MenuItem& Menu::addItem(std::shared_ptr<MenuItem> item) {
    return insertItem(std::move(item), items_.size());
}

MenuItem& Menu::addItem(std::string title, MenuItem::Action action, std::string keyEquivalent) {
    return addItem(std::make_shared<MenuItem>(std::move(title), std::move(action), std::move(keyEquivalent)));
}

MenuItem& Menu::insertItem(std::shared_ptr<MenuItem> item, std::size_t index) {
    if (item->menu_) item->menu_->removeItem(*item);
    item->menu_ = this;
    // Clamped after the removal above, which may have shortened this very list: with A, B, C,
    // addItem(A) passes 3, the list shrinks to two, and A goes in at 2.
    index = std::min(index, items_.size());
    return **items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void Menu::removeItem(MenuItem& item) {
    if (item.menu_ != this) return;
    // Cleared before the erase, which may destroy the item; after that only its address is used.
    item.menu_ = nullptr;
    std::erase_if(items_, [&](auto& i) { return i.get() == &item; });
}

void Menu::removeAllItems() {
    for (auto& item : items_)
        item->menu_ = nullptr;
    items_.clear();
}

MenuItem* Menu::itemAtIndex(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

MenuItem* Menu::itemWithTag(std::int64_t tag) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& i) { return i->tag() == tag; });
    return it == items_.end() ? nullptr : it->get();
}

MenuItem* Menu::itemWithTitle(const std::string& title) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& i) { return i->title() == title; });
    return it == items_.end() ? nullptr : it->get();
}

std::int64_t Menu::indexOfItem(const MenuItem& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &item) return static_cast<std::int64_t>(i);
    return -1;
}

void Menu::popUpMenuPositioningItem(MenuItem*, Point location, const View* view) {
    Point screen = location;
    if (view) {
        screen = view->convertPointTo(location, nullptr);
        if (Window* window = view->window()) screen = window->convertPointToScreen(screen);
    }
    popUp(screen);
}

void Menu::popUp(Point screenTopLeft) {
    // lock() gives null for a menu without a shared owner, where shared_from_this() would throw.
    auto self = weak_from_this().lock();
    if (!self) {
        platform::Log::write("ui: a menu must be owned by a shared_ptr to pop up; ignored");
        return;
    }
    auto& server = platform::Context::current().service<MenuServer>();
    // A second pop-up of an open menu replaces the first, as the desktop can show it only once.
    if (open_) server.cancel(*this);
    // Set after the cancel, because finishTracking clears it.
    open_ = true;
    if (delegate_) delegate_->menuWillOpen(*this);
    server.popUp(self, screenTopLeft);
}

void Menu::cancelTracking() {
    if (open_) platform::Context::current().service<MenuServer>().cancel(*this);
}

void Menu::finishTracking(MenuItem* picked) {
    // A close reported twice counts once.
    if (!open_) return;
    open_ = false;
    // The delegate or the action may drop the last other reference to the menu.
    auto keepAlive = shared_from_this();
    // Held before the delegate runs, as it may remove the item; a pick from another menu counts as
    // none.
    std::shared_ptr<MenuItem> item = picked && picked->menu_ == this ? picked->shared_from_this() : nullptr;
    if (delegate_) delegate_->menuDidClose(*this);
    if (item && item->isEnabled() && item->action()) {
        // Copied, so the action may call setAction on its own item while it runs.
        MenuItem::Action action = item->action();
        action(*item);
    }
}

} // namespace ui
