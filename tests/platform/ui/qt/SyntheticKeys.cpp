/*
 * Opens a connection of its own for each chord, posts key down and then key up with the same
 * flags, and flushes before that connection goes away.
 */
#include "SyntheticKeys.h"

#include "platform/input/x11/X11KeyPoster.h"

namespace ui::qt::testing {

bool typeChord(platform::RunLoop& loop, std::uint16_t macKeyCode, std::uint64_t macFlags) {
    auto x = platform::X11Connection::open(loop);
    if (!x) return false;
    platform::X11KeyPoster keys(*x);
    keys.post(macKeyCode, true, macFlags);
    keys.post(macKeyCode, false, macFlags);
    x->flush();
    return true;
}

} // namespace ui::qt::testing
