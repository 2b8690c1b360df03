// A PulseAudio server of the test's own, playing into a null sink: runtime, state and socket in a private
// folder, so the tests never touch (or need) the user's sound server. Stopped when the object goes.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace test {

class PrivatePulseServer {
public:
    // The pulseaudio program found on PATH, empty when it is not installed.
    static std::string program();

    // Starts the server in `folder` and waits (real time, up to 10 s) until it reports its start-up done.
    // `modules` are loaded after the null sink and the socket, each as "name arguments". The null sink takes
    // `nullSinkArguments` ("norewinds=1" for a test that reads its monitor: a monitor never gets back the
    // silence the sink rewinds to mix in a new stream, so such a stream's start would be missing there).
    explicit PrivatePulseServer(const std::string& folder, const std::vector<std::string>& modules = {},
                                const std::string& nullSinkArguments = {});
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    bool running() const { return ready_; }
    // The server's address for clients, "unix:<folder>/native".
    std::string address() const { return "unix:" + socket_; }
    // Why it did not start: its own log.
    std::string log() const;

private:
    void readLog(int fd);

    std::string socket_;
    pid_t pid_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string log_;
    bool ready_ = false;
    bool ended_ = false;
};

} // namespace test
