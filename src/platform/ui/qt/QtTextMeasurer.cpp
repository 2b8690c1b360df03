#include "platform/ui/qt/QtTextMeasurer.h"

#include "platform/ui/qt/QtFont.h"

#include <QFontMetricsF>
#include <cmath>

namespace ui::qt {

FontMetrics QtTextMeasurer::metrics(const Font& font) const {
    const QFontMetricsF m(QtFont::toQFont(font));
    return {m.ascent(), -m.descent(), m.leading()};
}

Size QtTextMeasurer::measure(const std::string& text, const Font& font, double width,
                             double lineSpacing) const {
    const QFontMetricsF m(QtFont::toQFont(font));
    const QString q = QString::fromStdString(text);
    const double unbounded = 1e7;
    const QRectF box = m.boundingRect(QRectF(0, 0, width > 0 ? width : unbounded, unbounded),
                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, q);
    const double lines = std::max(1.0, std::round(box.height() / m.lineSpacing()));
    return {box.width(), box.height() + (lines - 1) * lineSpacing};
}

} // namespace ui::qt
