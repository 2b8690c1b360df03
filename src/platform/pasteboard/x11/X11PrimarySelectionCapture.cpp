#include "platform/pasteboard/x11/X11PrimarySelectionCapture.h"

#include "platform/foundation/Log.h"

#include <X11/Xatom.h>
#include <utility>

namespace platform {
namespace {

// STRING is Latin-1, whose code points are the first 256 of Unicode.
std::string utf8FromLatin1(const unsigned char* data, unsigned long count) {
    std::string text;
    for (unsigned long i = 0; i < count; ++i) {
        const unsigned char c = data[i];
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

X11PrimarySelectionCapture::X11PrimarySelectionCapture(X11Connection& connection, RunLoop& loop)
    : x_(connection), loop_(loop), window_(XCreateSimpleWindow(x_.display(), x_.root(), 0, 0, 1, 1, 0, 0, 0)),
      primary_(XA_PRIMARY), utf8_(x_.atom("UTF8_STRING")), property_(x_.atom("SORVANE_SELECTION")),
      incr_(x_.atom("INCR")), listener_(x_.listen([this](const XEvent& event) { onEvent(event); })) {
    x_.flush();
}

X11PrimarySelectionCapture::~X11PrimarySelectionCapture() {
    x_.unlisten(listener_);
    XDestroyWindow(x_.display(), window_);
    x_.flush();
}

void X11PrimarySelectionCapture::capture(Done done) {
    finish(std::nullopt);
    done_ = std::move(done);
    delay_.once(loop_, kReadDelaySeconds, [this] { request(); });
}

void X11PrimarySelectionCapture::request() {
    if (XGetSelectionOwner(x_.display(), primary_) == None) {
        finish(std::nullopt);
        return;
    }
    XDeleteProperty(x_.display(), window_, property_);
    XConvertSelection(x_.display(), primary_, utf8_, property_, window_, CurrentTime);
    x_.flush();
    asked_ = true;
    answer_.once(loop_, kAnswerSeconds, [this] {
        Log::write("selection: its owner did not answer in time");
        finish(std::nullopt);
    });
}

void X11PrimarySelectionCapture::onEvent(const XEvent& event) {
    if (!asked_ || event.type != SelectionNotify || event.xselection.requestor != window_ ||
        event.xselection.selection != primary_)
        return;
    finish(event.xselection.property == None ? std::nullopt : takeProperty());
}

std::optional<std::string> X11PrimarySelectionCapture::takeProperty() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Up to the largest property one request carries; a longer text comes incrementally, which we do not
    // speak.
    const long units = XExtendedMaxRequestSize(x_.display()) ? XExtendedMaxRequestSize(x_.display())
                                                             : XMaxRequestSize(x_.display());
    XGetWindowProperty(x_.display(), window_, property_, 0, units, True, AnyPropertyType, &type, &format,
                       &count, &after, &data);
    std::optional<std::string> text;
    if (type == incr_)
        Log::write("selection: the selected text is too large to read");
    else if (data && format == 8 && type == utf8_)
        text = std::string(reinterpret_cast<const char*>(data), count);
    else if (data && format == 8 && type == XA_STRING)
        text = utf8FromLatin1(data, count);
    if (data) XFree(data);
    x_.flush();
    return text;
}

void X11PrimarySelectionCapture::finish(std::optional<std::string> text) {
    delay_.invalidate();
    answer_.invalidate();
    asked_ = false;
    if (Done done = std::exchange(done_, nullptr)) done(std::move(text));
}

} // namespace platform
