#include "General/QZKit/QZDateFormatter.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace {

struct Moment {
    std::tm parts;
    int milliseconds;
};

void appendNumber(std::string& out, long long value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

constexpr std::array<const char*, 7> dayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Field {
    std::string_view letters;
    void (*write)(std::string& out, const Moment& m);
};

const std::array<Field, 9> fields{{
    // The year of the era, as the calendar names years before year 1 (1 BC is year 1).
    {"yyyy",
     [](std::string& out, const Moment& m) {
         const long long year = m.parts.tm_year + 1900LL;
         appendNumber(out, year > 0 ? year : 1 - year, 4);
     }},
    {"MM", [](std::string& out, const Moment& m) { appendNumber(out, m.parts.tm_mon + 1, 2); }},
    {"MMM", [](std::string& out, const Moment& m) { out += monthNames[m.parts.tm_mon]; }},
    {"dd", [](std::string& out, const Moment& m) { appendNumber(out, m.parts.tm_mday, 2); }},
    {"EEE", [](std::string& out, const Moment& m) { out += dayNames[m.parts.tm_wday]; }},
    {"HH", [](std::string& out, const Moment& m) { appendNumber(out, m.parts.tm_hour, 2); }},
    {"mm", [](std::string& out, const Moment& m) { appendNumber(out, m.parts.tm_min, 2); }},
    {"ss", [](std::string& out, const Moment& m) { appendNumber(out, m.parts.tm_sec, 2); }},
    {"SSS", [](std::string& out, const Moment& m) { appendNumber(out, m.milliseconds, 3); }},
}};

bool isPatternLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string QZDateFormatter::format(std::string_view pattern, double seconds, Zone zone) {
    // Whole milliseconds first, as the seconds*1000 product is exact where the fraction alone is not
    // (.123 would otherwise come out as 122 ms).
    const double milliseconds = std::floor(seconds * 1000.0);
    const double whole = std::floor(milliseconds / 1000.0);
    // time_t holds [-2^63, 2^63); beyond that, or for NaN, there is no calendar date to write.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) {
        platform::Log::write("QZDateFormatter: no calendar date for " + std::to_string(seconds) + " s");
        return "";
    }
    const auto instant = static_cast<std::time_t>(whole);
    Moment moment{};
    const bool broken = zone == Zone::Local ? localtime_r(&instant, &moment.parts) != nullptr
                                            : gmtime_r(&instant, &moment.parts) != nullptr;
    if (!broken) {
        platform::Log::write("QZDateFormatter: no calendar date for " + std::to_string(instant) + " s");
        return "";
    }
    moment.milliseconds = static_cast<int>(milliseconds - whole * 1000.0);

    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == pattern[i])
            ++run;
        const std::string_view letters = pattern.substr(i, run);
        i += run;
        if (!isPatternLetter(letters.front())) {
            out += letters;
            continue;
        }
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.letters == letters; });
        if (field == fields.end()) {
            platform::Log::write("QZDateFormatter: unsupported field \"" + std::string(letters) +
                                 "\" in the date pattern \"" + std::string(pattern) + "\"");
            out += letters;
            continue;
        }
        field->write(out, moment);
    }
    return out;
}
