// Writes a moment with the date patterns the app uses ("yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd-HH-mm_ss",
// "EEE, dd MMM yyyy HH:mm:ss", ...): the fields yyyy MM dd HH mm ss SSS, and EEE and MMM with English
// names. Digits are always ASCII, whatever the user's locale, because file names and the log depend on it.
#pragma once

#include <string>
#include <string_view>

class QZDateFormatter {
public:
    QZDateFormatter() = delete;

    enum class Zone { Local, GMT };

    // `seconds` since 1970-01-01 UTC in the given zone (local follows TZ); the fraction shows only through
    // "SSS". Any other run of letters is logged and written as it stands; a moment the calendar cannot
    // hold gives an empty text.
    static std::string format(std::string_view pattern, double seconds, Zone zone = Zone::Local);
};
