#include "platform/ui/headless/HeadlessWindowServer.h"

namespace ui::headless {

HeadlessWindowServer::HeadlessWindowServer() : screens_{Screen({0, 0, 1440, 900}, {0, 0, 1440, 875})} {}

} // namespace ui::headless
