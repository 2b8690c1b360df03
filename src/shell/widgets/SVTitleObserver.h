// The one registration both base classes make: a handler run on every "kUpdateTitleNotification" (any
// sender), for as long as the returned token lives.
#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <functional>

[[nodiscard]] platform::ObserverToken observeTitleChanges(std::function<void()> handler);
