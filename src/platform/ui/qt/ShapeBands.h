// A window shape told to the X server in fewer rectangles: a curved edge makes one band of rectangles a
// pixel row, and the server re-sorts and re-clips every one of them each time the shape changes.
#pragma once

#include <QRegion>

namespace ui::qt {

// The region with its bands thinner than `rows` pixels taken together into bands of up to `rows` pixels,
// each covering whatever any of its rows covers; bands of `rows` or more stay as they are, so straight
// edges keep every pixel. The result covers the region and at most rows - 1 rows more at a curved edge.
QRegion coarsenedToBands(const QRegion& region, int rows);

} // namespace ui::qt
