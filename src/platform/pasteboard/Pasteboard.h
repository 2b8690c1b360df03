// The desktop's general pasteboard (the clipboard): plain text that the app pastes into other applications
// and reads back after asking them to copy, and the pictures it copies (a snip of the screen).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // Empties the pasteboard, whoever filled it.
    virtual void clear() = 0;
    // Replaces the contents with the text; false, after a log line, when the desktop refuses.
    virtual bool setString(const std::string& text) = 0;
    // Replaces the contents with one picture, offered as image/png; false, after a log line, when the
    // desktop refuses or this pasteboard holds text only.
    virtual bool setPNGImage(const std::vector<std::uint8_t>& png);
    // The plain text on the pasteboard; none when it is empty or holds no text.
    virtual std::optional<std::string> firstString() = 0;
    // Goes up with every change of owner or contents that this process can see.
    virtual std::int64_t changeCount() const = 0;
};

} // namespace platform
