/*
 * Makes separators, which isEnabled() reports as disabled whatever setEnabled was given.
 */
#include "platform/ui/MenuItem.h"

namespace ui {

std::shared_ptr<MenuItem> MenuItem::separatorItem() {
    auto item = std::make_shared<MenuItem>();
    item->separator_ = true;
    return item;
}

} // namespace ui
