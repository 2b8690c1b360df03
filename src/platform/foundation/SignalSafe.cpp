#include "platform/foundation/SignalSafe.h"

#include <cerrno>
#include <ctime>
#include <unistd.h>

namespace platform {

SignalSafe::CivilTime SignalSafe::civilTime(std::int64_t localSeconds) {
    // The civil date of a day count (H. Hinnant's days-to-civil), since the date formatters allocate and
    // read the zone database, neither of which a signal handler may do.
    std::int64_t days = localSeconds / 86400;
    std::int64_t secondOfDay = localSeconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

std::int64_t SignalSafe::localNow(long zoneOffset) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec + zoneOffset;
}

void SignalSafe::writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

SignalSafe::Text& SignalSafe::Text::add(std::string_view text) {
    for (const char c : text) {
        if (length_ + 1 >= capacity_) {
            overflowed_ = true;
            break;
        }
        buffer_[length_++] = c;
    }
    buffer_[length_] = '\0';
    return *this;
}

SignalSafe::Text& SignalSafe::Text::addDigits(std::int64_t value, int digits) {
    char out[20];
    if (digits > 20) digits = 20;
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<char>('0' + value % 10);
    return add({out, static_cast<std::size_t>(digits)});
}

} // namespace platform
