#include "shell/widgets/SVTitleObserver.h"

#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"

platform::ObserverToken observeTitleChanges(std::function<void()> handler) {
    return platform::Context::current().notificationCenter().addObserver(
        devicenote::kUpdateTitle,
        [handler = std::move(handler)](const platform::Notification&) { handler(); });
}
