#include "platform/ui/Cursor.h"

#include "platform/ui/Application.h"

namespace ui {

void setCursor(Cursor cursor) {
    Application::shared().windowServer().setCursor(cursor);
}

} // namespace ui
