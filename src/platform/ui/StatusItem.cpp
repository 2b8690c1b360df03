/*
 * Ties a button and an optional menu to the installed status bar for as long as the item lives.
 * make registers the item, changes to the button or menu reach the bar through changed, and the
 * destructor takes the item off again. The added_ flag marks the time between, so the bar hears of
 * no change or removal for an item it was not given.
 */
#include "platform/ui/StatusItem.h"

#include "platform/foundation/Context.h"
#include "platform/ui/StatusBar.h"

namespace ui {
namespace {

StatusBar& statusBar() {
    return platform::Context::current().service<StatusBar>();
}

} // namespace

// The bar's button lives in no window; what it shows is mirrored by the desktop, so every change goes
// to the status bar as well.
class StatusItem::ItemButton : public Button {
public:
    explicit ItemButton(StatusItem& item) : item_(item) {
        setBordered(false);
        setImagePosition(ImagePosition::ImageOnly);
    }
    StatusItem& item() const { return item_; }

protected:
    void appearanceChanged() override {
        Button::appearanceChanged();
        item_.changed();
    }

private:
    StatusItem& item_;
};

StatusItem::StatusItem(double length) : length_(length) {
    button_ = std::make_shared<ItemButton>(*this);
}

std::shared_ptr<StatusItem> StatusItem::make(double length) {
    std::shared_ptr<StatusItem> item(new StatusItem(length));
    statusBar().addItem(*item);
    // Set only once addItem has returned; if that throws, the destructor does not try to remove
    // the item.
    item->added_ = true;
    return item;
}

StatusItem::~StatusItem() {
    if (added_) statusBar().removeItem(*this);
}

void StatusItem::setMenu(std::shared_ptr<Menu> menu) {
    menu_ = std::move(menu);
    changed();
}

void StatusItem::changed() {
    // The button's constructor changes its own appearance while the item is still being built, and
    // this test keeps such early calls from the bar.
    if (added_) statusBar().itemDidChange(*this);
}

bool StatusItem::isStatusAreaAvailable() {
    return statusBar().isAvailable();
}

Rect StatusItem::buttonFrameInScreen() const {
    return statusBar().frameOf(*this);
}

bool StatusItem::isButtonFrameKnown() const {
    return statusBar().knowsFrameOf(*this);
}

const StatusItem* StatusItem::itemOf(const View& view) {
    auto* button = dynamic_cast<const ItemButton*>(&view);
    return button ? &button->item() : nullptr;
}

void StatusItem::click() {
    // A menu choice or the button's action may drop the last outside reference, so the item is
    // held until the click is done.
    auto keepAlive = shared_from_this();
    if (menu_) {
        const Rect icon = buttonFrameInScreen();
        // With y running up, the minimum corner is the icon's lower left.
        menu_->popUp({icon.minX(), icon.minY()});
        return;
    }
    button_->performClick();
}

} // namespace ui
