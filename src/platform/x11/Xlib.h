// Xlib for our backends and their tests. Xlib spells None, Bool and Status as macros, which break any
// later header using those names (GoogleTest's among them); here they become ordinary names.
#pragma once

#include <X11/Xlib.h>

#undef None
#undef Bool
#undef Status
constexpr unsigned long None = 0L;
using Bool = int;
using Status = int;
