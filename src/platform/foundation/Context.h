// The installed platform services (run loop, settings, credentials, paths, configuration and the ports
// later facilities add) and the process's shared instances. The app installs real backends; a test
// installs fakes and drops every shared instance when it ends, so each test starts from a clean install.
#pragma once

#include "platform/foundation/Config.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runloop/RunLoop.h"

#include <cassert>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace platform {

class Context {
public:
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The installed context; there is always one while the app or a test runs.
    static Context& current();
    static bool hasCurrent();

    RunLoop& runLoop() { return service<RunLoop>(); }
    NotificationCenter& notificationCenter() { return service<NotificationCenter>(); }
    UserDefaults& userDefaults() { return service<UserDefaults>(); }
    CredentialStore& credentialStore() { return service<CredentialStore>(); }
    Paths& paths() { return service<Paths>(); }
    Config& config() { return service<Config>(); }

    // A platform port by its interface type.
    template <class T> T& service() {
        std::lock_guard lock(mutex_);
        void* found = find(services_, slotOf<T>());
        if (!found)
            throw std::logic_error(std::string("platform service not installed: ") + typeid(T).name());
        return *static_cast<T*>(found);
    }
    template <class T> bool hasService() {
        std::lock_guard lock(mutex_);
        return find(services_, slotOf<T>()) != nullptr;
    }
    // Installs (or replaces) the port T with an object of T or a type derived from it.
    template <class T, class Impl> Impl& setService(std::unique_ptr<Impl> impl) {
        static_assert(std::is_base_of_v<T, Impl>);
        Impl& ref = *impl;
        std::shared_ptr<T> owned(std::move(impl));
        std::lock_guard lock(mutex_);
        place(services_, slotOf<T>(), static_cast<T*>(owned.get()));
        installOrder_.push_back(owned);
        return ref;
    }

    // The shared instance of T, created with T's default constructor on first use.
    template <class T> T& shared() {
        std::lock_guard lock(sharedMutex_);
        if (void* found = find(sharedSlots_, slotOf<T>())) return *static_cast<T*>(found);
        // T's constructor may reach other shared instances; the table is only touched after it returns.
        auto object = std::make_shared<T>();
        return adopt<T>(std::move(object));
    }
    // Puts a double (an object of T or of a type derived from T) in place of T's shared instance.
    template <class T, class Impl> Impl& setShared(std::unique_ptr<Impl> impl) {
        static_assert(std::is_base_of_v<T, Impl>);
        Impl& ref = *impl;
        std::lock_guard lock(sharedMutex_);
        std::shared_ptr<T> object(std::move(impl));
        const std::size_t slot = slotOf<T>();
        for (auto& entry : shared_)
            if (entry.slot == slot) {
                sharedSlots_[slot] = object.get();
                entry.owner = std::move(object);
                return ref;
            }
        adopt<T>(std::move(object));
        return ref;
    }
    template <class T> bool hasShared() {
        std::lock_guard lock(sharedMutex_);
        return find(sharedSlots_, slotOf<T>()) != nullptr;
    }
    // Drops every shared instance, newest first, as if the process ended (services stay installed).
    void dropShared();

protected:
    Context();
    // Makes this context the current one; the previous one comes back when this one is destroyed.
    void install();

private:
    // Every type looked up gets a slot number of its own the first time, the same in every context, so
    // a lookup is an index into a table: no type name is hashed or compared on the way.
    static std::size_t nextSlot();
    template <class T> static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    static void* find(const std::vector<void*>& table, std::size_t slot) {
        return slot < table.size() ? table[slot] : nullptr;
    }
    static void place(std::vector<void*>& table, std::size_t slot, void* object) {
        if (slot >= table.size()) table.resize(slot + 1, nullptr);
        table[slot] = object;
    }

    struct Shared {
        std::shared_ptr<void> owner;
        std::size_t slot = 0;
    };
    template <class T> T& adopt(std::shared_ptr<T> object) {
        T* raw = object.get();
        const std::size_t slot = slotOf<T>();
        place(sharedSlots_, slot, raw);
        shared_.push_back(Shared{std::shared_ptr<void>(object), slot});
        return *raw;
    }

    std::mutex mutex_;
    // The installed port of each slot (null where none is).
    std::vector<void*> services_;
    // Ports go newest first when the context ends, so a backend outlives nothing it was built on; a
    // replaced port stays until then too, so whatever captured it never dangles.
    std::vector<std::shared_ptr<void>> installOrder_;
    std::recursive_mutex sharedMutex_;
    // The shared instances in the order they were made (one per slot), and each slot's instance.
    std::vector<Shared> shared_;
    std::vector<void*> sharedSlots_;
    Context* previous_ = nullptr;
    bool installed_ = false;
};

} // namespace platform
