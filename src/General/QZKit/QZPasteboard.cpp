#include "General/QZKit/QZPasteboard.h"

#include "platform/foundation/Context.h"
#include "platform/pasteboard/Pasteboard.h"

bool QZPasteboard::qz_generalPasteboardSetString(const std::optional<std::string>& text) {
    auto& pasteboard = platform::Context::current().service<platform::Pasteboard>();
    pasteboard.clear();
    if (!text || text->empty()) return false;
    return pasteboard.setString(*text);
}
