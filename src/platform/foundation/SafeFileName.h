// Names that come from outside (a server's file name, a download's name) reduced to one harmless base
// name before they touch the file system, so no such name can climb out of the folder it is joined to.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The last component after any "/" or "\", without control characters (NUL included) and without
// leading dots, cut to 255 bytes on a UTF-8 boundary. An empty text when nothing usable is left
// ("..", "/", ""), with a log line; the caller then picks a name of its own.
std::string safeBaseName(std::string_view name);

} // namespace platform
