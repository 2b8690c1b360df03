/*
 * Turns a model font into a QFont, with the weight snapped to the nearest table entry and the size
 * rounded to whole pixels.
 */
#include "platform/ui/qt/QtFont.h"

#include <array>
#include <cmath>
#include <utility>

namespace ui::qt {

QFont::Weight QtFont::weight(double appKitWeight) {
    // AppKit's named weights and Qt's nearest ones.
    static constexpr std::array<std::pair<double, QFont::Weight>, 9> table{{
        {-0.8, QFont::Thin},
        {-0.6, QFont::ExtraLight},
        {-0.4, QFont::Light},
        {0.0, QFont::Normal},
        {0.23, QFont::Medium},
        {0.3, QFont::DemiBold},
        {0.4, QFont::Bold},
        {0.56, QFont::ExtraBold},
        {0.62, QFont::Black},
    }};
    auto best = table.front();
    // A weight of 0.5 is 0.1 from Bold but 0.06 from ExtraBold, so ExtraBold wins. On a tie the
    // earlier entry stays.
    for (const auto& entry : table)
        if (std::abs(entry.first - appKitWeight) < std::abs(best.first - appKitWeight)) best = entry;
    return best.second;
}

QFont QtFont::toQFont(const Font& font) {
    QFont q;
    if (!font.family.empty()) q.setFamily(QString::fromStdString(font.family));
    // Qt refuses pixel sizes below 1, so tiny sizes are raised to it; 12.5 becomes 13.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize))));
    q.setWeight(weight(font.weight));
    return q;
}

} // namespace ui::qt
