/*
 * Points the process's session bus at a private one and runs gnome-keyring-daemon there, with its
 * files under the given folder, so that secrets are kept apart from the user's own keyring. The
 * constructor only redirects the bus; startService() starts the daemon and waits until it owns the
 * secrets name, and the destructor puts the old address back.
 */
#include "support/PrivateKeyring.h"

#include "support/findProgram.h"
#include "support/spawnProgram.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gio/gio.h>
#include <libsecret/secret.h>
#include <thread>
#include <unistd.h>

namespace test {

namespace {

constexpr const char* kSecretService = "org.freedesktop.secrets";

} // namespace

PrivateKeyring::PrivateKeyring(const std::string& folder) : folder_(folder) {
    if (!bus_.error().empty()) return;
    // Stays empty when the variable was not set, and the destructor then unsets it.
    if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previousAddress_ = previous;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
    // The process's shared session connection ends the process when its bus goes away; this bus goes
    // away with the test.
    if (GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(shared, FALSE);
        g_object_unref(shared);
    }
}

PrivateKeyring::~PrivateKeyring() {
    // libsecret shares one service object across the process. Letting go of it here keeps later
    // code from using one tied to this bus.
    secret_service_disconnect();
    stopProgram(daemon_);
    if (previousAddress_)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_->c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Returns an empty string once the service is on the bus, else the reason it is not.
std::string PrivateKeyring::startService(const std::string& password) {
    const std::string daemon = findProgram("gnome-keyring-daemon");
    if (daemon.empty()) return "gnome-keyring-daemon is not installed";
    const std::string home = folder_ + "/keyring-home";
    const std::string runtime = folder_ + "/keyring-run";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(runtime);
    // A runtime folder has to be closed to other users.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    int input[2];
    if (::pipe(input) != 0) return "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    // If the daemon kept its copy of the write end, its input would never end and it would wait
    // for more of the password.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // All the folders that the daemon looks in are moved under folder_, and the empty display
    // variables leave it no screen to ask on.
    daemon_ = spawnProgram({daemon, "--foreground", "--unlock", "--components=secrets"},
                           {"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime,
                            "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CONFIG_HOME=" + home + "/.config",
                            "DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), "DISPLAY=", "WAYLAND_DISPLAY="},
                           &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    // The daemon reads the password up to the end of its input and unlocks (or creates) the login keyring.
    const bool written =
        ::write(input[1], password.data(), password.size()) == static_cast<ssize_t>(password.size());
    ::close(input[1]);
    if (daemon_ <= 0 || !written) return "gnome-keyring-daemon did not start";
    // The daemon claims its name some time after it starts, so this asks every 20 milliseconds for
    // up to 10 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (serviceOwned()) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "gnome-keyring-daemon did not claim " + std::string(kSecretService);
}

// Asked on a connection of its own, so the process's shared one sees nothing until the test uses it.
bool PrivateKeyring::serviceOwned() const {
    // The message bus flag makes GLib introduce itself to the bus, which has to happen before
    // other calls are answered.
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        bus_.address().c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!connection) return false;
    // Asks the bus itself whether the name is taken, which neither starts nor disturbs the
    // service.
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", kSecretService), G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    // A failed call leaves this as it is, so it counts as not owned and the caller tries again.
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    // This connection is private to the call, so closing it affects no other user of the bus.
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return owned;
}

} // namespace test
