// The mouse pointer shapes the pages ask for; the backend shows them.
#pragma once

namespace ui {

enum class Cursor { Arrow, PointingHand, IBeam, Crosshair, ResizeLeftRight, ResizeUpDown, Hidden };

// Shows the cursor through the installed window server.
void setCursor(Cursor cursor);

} // namespace ui
