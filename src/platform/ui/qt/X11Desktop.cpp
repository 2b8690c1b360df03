#include "platform/ui/qt/X11Desktop.h"

#include "platform/input/x11/KeyChordTable.h"

#include <string>

namespace ui::qt {

bool X11Desktop::hasCompositor(_XDisplay* display) {
    if (!display) return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

std::optional<std::uint16_t> X11Desktop::macKeyCode(std::uint32_t keySym) {
    // Shifted letters come as capitals; the key is the same.
    if (keySym >= 'A' && keySym <= 'Z') keySym += 'a' - 'A';
    return platform::KeyChordTable::macKeyCode(keySym);
}

} // namespace ui::qt
