// The kit's pasteboard operation: put a text on the general pasteboard as the only thing there.
#pragma once

#include <optional>
#include <string>

class QZPasteboard {
public:
    // Empties the general pasteboard, then puts a non-empty text there; true when that text is now on it.
    // An empty or missing text leaves the pasteboard empty and gives false.
    static bool qz_generalPasteboardSetString(const std::optional<std::string>& text);
};
