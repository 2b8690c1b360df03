// The player of the web speech operations: fetches a list of MP3 addresses in order through the HTTP
// client, decodes each and plays them one after another on the sound output. A new list replaces the old
// one at once; a failing address is logged and skipped. The end of a whole list is told once.
#pragma once

#include "platform/audio/PcmQueuePlayer.h"

#include <cstdint>
#include <functional>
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
    // Runs on the main loop once every address of the list was fetched and all its sound heard; a list
    // that was replaced, or paused for good, never ends.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    const std::vector<std::string>& items() const { return items_; }

private:
    void fetch(std::size_t index);
    void endIfDone();

    std::vector<std::string> items_;
    std::uint64_t generation_ = 0;
    std::function<void()> onEnd_;
    // Of the current list: addresses still to fetch, sound queued and not yet heard, an end not yet told.
    bool fetching_ = false;
    bool sounding_ = false;
    bool endPending_ = false;
    std::unique_ptr<platform::PcmQueuePlayer> pcm_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
