#include "core/postKeyboardEvent.h"

#include "platform/foundation/Context.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/MacKeySpace.h"

void postKeyboardEvent(std::uint16_t keyCode, bool keyDown, std::uint64_t flags) {
    auto& keys = platform::Context::current().service<platform::KeyPoster>();
    keys.post(keyCode, keyDown, flags);
    keys.post(keyCode, false, platform::macflag::NonCoalesced);
}
