#include "platform/pasteboard/x11/X11Pasteboard.h"

#include "platform/foundation/Log.h"

#include <X11/Xatom.h>
#include <vector>

namespace platform {

X11Pasteboard::X11Pasteboard(X11Connection& connection, double readTimeout, const char* selection)
    : x_(connection), readTimeout_(readTimeout),
      window_(XCreateSimpleWindow(x_.display(), x_.root(), 0, 0, 1, 1, 0, 0, 0)),
      clipboard_(x_.atom(selection)), utf8_(x_.atom("UTF8_STRING")),
      plainUtf8_(x_.atom("text/plain;charset=utf-8")), targets_(x_.atom("TARGETS")),
      property_(x_.atom("SORVANE_PASTEBOARD")), incr_(x_.atom("INCR")),
      listener_(x_.listen([this](const XEvent& event) { onEvent(event); })) {
    x_.flush();
}

X11Pasteboard::~X11Pasteboard() {
    x_.unlisten(listener_);
    XDestroyWindow(x_.display(), window_);
    x_.flush();
}

void X11Pasteboard::clear() {
    XSetSelectionOwner(x_.display(), clipboard_, None, CurrentTime);
    x_.flush();
    owned_ = false;
    text_.clear();
    ++changeCount_;
}

bool X11Pasteboard::setString(const std::string& text) {
    if (text.size() > largestText()) {
        Log::write("pasteboard: a text of " + std::to_string(text.size()) + " bytes is too large to offer");
        return false;
    }
    XSetSelectionOwner(x_.display(), clipboard_, window_, CurrentTime);
    owned_ = XGetSelectionOwner(x_.display(), clipboard_) == window_;
    x_.flush();
    if (!owned_) {
        Log::write("pasteboard: the X server did not give us the clipboard");
        return false;
    }
    text_ = text;
    ++changeCount_;
    return true;
}

std::optional<std::string> X11Pasteboard::firstString() {
    if (owned_) return text_;
    if (XGetSelectionOwner(x_.display(), clipboard_) == None) return std::nullopt;
    XDeleteProperty(x_.display(), window_, property_);
    XConvertSelection(x_.display(), clipboard_, utf8_, property_, window_, CurrentTime);
    const auto reply = x_.waitForEvent(
        [this](const XEvent& e) { return e.type == SelectionNotify && e.xselection.requestor == window_; },
        readTimeout_);
    if (!reply) {
        Log::write("pasteboard: the clipboard's owner did not answer");
        return std::nullopt;
    }
    if (reply->xselection.property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x_.display(), window_, property_, 0, static_cast<long>(largestText() / 4), True,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    std::optional<std::string> text;
    if (type == incr_)
        Log::write("pasteboard: the clipboard's text is too large to read");
    else if (data && format == 8 && (type == utf8_ || type == plainUtf8_ || type == XA_STRING))
        text = std::string(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    x_.flush();
    return text;
}

std::size_t X11Pasteboard::largestText() const {
    long units = XExtendedMaxRequestSize(x_.display());
    if (units == 0) units = XMaxRequestSize(x_.display());
    // Four bytes a unit, less room for the request's own header.
    return static_cast<std::size_t>(units) * 4 - 1024;
}

void X11Pasteboard::onEvent(const XEvent& event) {
    if (event.type == SelectionClear && event.xselectionclear.window == window_ &&
        event.xselectionclear.selection == clipboard_) {
        owned_ = false;
        text_.clear();
        ++changeCount_;
    } else if (event.type == SelectionRequest && event.xselectionrequest.owner == window_) {
        answer(event.xselectionrequest);
    }
}

void X11Pasteboard::answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // Obsolete clients name no property; the target's name then serves as one.
    reply.property = request.property == None ? request.target : request.property;
    Display* display = x_.display();
    if (!owned_ || request.selection != clipboard_) {
        reply.property = None;
    } else if (request.target == targets_) {
        const Atom offered[] = {targets_, utf8_, plainUtf8_};
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
    } else if (request.target == utf8_ || request.target == plainUtf8_) {
        XChangeProperty(display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text_.data()), static_cast<int>(text_.size()));
    } else {
        reply.property = None;
    }
    // A requestor that has gone away meanwhile only causes a logged error.
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    x_.flush();
}

} // namespace platform
