// A private sound server whose default input is a pipe, and a test's voice spoken into it from a thread
// of its own (the pipe takes only so much at a time). Skips nothing itself: callers check running().
#pragma once

#include "support/PrivatePulseServer.h"

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace voicetest {

class PipeMicrophone {
public:
    explicit PipeMicrophone(const std::string& folder)
        : pipe_(folder + "/microphone"),
          server_(folder, {"module-pipe-source source_name=microphone file=" + pipe_ +
                           " format=s16le rate=16000 channels=1"}) {}
    ~PipeMicrophone() {
        if (writer_.joinable()) writer_.join();
    }
    PipeMicrophone(const PipeMicrophone&) = delete;
    PipeMicrophone& operator=(const PipeMicrophone&) = delete;

    // About two seconds of spoken English as 16 kHz 16-bit mono PCM, made at build time.
    static std::vector<std::uint8_t> speech() {
        std::ifstream in(SORVANE_TEST_SPEECH_PCM, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::PrivatePulseServer& server() { return server_; }

    void speak(std::vector<std::uint8_t> pcm) {
        writer_ = std::thread([this, pcm = std::move(pcm)] {
            const int fd = ::open(pipe_.c_str(), O_WRONLY);
            if (fd < 0) return;
            std::size_t done = 0;
            while (done < pcm.size()) {
                const ssize_t wrote = ::write(fd, pcm.data() + done, pcm.size() - done);
                if (wrote <= 0) break;
                done += static_cast<std::size_t>(wrote);
            }
            ::close(fd);
        });
    }

private:
    std::string pipe_;
    test::PrivatePulseServer server_;
    std::thread writer_;
};

} // namespace voicetest
