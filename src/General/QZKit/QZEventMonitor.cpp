#include "General/QZKit/QZEventMonitor.h"

#include "platform/foundation/Context.h"

std::shared_ptr<QZEventMonitor> QZEventMonitor::monitorWithType(std::int64_t type, platform::EventMask event,
                                                                Handler handler) {
    auto& port = platform::Context::current().service<platform::EventMonitorPort>();
    return std::make_shared<QZEventMonitor>(port, type, event, std::move(handler));
}

std::shared_ptr<QZEventMonitor> QZEventMonitor::localMonitorWithEvent(platform::EventMask event,
                                                                      Handler handler) {
    return monitorWithType(kLocal, event, std::move(handler));
}

std::shared_ptr<QZEventMonitor> QZEventMonitor::globalMonitorWithEvent(platform::EventMask event,
                                                                       Handler handler) {
    return monitorWithType(kGlobal, event, std::move(handler));
}

std::shared_ptr<QZEventMonitor> QZEventMonitor::bothMonitorWithEvent(platform::EventMask event,
                                                                     Handler handler) {
    return monitorWithType(kBoth, event, std::move(handler));
}

QZEventMonitor::QZEventMonitor(platform::EventMonitorPort& port, std::int64_t type, platform::EventMask mask,
                               Handler handler)
    : port_(port), mask_(mask), handler_(std::move(handler)), type_(type) {}

QZEventMonitor::~QZEventMonitor() {
    stop();
}

void QZEventMonitor::start() {
    stop();
    std::weak_ptr<QZEventMonitor> weak = weak_from_this();
    auto reach = [weak](const platform::InputEvent& event) {
        if (auto self = weak.lock()) self->deliver(event);
    };
    if (type_ != kGlobal)
        localMonitor_ = port_.addLocalMonitor(mask_, [reach](const platform::InputEvent& event) {
            reach(event);
            return std::optional<platform::InputEvent>(event);
        });
    if (type_ != kLocal) globalMonitor_ = port_.addGlobalMonitor(mask_, reach);
}

void QZEventMonitor::stop() {
    if (localMonitor_) port_.removeMonitor(std::exchange(localMonitor_, 0));
    if (globalMonitor_) port_.removeMonitor(std::exchange(globalMonitor_, 0));
}

void QZEventMonitor::deliver(const platform::InputEvent& event) const {
    // A monitor made without a handler only lets the events pass.
    if (handler_) handler_(event);
}
