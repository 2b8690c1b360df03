#include "platform/ui/headless/HeadlessStatusBar.h"

#include <algorithm>

namespace ui::headless {

void HeadlessStatusBar::removeItem(StatusItem& item) {
    std::erase(items_, &item);
}

Rect HeadlessStatusBar::frameOf(const StatusItem& item) const {
    auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return {};
    return kFirstIcon.offsetBy(-24.0 * static_cast<double>(it - items_.begin()), 0);
}

} // namespace ui::headless
