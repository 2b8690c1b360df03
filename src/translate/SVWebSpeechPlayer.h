// The player of the web speech operations: fetches a list of MP3 addresses in order through the HTTP
// client, decodes each and plays them one after another on the sound output. A new list replaces the old
// one at once; a failing address is logged and skipped.
#pragma once

#include "platform/audio/PcmQueuePlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SVWebSpeechPlayer {
public:
    SVWebSpeechPlayer();
    ~SVWebSpeechPlayer();

    // Drops what plays and plays the addresses in order.
    void playQueue(std::vector<std::string> urls);
    void pause();
    const std::vector<std::string>& items() const { return items_; }

private:
    void fetch(std::size_t index);

    std::vector<std::string> items_;
    std::uint64_t generation_ = 0;
    std::unique_ptr<platform::PcmQueuePlayer> pcm_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
