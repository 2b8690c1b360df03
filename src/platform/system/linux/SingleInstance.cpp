/*
 * A launch works out the socket path and first tries to pass its request to an instance listening
 * there; if none answers, it can listen itself. Listening binds the socket and watches it on the
 * run loop. Each accepted connection becomes an entry in peers_ with its own watch and a buffer
 * that collects bytes until a newline, an overrun or the end of the connection. The peer is then
 * dropped, and a message that is recognised reaches the reopen handler.
 */
#include "platform/system/linux/SingleInstance.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kReopen = "reopen";
// A request is "reopen", a blank and the activation variable, on one line; anything longer is not ours.
constexpr std::size_t kMaxMessage = 512;
constexpr const char* kActivationVariables[] = {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"};

// Refuses a path that does not fit sun_path with its closing null; on Linux the field has 108
// bytes, so 107 characters are the most. An empty path is refused too, since it would not name a
// file.
bool fillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A connected stream socket to the path, or -1 (errno tells why).
int connectTo(const std::string& path) {
    sockaddr_un address;
    if (!fillAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close may overwrite errno, so the reason connect failed is kept across it for the
        // caller.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// lstat does not follow a link, so a symbolic link to a folder fails the directory test. The mask
// 077 covers every group and other bit: mode 0700 passes, while 0750 leaves 050 and is refused.
bool ownFolder(const std::string& folder) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

} // namespace

std::string SingleInstance::socketPath(const std::string& application) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return std::string(runtime) + "/" + application + ".socket";
    // The user id in the name keeps users of a shared temporary directory apart. The result of
    // mkdir is not needed: the folder may exist from an earlier launch, and the check after it
    // decides either way.
    const std::string folder =
        (std::filesystem::temp_directory_path() / (application + "-" + std::to_string(::getuid()))).string();
    ::mkdir(folder.c_str(), 0700);
    // Someone else's folder, or one others may write to, could hold a socket that is not ours.
    if (!ownFolder(folder)) {
        Log::write("single instance: " + folder +
                   " is not a private folder of ours; a second launch starts anew");
        return {};
    }
    return folder + "/" + application + ".socket";
}

std::string SingleInstance::activationFromEnvironment() {
    // The order of the table is the order of preference: with both variables set,
    // XDG_ACTIVATION_TOKEN is sent.
    for (const char* name : kActivationVariables)
        if (const char* value = std::getenv(name); value && *value) return std::string(name) + "=" + value;
    return {};
}

bool SingleInstance::tellRunningInstance(const std::string& path, const std::string& activation) {
    const int fd = connectTo(path);
    if (fd < 0) return false;
    std::string message = std::string(kReopen) + (activation.empty() ? "" : " " + activation) + "\n";
    // "reopen", the blank and the newline take 8 bytes, so an activation of up to 504 goes along.
    // A longer one is left out, and the bare request still reopens the app.
    if (message.size() > kMaxMessage) message = std::string(kReopen) + "\n";
    bool sent = true;
    for (std::size_t at = 0; sent && at < message.size();) {
        // MSG_NOSIGNAL turns a peer that has closed into an error return instead of a SIGPIPE that
        // would end this process. A send may take only part of the message, so the loop goes on
        // from where it stopped.
        const ssize_t n = ::send(fd, message.data() + at, message.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        sent = n > 0;
        at += sent ? static_cast<std::size_t>(n) : 0;
    }
    ::close(fd);
    return sent;
}

std::unique_ptr<SingleInstance> SingleInstance::listen(const std::string& path, RunLoop& loop,
                                                       ReopenHandler onReopen) {
    sockaddr_un address;
    if (!fillAddress(path, address)) {
        Log::write("single instance: no usable socket path; a second launch starts anew");
        return nullptr;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) {
            Log::write("single instance: " + path +
                       " is not our socket; left alone, a second launch starts anew");
            return nullptr;
        }
        // Connecting is the test for life: a socket file outlasts its process, but only a
        // listening one accepts.
        const int answered = connectTo(path);
        if (answered >= 0) {
            ::close(answered);
            Log::write("single instance: another instance listens at " + path);
            return nullptr;
        }
        // Nobody listens: the socket of an instance that did not end cleanly.
        ::unlink(path.c_str());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // bind creates the socket file with the permissions the umask leaves, so 077 gives it to the
    // owner alone from the start. The umask belongs to the whole process and is put back right
    // after.
    const mode_t mask = ::umask(077);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 4) != 0) {
        Log::write("single instance: cannot listen at " + path + ": " + std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SingleInstance>(new SingleInstance(path, fd, loop, std::move(onReopen)));
}

SingleInstance::SingleInstance(std::string path, int fd, RunLoop& loop, ReopenHandler onReopen)
    : path_(std::move(path)), fd_(fd), loop_(loop), onReopen_(std::move(onReopen)) {
    watch_ = loop_.watch(fd_, [this] { accept(); });
}

SingleInstance::~SingleInstance() {
    // drop erases the entry it is given, so taking the first one each time empties the map without
    // holding an iterator across the erase.
    while (!peers_.empty())
        drop(peers_.begin()->first);
    loop_.unwatch(watch_);
    ::close(fd_);
    ::unlink(path_.c_str());
}

void SingleInstance::accept() {
    // One wake-up may stand for several waiting connections; the listening socket does not block,
    // so accept4 fails once none is left and ends the loop.
    while (true) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) return;
        ucred credentials{};
        socklen_t length = sizeof credentials;
        // The kernel supplies these credentials, so the peer cannot state a user id of its own
        // choosing.
        if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
            credentials.uid != ::getuid()) {
            Log::write("single instance: a peer of another user was turned away");
            ::close(peer);
            continue;
        }
        peers_[peer] = Peer{loop_.watch(peer, [this, peer] { read(peer); }), {}};
    }
}

void SingleInstance::read(int fd) {
    auto it = peers_.find(fd);
    if (it == peers_.end()) return;
    // One byte above the limit, so a text of 512 bytes and its newline fit in a single recv.
    char buffer[kMaxMessage + 1];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    std::string& received = it->second.received;
    if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    const auto end = received.find('\n');
    // Waits for more only while there is no newline, the limit is not passed and the peer is still
    // sending. A peer that closes before its newline falls through with an empty message, which
    // handle logs and drops.
    if (end == std::string::npos && received.size() <= kMaxMessage && n > 0) return;
    const std::string message = end == std::string::npos ? std::string() : received.substr(0, end);
    const bool tooLong = received.size() > kMaxMessage && end == std::string::npos;
    // This ends the life of the received buffer, so the message and the length verdict are taken
    // from it beforehand.
    drop(fd);
    if (tooLong)
        Log::write("single instance: an over-long message was dropped");
    else
        handle(message);
}

void SingleInstance::drop(int fd) {
    auto it = peers_.find(fd);
    if (it == peers_.end()) return;
    loop_.unwatch(it->second.watch);
    ::close(fd);
    peers_.erase(it);
}

// "reopen" alone calls the handler with an empty activation; "reopen DESKTOP_STARTUP_ID=a1" passes
// on "DESKTOP_STARTUP_ID=a1". Any other variable name is refused, and the log gets just the size
// of the message, not its text.
void SingleInstance::handle(const std::string& message) {
    const std::string prefix = std::string(kReopen) + " ";
    if (message == kReopen) return onReopen_({});
    if (message.starts_with(prefix)) {
        const std::string activation = message.substr(prefix.size());
        for (const char* name : kActivationVariables)
            if (activation.starts_with(std::string(name) + "=")) return onReopen_(activation);
    }
    Log::write("single instance: unknown message of " + std::to_string(message.size()) + " bytes dropped");
}

} // namespace platform
