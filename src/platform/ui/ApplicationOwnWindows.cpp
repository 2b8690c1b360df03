#include "platform/ui/ApplicationOwnWindows.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"

namespace ui {
namespace {

// The application, unless the process is already ending and it is gone.
Application* application() {
    if (!platform::Context::hasCurrent() || !platform::Context::current().hasShared<Application>())
        return nullptr;
    return &Application::shared();
}

} // namespace

platform::EventMonitorToken
ApplicationOwnWindows::addLocalMonitor(platform::EventMask mask,
                                       platform::EventMonitorPort::LocalHandler handler) {
    return Application::shared().addLocalMonitorForEvents(
        mask, [handler = std::move(handler)](const Event& event) -> std::optional<Event> {
            const Point at = event.locationInScreen();
            const auto passed = handler({event.type, event.keyCode, event.modifierFlags, at.x, at.y});
            if (!passed) return std::nullopt;
            Event changed = event;
            changed.type = passed->type;
            changed.keyCode = passed->keyCode;
            changed.modifierFlags = passed->modifierFlags;
            return changed;
        });
}

void ApplicationOwnWindows::removeLocalMonitor(platform::EventMonitorToken token) {
    if (Application* app = application()) app->removeMonitor(token);
}

bool ApplicationOwnWindows::isOver(Point screenPoint) const {
    Application* app = application();
    return app && app->windowAt(screenPoint);
}

bool ApplicationOwnWindows::hasKeyboard() const {
    Application* app = application();
    return app && app->keyWindow();
}

} // namespace ui
