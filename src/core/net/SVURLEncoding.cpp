#include "core/net/SVURLEncoding.h"

#include <vector>

namespace {

bool isHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool isUnreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool passesInValue(unsigned char c) {
    return isUnreserved(c) ||
           std::string_view("!$'()*,;:@/?").find(static_cast<char>(c)) != std::string_view::npos;
}

bool passesInAddress(unsigned char c) {
    return passesInValue(c) || c == '&' || c == '=' || c == '+';
}

void appendEscape(std::string& out, unsigned char c) {
    constexpr char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[c >> 4];
    out += digits[c & 0x0F];
}

bool isEscape(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' && isHexDigit(static_cast<unsigned char>(text[at + 1])) &&
           isHexDigit(static_cast<unsigned char>(text[at + 2]));
}

std::string scalarText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    return value.dump();
}

void collectPairs(const std::string& key, const nlohmann::ordered_json& value,
                  std::vector<std::string>& pairs) {
    if (value.is_object()) {
        for (const auto& [name, inner] : value.items())
            collectPairs(key.empty() ? name : key + "[" + name + "]", inner, pairs);
    } else if (value.is_array()) {
        for (const auto& inner : value)
            collectPairs(key + "[]", inner, pairs);
    } else if (value.is_null()) {
        pairs.push_back(SVURLEncoding::queryValue(key));
    } else {
        pairs.push_back(SVURLEncoding::queryValue(key) + "=" + SVURLEncoding::queryValue(scalarText(value)));
    }
}

} // namespace

std::string SVURLEncoding::queryValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (passesInValue(c))
            out += ch;
        else
            appendEscape(out, c);
    }
    return out;
}

std::string SVURLEncoding::address(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (passesInAddress(c) || isEscape(text, i))
            out += text[i];
        else
            appendEscape(out, c);
    }
    return out;
}

std::string SVURLEncoding::openableAddress(std::string_view text) {
    const std::size_t fragment = text.find('#');
    if (fragment == std::string_view::npos) return address(text);
    return address(text.substr(0, fragment)) + "#" + address(text.substr(fragment + 1));
}

std::string SVURLEncoding::appendQuery(const std::string& url, const nlohmann::ordered_json& parameters) {
    std::vector<std::string> pairs;
    if (parameters.is_object()) collectPairs("", parameters, pairs);
    if (pairs.empty()) return url;
    std::string out = url + (url.find('?') != std::string::npos ? "&" : "?");
    for (std::size_t i = 0; i < pairs.size(); ++i)
        out += (i ? "&" : "") + pairs[i];
    return out;
}
