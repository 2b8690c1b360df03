// One start and stop over the desktop's local and global input-event monitors for one event mask and one
// handler. Local events always go on to the application unchanged.
#pragma once

#include "platform/input/EventMonitorPort.h"

#include <cstdint>
#include <functional>
#include <memory>

class QZEventMonitor : public std::enable_shared_from_this<QZEventMonitor> {
public:
    using Handler = std::function<void(const platform::InputEvent&)>;
    // Values of type(): 0 local, 1 global; any other value installs both.
    static constexpr std::int64_t kLocal = 0;
    static constexpr std::int64_t kGlobal = 1;
    static constexpr std::int64_t kBoth = 2;

    // A new monitor on the installed event-monitor port, not yet started.
    static std::shared_ptr<QZEventMonitor> monitorWithType(std::int64_t type, platform::EventMask event,
                                                           Handler handler);
    static std::shared_ptr<QZEventMonitor> localMonitorWithEvent(platform::EventMask event, Handler handler);
    static std::shared_ptr<QZEventMonitor> globalMonitorWithEvent(platform::EventMask event, Handler handler);
    static std::shared_ptr<QZEventMonitor> bothMonitorWithEvent(platform::EventMask event, Handler handler);

    QZEventMonitor(platform::EventMonitorPort& port, std::int64_t type, platform::EventMask mask,
                   Handler handler);
    QZEventMonitor(const QZEventMonitor&) = delete;
    QZEventMonitor& operator=(const QZEventMonitor&) = delete;
    // Removes what it installed: a handler that outlived its monitor could reach a destroyed owner.
    ~QZEventMonitor();

    // Replaces whatever this monitor had installed. Only for a monitor held by a shared_ptr, because the
    // installed callbacks reach it without keeping it alive.
    void start();
    void stop();

    platform::EventMask mask() const { return mask_; }
    std::int64_t type() const { return type_; }
    platform::EventMonitorToken localMonitor() const { return localMonitor_; }
    platform::EventMonitorToken globalMonitor() const { return globalMonitor_; }

private:
    void deliver(const platform::InputEvent& event) const;

    platform::EventMonitorPort& port_;
    platform::EventMask mask_;
    Handler handler_;
    std::int64_t type_;
    platform::EventMonitorToken localMonitor_ = 0;
    platform::EventMonitorToken globalMonitor_ = 0;
};
