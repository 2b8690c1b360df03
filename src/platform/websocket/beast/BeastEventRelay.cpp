#include "platform/websocket/beast/BeastEventRelay.h"

namespace platform {

BeastEventRelay::BeastEventRelay(RunLoop& mainLoop, WebSocketEvents events)
    : mainLoop_(mainLoop), events_(std::move(events)) {}

template <class Fn> void BeastEventRelay::deliver(Fn fn) {
    mainLoop_.post([self = shared_from_this(), fn = std::move(fn)] {
        if (self->live_) fn(*self);
    });
}

// Each callback is copied before it runs: the owner may let go of its handle inside it.
void BeastEventRelay::opened() {
    deliver([](BeastEventRelay& r) {
        r.open_ = true;
        if (auto call = r.events_.opened) call();
    });
}

void BeastEventRelay::text(std::string text) {
    deliver([text = std::move(text)](BeastEventRelay& r) {
        if (auto call = r.events_.text) call(text);
    });
}

void BeastEventRelay::binary(std::vector<std::uint8_t> bytes) {
    deliver([bytes = std::move(bytes)](BeastEventRelay& r) {
        if (auto call = r.events_.binary) call(bytes);
    });
}

void BeastEventRelay::failed(std::string error) {
    deliver([error = std::move(error)](BeastEventRelay& r) {
        r.open_ = false;
        if (auto call = r.events_.failed) call(error);
    });
}

void BeastEventRelay::closed(int code, std::string reason, bool clean) {
    deliver([code, reason = std::move(reason), clean](BeastEventRelay& r) {
        r.open_ = false;
        if (auto call = r.events_.closed) call(code, reason, clean);
    });
}

void BeastEventRelay::silence() {
    live_ = false;
    open_ = false;
    events_ = {};
}

} // namespace platform
