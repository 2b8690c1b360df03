// Keeps the app to one instance per user: the first listens on a Unix socket, and a second launch hands
// it a reopen request, with the desktop's activation token, instead of starting again. Only peers of our
// own user are heard, a message is short and bounded, and a socket left by a crashed instance is replaced.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class SingleInstance {
public:
    // `activation`: "NAME=token" of the desktop's activation variable, empty without one.
    using ReopenHandler = std::function<void(const std::string& activation)>;

    // "<runtime folder>/<application>.socket": $XDG_RUNTIME_DIR, else a 0700 folder of ours in the
    // temporary directory; empty when no safe folder can be had.
    static std::string socketPath(const std::string& application);
    // The activation variable this launch was given ("XDG_ACTIVATION_TOKEN=..." or "DESKTOP_STARTUP_ID=..."),
    // empty without one.
    static std::string activationFromEnvironment();
    // A second launch: true when an instance listens at the path and took the request.
    static bool tellRunningInstance(const std::string& path, const std::string& activation);
    // The first: listens at the path, calling `onReopen` on the loop for each request. None, after a log
    // line, when the path holds something that is not a stale socket of ours or another instance answers.
    static std::unique_ptr<SingleInstance> listen(const std::string& path, RunLoop& loop,
                                                  ReopenHandler onReopen);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    SingleInstance(std::string path, int fd, RunLoop& loop, ReopenHandler onReopen);
    void accept();
    void read(int fd);
    void drop(int fd);
    void handle(const std::string& message);

    std::string path_;
    int fd_;
    RunLoop& loop_;
    ReopenHandler onReopen_;
    WatchId watch_ = 0;
    struct Peer {
        WatchId watch;
        std::string received;
    };
    std::map<int, Peer> peers_;
};

} // namespace platform
