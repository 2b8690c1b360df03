#include "General/QZKit/QZColor.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

double hexComponent(std::string_view pair) {
    unsigned value = 0;
    std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return value / 255.0;
}

} // namespace

ui::Color qz_colorWithHexString(std::string_view text, double alpha) {
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return ui::Color::white();
    return {hexComponent(text.substr(1, 2)), hexComponent(text.substr(3, 2)), hexComponent(text.substr(5, 2)),
            alpha};
}

ui::Color qz_colorWithIntR(std::int64_t r, std::int64_t g, std::int64_t b, double alhpa) {
    return {static_cast<double>(r) / 255.0, static_cast<double>(g) / 255.0, static_cast<double>(b) / 255.0,
            alhpa};
}

ui::Color qz_randomColor() {
    thread_local std::mt19937 generator{std::random_device{}()};
    auto component = [] { return static_cast<double>(generator() % 40 + 61) / 100.0; };
    double red = component();
    double green = component();
    double blue = component();
    return {red, green, blue, 1.0};
}
