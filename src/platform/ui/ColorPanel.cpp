#include "platform/ui/ColorPanel.h"

#include "platform/foundation/Context.h"
#include "platform/ui/DialogServer.h"

namespace ui {

ColorPanel& ColorPanel::shared() {
    return platform::Context::current().shared<ColorPanel>();
}

void ColorPanel::orderFront() {
    visible_ = true;
    platform::Context::current().service<DialogServer>().showColorPanel(*this);
}

void ColorPanel::close() {
    if (!visible_) return;
    visible_ = false;
    platform::Context::current().service<DialogServer>().closeColorPanel(*this);
}

void ColorPanel::userPicked(Color color) {
    color_ = color;
    if (action_) action_(color_);
}

} // namespace ui
