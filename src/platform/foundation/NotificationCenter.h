// The in-process notification centre: named notifications delivered synchronously to observers in the
// order they registered. An observer lives as long as its token, so a destroyed object is never called;
// observers may add or remove observers (themselves included) while a notification is being delivered.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Notification {
    std::string name;
    // The payload most of the app's notifications carry: a number (the update progress percentage).
    std::optional<double> number;
    // The numeric properties of a USB device, for the hot-plug watcher's notifications ("idVendor", ...).
    std::map<std::string, std::int64_t> properties;
};

class ObserverToken {
public:
    ObserverToken() = default;
    explicit ObserverToken(std::shared_ptr<void> registration) : registration_(std::move(registration)) {}
    ObserverToken(ObserverToken&&) noexcept = default;
    ObserverToken& operator=(ObserverToken&&) noexcept = default;
    ~ObserverToken() { reset(); }

    void reset();
    bool isActive() const { return registration_ != nullptr; }

private:
    std::shared_ptr<void> registration_;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    [[nodiscard]] ObserverToken addObserver(const std::string& name, Handler handler);
    void post(const std::string& name, std::optional<double> number = std::nullopt);
    void post(const Notification& note);

private:
    struct Registration;
    struct State;
    std::shared_ptr<State> state_;
};

// Keeps any number of observations alive together; handy for classes that observe several names.
class ObserverBag {
public:
    void add(ObserverToken token) { tokens_.push_back(std::move(token)); }
    void clear() { tokens_.clear(); }

private:
    std::vector<ObserverToken> tokens_;
};

} // namespace platform
