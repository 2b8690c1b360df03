// A table of weakly held listeners of one interface that tells all of them the same thing at once (the
// multicast delegate of the speech client). Being a listener does not keep an object alive; a released
// one drops out by itself. Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

template <class Listener> class SVListenerTable {
public:
    // A listener stands in the table at most once; adding it again changes nothing.
    void addObject(const std::shared_ptr<Listener>& listener) {
        prune();
        if (!listener || indexOf(listener.get()) != entries_.size()) return;
        entries_.push_back(std::make_shared<Entry>(Entry{listener, listener.get()}));
    }
    void removeObject(const Listener* listener) {
        std::size_t index = indexOf(listener);
        if (index == entries_.size()) return;
        entries_[index]->removed = true;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // The listeners still alive.
    std::size_t count() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->listener.expired(); }));
    }

    // Calls operation with the same arguments on every live listener, in the order they were added. The
    // walk goes over the members present when it began, so a listener may add or remove listeners, itself
    // included, from inside the call; one removed meanwhile is not called. Each listener receives the
    // arguments converted to the operation's own parameter types (a double given for a float parameter
    // arrives as that float).
    template <class... Params, class... Args>
    void makeObjectsPerformSelectorWithObjects(void (Listener::*operation)(Params...), const Args&... args) {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (auto listener = entry->listener.lock()) ((*listener).*operation)(args...);
        }
        prune();
    }

private:
    struct Entry {
        std::weak_ptr<Listener> listener;
        // Kept only to find the entry again; never dereferenced.
        const Listener* identity;
        bool removed = false;
    };

    std::size_t indexOf(const Listener* listener) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
            return entry->identity == listener && !entry->listener.expired();
        });
        return static_cast<std::size_t>(it - entries_.begin());
    }
    void prune() {
        std::erase_if(entries_, [](const auto& entry) { return entry->listener.expired(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};
