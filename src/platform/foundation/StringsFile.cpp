#include "platform/foundation/StringsFile.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Log.h"

#include <cstdint>
#include <filesystem>

namespace platform {

namespace {

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}
std::uint32_t combine(std::uint32_t high, std::uint32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

std::optional<std::string> decodeUtf16(std::string_view bytes, bool bigEndian, std::string& error) {
    if (bytes.size() % 2 != 0) {
        error = "UTF-16 text of an odd number of bytes";
        return std::nullopt;
    }
    auto unitAt = [&](std::size_t i) {
        const auto a = static_cast<std::uint8_t>(bytes[i]), b = static_cast<std::uint8_t>(bytes[i + 1]);
        return bigEndian ? std::uint32_t(a << 8 | b) : std::uint32_t(b << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t unit = unitAt(i);
        if (isHighSurrogate(unit) && i + 2 < bytes.size() && isLowSurrogate(unitAt(i + 2))) {
            unit = combine(unit, unitAt(i + 2));
            i += 2;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            error = "unpaired UTF-16 surrogate";
            return std::nullopt;
        }
        appendUtf8(out, unit);
    }
    return out;
}

// Refuses overlong forms, surrogates and code points past U+10FFFF, so every table holds valid UTF-8.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = cp << 6 | (next & 0x3F);
        }
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> decode(std::string_view bytes, std::string& error) {
    auto startsWith = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    if (startsWith("\xFF\xFE")) return decodeUtf16(bytes.substr(2), false, error);
    if (startsWith("\xFE\xFF")) return decodeUtf16(bytes.substr(2), true, error);
    if (startsWith("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!isValidUtf8(bytes)) {
        error = "text that is neither UTF-8 nor UTF-16 with a byte-order mark";
        return std::nullopt;
    }
    return std::string(bytes);
}

// A cursor over the decoded text; every read is checked against the end.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : text_(text), error_(error) {}

    std::optional<StringsFile::Table> run() {
        StringsFile::Table table;
        while (skipSpaceAndComments() && !atEnd()) {
            auto key = readString();
            if (!key || !skipSpaceAndComments()) return std::nullopt;
            std::optional<std::string> value = key;
            if (peek() == '=') {
                ++pos_;
                if (!skipSpaceAndComments()) return std::nullopt;
                value = readString();
                if (!value || !skipSpaceAndComments()) return std::nullopt;
            }
            if (peek() != ';') return fail("expected \";\" after an entry");
            ++pos_;
            table[std::move(*key)] = std::move(*value);
        }
        if (!error_.empty()) return std::nullopt;
        return table;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    std::nullopt_t fail(const std::string& what) {
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i)
            if (text_[i] == '\n') ++line;
        error_ = "line " + std::to_string(line) + ": " + what;
        return std::nullopt;
    }

    // False when a block comment never ends.
    bool skipSpaceAndComments() {
        while (!atEnd()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                const auto end = text_.find('\n', pos_);
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (text_.substr(pos_, 2) == "/*") {
                const auto end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) {
                    fail("a comment that never ends");
                    return false;
                }
                pos_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    static bool isBareCharacter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '$' || c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
    }

    std::optional<std::string> readString() {
        if (peek() == '"') return readQuoted();
        const std::size_t start = pos_;
        while (!atEnd() && isBareCharacter(text_[pos_]))
            ++pos_;
        if (pos_ == start) return fail("expected a quoted text");
        return std::string(text_.substr(start, pos_ - start));
    }

    std::optional<std::string> readQuoted() {
        ++pos_; // the opening quote
        std::string out;
        while (!atEnd()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) break;
            if (!readEscape(out)) return std::nullopt;
        }
        return fail("a quoted text that never ends");
    }

    std::optional<std::uint32_t> readDigits(int base, int most) {
        std::uint32_t value = 0;
        int count = 0;
        for (; count < most && !atEnd(); ++count) {
            const char c = text_[pos_];
            int digit = c >= '0' && c <= '9' ? c - '0' : -1;
            if (base == 16 && digit < 0) {
                if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            }
            if (digit < 0 || digit >= base) break;
            value = value * base + digit;
            ++pos_;
        }
        if (count == 0) return std::nullopt;
        return value;
    }

    // `\U` (or `\u`) takes up to four hexadecimal digits; a high surrogate must be followed by the
    // escape of its low half.
    bool readUnicodeEscape(std::string& out) {
        auto unit = readDigits(16, 4);
        if (!unit) {
            fail("\\U without hexadecimal digits");
            return false;
        }
        std::uint32_t cp = *unit;
        if (isHighSurrogate(cp)) {
            const bool escapeFollows = text_.substr(pos_, 2) == "\\U" || text_.substr(pos_, 2) == "\\u";
            if (escapeFollows) pos_ += 2;
            auto low = escapeFollows ? readDigits(16, 4) : std::nullopt;
            if (!low || !isLowSurrogate(*low)) {
                fail("an unpaired surrogate escape");
                return false;
            }
            cp = combine(cp, *low);
        } else if (isLowSurrogate(cp)) {
            fail("an unpaired surrogate escape");
            return false;
        }
        appendUtf8(out, cp);
        return true;
    }

    bool readEscape(std::string& out) {
        const char c = text_[pos_];
        switch (c) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case 'U':
        case 'u':
            ++pos_;
            return readUnicodeEscape(out);
        default:
            if (c >= '0' && c <= '7') {
                appendUtf8(out, *readDigits(8, 3));
                return true;
            }
            // `\"`, `\\`, `\'` and any other character stand for themselves.
            out += c;
        }
        ++pos_;
        return true;
    }

    std::string_view text_;
    std::string& error_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<StringsFile::Table> StringsFile::parse(std::string_view bytes, std::string& error) {
    error.clear();
    const auto text = decode(bytes, error);
    if (!text) return std::nullopt;
    return Parser(*text, error).run();
}

std::optional<StringsFile::Table> StringsFile::load(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    bool ok = false;
    const std::string bytes = readWholeFile(path, ok);
    if (!ok) {
        Log::write("strings table " + path + " cannot be read");
        return std::nullopt;
    }
    std::string error;
    auto table = parse(bytes, error);
    if (!table) Log::write("strings table " + path + " is dropped: " + error);
    return table;
}

} // namespace platform
