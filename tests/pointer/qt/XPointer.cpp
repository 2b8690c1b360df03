#include "XPointer.h"

#include "platform/input/x11/X11EventMonitorPort.h"
#include "platform/x11/X11Connection.h"

namespace pointertest {

bool installX11Monitors(platform::Context& context, platform::RunLoop& loop) {
    std::unique_ptr<platform::X11Connection> connection = platform::X11Connection::open(loop);
    if (!connection) return false;
    // Installed after the loop and before the port, the connection goes after the port and before the
    // loop when the context ends.
    auto& x = context.setService<platform::X11Connection>(std::move(connection));
    context.setService<platform::EventMonitorPort>(std::make_unique<platform::X11EventMonitorPort>(x));
    return true;
}

} // namespace pointertest
