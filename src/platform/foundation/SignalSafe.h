// What code running in a signal handler may use: writing whole texts to a descriptor, building texts in
// fixed buffers, and the civil date of a moment, all without allocating, locking or stdio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class SignalSafe {
public:
    SignalSafe() = delete;

    struct CivilTime {
        std::int64_t year, month, day, hour, minute, second;
    };
    // The calendar date and time of a moment given as seconds since 1970 in local time.
    static CivilTime civilTime(std::int64_t localSeconds);
    // Local seconds now, by the offset taken while the process could still ask for it.
    static std::int64_t localNow(long zoneOffset);

    // Writes all of the text, going on after interruptions; stops at the first failure.
    static void writeAll(int fd, std::string_view text);

    // A text built in a caller's buffer; what does not fit is cut off, and the text always ends in '\0'.
    class Text {
    public:
        Text(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) { buffer_[0] = '\0'; }
        Text& add(std::string_view text);
        Text& addDigits(std::int64_t value, int digits);
        const char* c_str() const { return buffer_; }
        std::string_view view() const { return {buffer_, length_}; }
        bool overflowed() const { return overflowed_; }

    private:
        char* buffer_;
        std::size_t capacity_;
        std::size_t length_ = 0;
        bool overflowed_ = false;
    };
};

} // namespace platform
