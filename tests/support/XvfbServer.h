// A private X server for tests that talk to X11 for real: Xvfb on a display number nobody uses, with
// DISPLAY pointing at it for as long as the object lives, and stopped when it goes.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

class XvfbServer {
public:
    // The Xvfb program found on PATH, empty when it is not installed.
    static std::string program();

    // Starts the server and waits (real time, up to 10 s) until it accepts connections.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return !display_.empty(); }
    // ":N", or empty when the server did not start; `error` then says why.
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
    bool hadDisplay_ = false;
    std::string previousDisplay_;
};

} // namespace platform
