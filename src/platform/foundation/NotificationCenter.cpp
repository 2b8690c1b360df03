#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace platform {

struct NotificationCenter::Registration {
    std::string name;
    Handler handler;
    bool active = true;
};

struct NotificationCenter::State {
    std::vector<std::shared_ptr<Registration>> registrations;
};

namespace {

// What a token owns: dropping it deactivates the registration and takes it off the centre's list.
template <class State, class Registration> struct Link {
    std::weak_ptr<State> state;
    std::shared_ptr<Registration> registration;
    ~Link() {
        registration->active = false;
        if (auto s = state.lock()) {
            auto& regs = s->registrations;
            regs.erase(std::remove(regs.begin(), regs.end(), registration), regs.end());
        }
    }
};

} // namespace

void ObserverToken::reset() {
    registration_.reset();
}

NotificationCenter::NotificationCenter() : state_(std::make_shared<State>()) {}
NotificationCenter::~NotificationCenter() = default;

ObserverToken NotificationCenter::addObserver(const std::string& name, Handler handler) {
    auto reg = std::make_shared<Registration>(Registration{name, std::move(handler)});
    state_->registrations.push_back(reg);
    auto link = std::make_shared<Link<State, Registration>>();
    link->state = state_;
    link->registration = std::move(reg);
    return ObserverToken(std::move(link));
}

void NotificationCenter::post(const std::string& name, std::optional<double> number) {
    post(Notification{name, number, {}});
}

void NotificationCenter::post(const Notification& note) {
    // Deliver to a snapshot: an observer removed meanwhile is skipped, one added meanwhile waits for the
    // next post, and a handler that drops its own token stays alive until it returns.
    const auto snapshot = state_->registrations;
    for (const auto& reg : snapshot)
        if (reg->active && reg->name == note.name) reg->handler(note);
}

} // namespace platform
