#include "platform/ui/headless/HeadlessMenuServer.h"

#include <algorithm>

namespace ui::headless {

void HeadlessMenuServer::popUp(const std::shared_ptr<Menu>& menu, Point topLeft) {
    open_.push_back(menu);
    openedAt_ = topLeft;
    ++popUps_;
}

void HeadlessMenuServer::cancel(Menu& menu) {
    close(menu, nullptr);
}

Menu* HeadlessMenuServer::openMenu() const {
    return open_.empty() ? nullptr : open_.back().get();
}

void HeadlessMenuServer::close(Menu& menu, MenuItem* picked) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](auto& m) { return m.get() == &menu; });
    if (it == open_.end()) return;
    std::shared_ptr<Menu> keep = *it;
    open_.erase(it);
    keep->finishTracking(picked);
}

} // namespace ui::headless
