// The general pasteboard on the desktop's clipboard through QClipboard, which speaks the X11 selection
// protocol (large texts included) and Wayland's data devices. Every change Qt reports counts. A snapshot
// holds every MIME format the owner offered.
#pragma once

#include "platform/pasteboard/Pasteboard.h"

#include <QObject>
#include <memory>

namespace ui::qt {

class QtPasteboard : public platform::Pasteboard {
public:
    QtPasteboard();
    ~QtPasteboard() override;

    void clear() override;
    bool setString(const std::string& text) override;
    bool setPNGImage(const std::vector<std::uint8_t>& png) override;
    std::optional<std::string> firstString() override;
    std::int64_t changeCount() const override { return changeCount_; }
    platform::PasteboardSnapshot snapshot() override;
    bool restore(const platform::PasteboardSnapshot& snapshot) override;

private:
    std::unique_ptr<QObject> context_;
    std::int64_t changeCount_ = 0;
};

} // namespace ui::qt
