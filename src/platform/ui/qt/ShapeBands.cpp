#include "platform/ui/qt/ShapeBands.h"

#include <QList>
#include <algorithm>
#include <utility>

namespace ui::qt {

namespace {

using Span = std::pair<int, int>; // first and last column

// The spans sorted, with those that overlap or touch joined.
void mergeSpans(std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end());
    std::size_t kept = 0;
    for (const Span& span : spans) {
        if (kept > 0 && span.first <= spans[kept - 1].second + 1)
            spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

} // namespace

QRegion coarsenedToBands(const QRegion& region, int rows) {
    if (rows <= 1 || region.rectCount() <= 1) return region;
    // QRegion keeps its rectangles in bands: those of one band share top and bottom and run left to right,
    // and the bands run top to bottom.
    const QRect* const end = region.end();
    QList<QRect> out;
    std::vector<Span> spans;
    const QRect* band = region.begin();
    while (band != end) {
        const int top = band->top();
        const QRect* next = band;
        if (band->height() >= rows) { // tall enough already: kept as it is
            for (; next != end && next->top() == top; ++next)
                out.append(*next);
            band = next;
            continue;
        }
        // Thinner bands join the next while the group fits in `rows` rows.
        int bottom = band->bottom();
        spans.clear();
        while (next != end && next->bottom() - top < rows) {
            const int nextTop = next->top();
            bottom = next->bottom();
            for (; next != end && next->top() == nextTop; ++next)
                spans.emplace_back(next->left(), next->right());
        }
        mergeSpans(spans);
        for (const Span& span : spans)
            out.append(QRect(QPoint(span.first, top), QPoint(span.second, bottom)));
        band = next;
    }
    QRegion result;
    result.setRects(out.constData(), static_cast<int>(out.size()));
    return result;
}

} // namespace ui::qt
