// Where the pointer is on the screen it is over, measured from that screen's bottom-left corner, for
// snipping the screen under the pointer.
#pragma once

#include "platform/ui/Point.h"

// (0, 0) when the pointer is over no screen or the desktop cannot tell where it is.
ui::Point mouseLocationInScreen();
