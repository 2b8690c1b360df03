// The pasteboard of tests: the contents live in memory; other applications are played by
// `copyFromElsewhere`, and `refuseWrites` makes the desktop refuse every write.
#pragma once

#include "platform/pasteboard/Pasteboard.h"

namespace platform {

class MemoryPasteboard : public Pasteboard {
public:
    void clear() override;
    bool setString(const std::string& text) override;
    std::optional<std::string> firstString() override;
    bool setPNGImage(const std::vector<std::uint8_t>& png) override;
    std::int64_t changeCount() const override { return changeCount_; }
    PasteboardSnapshot snapshot() override { return contents_; }
    bool restore(const PasteboardSnapshot& snapshot) override;

    // Another application copies: its text replaces ours (none: it puts something that is not text).
    void copyFromElsewhere(std::optional<std::string> text);
    // Another application copies these formats (an image and its text, say).
    void copyFromElsewhere(PasteboardSnapshot contents);
    void refuseWrites(bool refuse) { refuseWrites_ = refuse; }
    // The picture last copied, as PNG bytes; none once text or nothing replaced it.
    std::optional<std::vector<std::uint8_t>> pngImage() const;

private:
    bool writable() const;

    PasteboardSnapshot contents_;
    std::int64_t changeCount_ = 0;
    bool refuseWrites_ = false;
};

} // namespace platform
