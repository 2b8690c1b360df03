// The desktop's general pasteboard (the clipboard): what the app pastes into other applications and what
// it reads back after asking them to copy. Text is read and written as such, and pictures the app copies (a
// snip of the screen) as PNG; a snapshot keeps every format the pasteboard offered, so it can be put back
// as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The pasteboard's contents in every format it offered: MIME type and bytes, in the owner's order.
struct PasteboardSnapshot {
    std::vector<std::pair<std::string, std::string>> formats;
    bool empty() const { return formats.empty(); }
    // Bytes over all formats, the only thing about the contents that may be logged.
    std::size_t size() const;
};

class Pasteboard {
public:
    // The MIME type plain text is kept under in a snapshot.
    static constexpr const char* kTextFormat = "text/plain";
    // The MIME type a copied picture is offered under.
    static constexpr const char* kPNGFormat = "image/png";

    virtual ~Pasteboard() = default;

    // Empties the pasteboard, whoever filled it.
    virtual void clear() = 0;
    // Replaces the contents with the text; false, after a log line, when the desktop refuses.
    virtual bool setString(const std::string& text) = 0;
    // The plain text on the pasteboard; none when it is empty or holds no text.
    virtual std::optional<std::string> firstString() = 0;
    // Replaces the contents with a picture (PNG bytes); false, after a log line, when the desktop refuses
    // or the backend holds text only.
    virtual bool setPNGImage(const std::vector<std::uint8_t>& png);
    // Goes up with every change of owner or contents that this process can see.
    virtual std::int64_t changeCount() const = 0;

    // What the pasteboard holds now. A backend that speaks only text keeps the text.
    virtual PasteboardSnapshot snapshot();
    // Replaces the contents with the snapshot's formats; false, after a log line, when the desktop refuses.
    // An empty snapshot empties the pasteboard.
    virtual bool restore(const PasteboardSnapshot& snapshot);
};

} // namespace platform
