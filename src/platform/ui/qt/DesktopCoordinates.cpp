/*
 * Both directions flip y about the primary screen's bottom edge and shift x by its left edge.
 */
#include "platform/ui/qt/DesktopCoordinates.h"

namespace ui::qt {

DesktopCoordinates::DesktopCoordinates(std::vector<QtScreen> screens) : screens_(std::move(screens)) {
    // Both offsets stay 0, so only the sign of y changes.
    if (screens_.empty()) return;
    baseline_ = screens_.front().geometry.maxY();
    left_ = screens_.front().geometry.x();
}

Point DesktopCoordinates::toQt(Point model) const {
    return {model.x + left_, baseline_ - model.y};
}

Point DesktopCoordinates::toModel(Point qt) const {
    return {qt.x - left_, baseline_ - qt.y};
}

// Flipping swaps top and bottom, so the model's top edge gives Qt's origin. With a baseline of
// 1080, y 100 and height 200 become y 780.
Rect DesktopCoordinates::toQt(Rect model) const {
    return {toQt({model.x(), model.maxY()}), model.size};
}

Rect DesktopCoordinates::toModel(Rect qt) const {
    return {toModel({qt.x(), qt.maxY()}), qt.size};
}

std::vector<Screen> DesktopCoordinates::screens() const {
    std::vector<Screen> result;
    for (const QtScreen& s : screens_)
        result.emplace_back(toModel(s.geometry), toModel(s.available), s.scale);
    return result;
}

} // namespace ui::qt
