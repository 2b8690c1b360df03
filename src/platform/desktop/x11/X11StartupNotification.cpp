#include "platform/desktop/x11/X11StartupNotification.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// A client message carries 20 bytes of the text; the first goes as _NET_STARTUP_INFO_BEGIN, the rest as
// _NET_STARTUP_INFO, and the text's terminating zero ends it.
constexpr std::size_t kChunk = 20;

} // namespace

std::string X11StartupNotification::removeMessage(const std::string& startupId) {
    if (startupId.find_first_of(" \"\\") == std::string::npos) return "remove: ID=" + startupId;
    std::string quoted = "\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "remove: ID=" + quoted + "\"";
}

void X11StartupNotification::complete(X11Connection& connection, const std::string& startupId) {
    if (startupId.empty()) return;
    Display* display = connection.display();
    // The messages name a window of the sender's own, made for them and gone afterwards.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window sender = XCreateWindow(display, connection.root(), -100, -100, 1, 1, 0, 0, InputOnly,
                                        CopyFromParent, CWOverrideRedirect, &attributes);
    const std::string text = removeMessage(startupId) + '\0';
    for (std::size_t at = 0; at < text.size(); at += kChunk) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = sender;
        event.xclient.message_type =
            connection.atom(at == 0 ? "_NET_STARTUP_INFO_BEGIN" : "_NET_STARTUP_INFO");
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, text.data() + at, std::min(kChunk, text.size() - at));
        XSendEvent(display, connection.root(), False, PropertyChangeMask, &event);
    }
    XDestroyWindow(display, sender);
    connection.flush();
}

} // namespace platform
