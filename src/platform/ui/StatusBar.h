// Port to the desktop's status area (the tray): it mirrors each status item's picture and tooltip, tells
// the item when the user clicks it and knows where on the screen the item's icon is.
#pragma once

#include "platform/ui/Rect.h"

namespace ui {

class StatusItem;

class StatusBar {
public:
    virtual ~StatusBar() = default;

    virtual void addItem(StatusItem& item) = 0;
    // The item's picture, tooltip or menu changed.
    virtual void itemDidChange(StatusItem& item) = 0;
    virtual void removeItem(StatusItem& item) = 0;
    // The icon's frame in screen coordinates (y up); empty when the desktop does not say.
    virtual Rect frameOf(const StatusItem& item) const = 0;
    // Whether frameOf is where the desktop says the icon is, rather than a guess near the pointer.
    virtual bool knowsFrameOf(const StatusItem& item) const { return !frameOf(item).isEmpty(); }
    // Whether the desktop shows status icons at all at this moment (some desktops have no tray).
    virtual bool isAvailable() const { return true; }
};

} // namespace ui
