// The on, off and mixed states that buttons and menu items show (a tick, none, a dash).
#pragma once

namespace ui {

enum class StateValue { Mixed = -1, Off = 0, On = 1 };

} // namespace ui
