// The pasteboard of tests: the text or the picture lives in memory; other applications are played by
// `copyFromElsewhere`, and `refuseWrites` makes the desktop refuse every write.
#pragma once

#include "platform/pasteboard/Pasteboard.h"

namespace platform {

class MemoryPasteboard : public Pasteboard {
public:
    void clear() override;
    bool setString(const std::string& text) override;
    bool setPNGImage(const std::vector<std::uint8_t>& png) override;
    std::optional<std::string> firstString() override { return text_; }
    // The picture last copied, as PNG bytes; none once text or nothing replaced it.
    const std::optional<std::vector<std::uint8_t>>& pngImage() const { return png_; }
    std::int64_t changeCount() const override { return changeCount_; }

    // Another application copies: its text replaces ours (none: it puts something that is not text).
    void copyFromElsewhere(std::optional<std::string> text);
    void refuseWrites(bool refuse) { refuseWrites_ = refuse; }

private:
    std::optional<std::string> text_;
    std::optional<std::vector<std::uint8_t>> png_;
    std::int64_t changeCount_ = 0;
    bool refuseWrites_ = false;
};

} // namespace platform
