#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZDateFormatter.h"
#include "General/QZKit/QZUTF16.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringTables.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {

constexpr std::string_view lowerDigits = "0123456789abcdef";
constexpr std::string_view upperDigits = "0123456789ABCDEF";

void appendByte(std::string& out, std::uint8_t byte, std::string_view digits) {
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte two hex digits spell, or -1.
int hexByte(char high, char low) {
    const int h = hexDigit(high);
    const int l = hexDigit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// libcrypto's base64 blocks count in int, so large texts go through in pieces; a piece is a multiple of
// three bytes and of four letters, so the pieces join without padding in between.
constexpr std::size_t base64Chunk = std::size_t{3} << 28;

std::string base64(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += base64Chunk) {
        const std::size_t n = std::min(base64Chunk, bytes.size() - at);
        written +=
            static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                     bytesOf(bytes) + at, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string percentEncode(std::string_view text, bool (*passes)(unsigned char), bool blankAsPlus) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (blankAsPlus && c == ' ') {
            out += '+';
        } else if (passes(c)) {
            out += ch;
        } else {
            out += '%';
            appendByte(out, c, upperDigits);
        }
    }
    return out;
}

// What a voice command may carry around its words: the recogniser's punctuation and stray symbols.
constexpr std::u32string_view trimSet = U" .@／：；（）¥「」＂、[]{}#%-*+=_\\|~＜＞$€^•'&()\"";
static_assert(trimSet.size() == 38);

std::optional<std::array<std::uint8_t, 6>> readMacAddress(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line.size() != 17) return std::nullopt;
    std::array<std::uint8_t, 6> bytes{};
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int byte = hexByte(line[3 * k], line[3 * k + 1]);
        if (byte < 0 || (k + 1 < bytes.size() && line[3 * k + 2] != ':')) return std::nullopt;
        bytes[k] = static_cast<std::uint8_t>(byte);
    }
    // Ports that have no address of their own report all zeros.
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; })) return std::nullopt;
    return bytes;
}

} // namespace

std::string NSStringQZ::getTimeStr() {
    const double now = platform::Context::current().runLoop().wallNow();
    return std::to_string(now > 0 ? static_cast<std::uint64_t>(now) : 0);
}

// The same whole-second text under a second name that other callers know it by.
std::string NSStringQZ::sv_getCurrentTimeStamp() {
    return getTimeStr();
}

std::string NSStringQZ::ConvertStrToTime(std::string_view seconds, std::string_view dateFormatter) {
    return QZDateFormatter::format(dateFormatter, static_cast<double>(platform::integerValue(seconds)));
}

std::string NSStringQZ::sv_rfc1123String() {
    return QZDateFormatter::format("EEE, dd MMM yyyy HH:mm:ss",
                                   platform::Context::current().runLoop().wallNow(),
                                   QZDateFormatter::Zone::GMT) +
           " GMT";
}

std::string NSStringQZ::secondToStr(std::int64_t seconds) {
    // A countdown that has run past its end has nothing left, rather than a negative duration.
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds % 3600 / 60;
    const std::int64_t s = seconds % 60;
    // Each unit goes to the lookup by its literal text, where the check of the string tables finds it.
    auto& tables = platform::Context::current().shared<platform::StringTables>();
    const std::string hours = tables.localized("小时");
    const std::string minutes = tables.localized("分");
    const std::string secs = tables.localized("秒");
    const std::string tail = s >= 1 ? std::to_string(s) + secs : "";
    if (h >= 1) return std::to_string(h) + hours + std::to_string(m) + minutes + tail;
    if (m >= 1) return std::to_string(m) + minutes + tail;
    return std::to_string(s) + secs;
}

std::string NSStringQZ::sv_md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        platform::Log::write("sv_md5: the MD5 digest is not available");
        return "";
    }
    return convertDataToHexStr({digest, size});
}

std::string NSStringQZ::hmacSHA256WithSecret(std::string_view secret, std::string_view content) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // OpenSSL wants a key pointer even for an empty key.
    static constexpr unsigned char emptyKey = 0;
    if (secret.size() > INT_MAX ||
        !HMAC(EVP_sha256(), secret.empty() ? &emptyKey : bytesOf(secret), static_cast<int>(secret.size()),
              bytesOf(content), content.size(), mac, &size)) {
        platform::Log::write("hmacSHA256WithSecret: HMAC-SHA256 failed");
        return "";
    }
    return base64({reinterpret_cast<const char*>(mac), size});
}

std::optional<std::string> NSStringQZ::AES128ECBEncryptWithKey(std::string_view text, std::string_view key) {
    constexpr std::size_t keySize = 16;
    // Cutting a longer key down would encrypt with a key the server does not know; better to send nothing.
    if (key.size() > keySize) {
        platform::Log::write("AES128ECBEncryptWithKey: the key is longer than 16 bytes; nothing encrypted");
        return std::nullopt;
    }
    std::array<unsigned char, keySize> keyBytes{};
    std::copy(key.begin(), key.end(), keyBytes.begin());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string cipher(text.size() + keySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int written = 0;
    int last = 0;
    if (!context || text.size() > INT_MAX - keySize ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, keyBytes.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written, bytesOf(text), static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1) {
        platform::Log::write("AES128ECBEncryptWithKey: encryption failed");
        return std::nullopt;
    }
    cipher.resize(static_cast<std::size_t>(written + last));
    return base64(cipher);
}

std::string NSStringQZ::sv_base64EncodeString(std::string_view text) {
    return base64(text);
}

std::optional<std::string> NSStringQZ::sv_base64DecodeString(std::string_view text) {
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    const auto letters = text.substr(0, text.size() - padding);
    if (text.size() % 4 != 0 || !std::all_of(letters.begin(), letters.end(), isBase64Letter)) {
        platform::Log::write("sv_base64DecodeString: not base64 (" + std::to_string(text.size()) +
                             " characters)");
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    for (std::size_t at = 0; at < text.size(); at += base64Chunk) {
        const std::size_t n = std::min(base64Chunk, text.size() - at);
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + at / 4 * 3), bytesOf(text) + at,
                        static_cast<int>(n));
    }
    bytes.resize(bytes.size() - padding);
    if (!QZUTF16::isValidUTF8(bytes)) {
        platform::Log::write("sv_base64DecodeString: the decoded bytes are not UTF-8 text");
        return std::nullopt;
    }
    return bytes;
}

std::optional<nlohmann::ordered_json> NSStringQZ::dictionaryWithJsonString(std::string_view text) {
    auto value = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    // Replies may carry keys and tokens, so only their size goes to the log.
    if (value.is_discarded() || !(value.is_object() || value.is_array())) {
        platform::Log::write("dictionaryWithJsonString: not a JSON object or array (" +
                             std::to_string(text.size()) + " bytes)");
        return std::nullopt;
    }
    return value;
}

std::string NSStringQZ::convertToJsonData(const nlohmann::ordered_json& object) {
    // The writer's compact form has no blanks or line feeds between tokens and keeps those inside values.
    try {
        return object.dump();
    } catch (const nlohmann::ordered_json::type_error&) {
        platform::Log::write("convertToJsonData: the object holds text that is not UTF-8; nothing written");
        return "";
    }
}

std::string NSStringQZ::convertDataToHexStr(std::span<const std::uint8_t> data) {
    std::string out;
    out.reserve(data.size() * 2);
    for (const std::uint8_t byte : data)
        appendByte(out, byte, lowerDigits);
    return out;
}

std::optional<std::vector<std::uint8_t>> NSStringQZ::convertHexStrToData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve((text.size() + 1) / 2);
    // An odd first digit stands alone, so "abc" is 0x0A 0xBC.
    for (std::size_t end = text.size() % 2 != 0 ? 1 : 2; end <= text.size(); end += 2) {
        const int byte = end == 1 ? hexDigit(text[0]) : hexByte(text[end - 2], text[end - 1]);
        if (byte < 0) {
            platform::Log::write("convertHexStrToData: not hexadecimal (" + std::to_string(text.size()) +
                                 " characters); nothing converted");
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

std::uint32_t NSStringQZ::numberWithHexString(std::string_view text) {
    std::size_t i = text.starts_with("0x") || text.starts_with("0X") ? 2 : 0;
    std::uint64_t value = 0;
    const std::size_t first = i;
    for (int digit = 0; i < text.size() && (digit = hexDigit(text[i])) >= 0; ++i)
        value = std::min<std::uint64_t>(value * 16 + static_cast<std::uint64_t>(digit), UINT32_MAX);
    if (i == first)
        platform::Log::write("numberWithHexString: no hexadecimal number (" + std::to_string(text.size()) +
                             " characters); reads as 0");
    return static_cast<std::uint32_t>(value);
}

std::string NSStringQZ::ToHex(std::uint64_t value) {
    std::string digits;
    do {
        digits += upperDigits[value & 0x0F];
        value >>= 4;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string NSStringQZ::urlEncodeStr(std::string_view text) {
    return percentEncode(
        text,
        [](unsigned char c) {
            constexpr std::string_view escaped = R"(?!@#$^&%*+,:;='"`<>()[]{}/\| )";
            static_assert(escaped.size() == 29);
            return c < 0x80 && escaped.find(static_cast<char>(c)) == std::string_view::npos;
        },
        false);
}

std::optional<std::string> NSStringQZ::URLDecodedStringWithEncodedStr(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const int byte = i + 2 < text.size() ? hexByte(text[i + 1], text[i + 2]) : -1;
        if (byte < 0) {
            platform::Log::write("URLDecodedStringWithEncodedStr: broken percent escape at byte " +
                                 std::to_string(i));
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
        i += 2;
    }
    if (!QZUTF16::isValidUTF8(bytes)) {
        platform::Log::write("URLDecodedStringWithEncodedStr: the escapes do not spell UTF-8 text");
        return std::nullopt;
    }
    return bytes;
}

std::string NSStringQZ::qz_urlencode(std::string_view text) {
    return percentEncode(
        text,
        [](unsigned char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '.' || c == '_' || c == '~';
        },
        true);
}

std::string NSStringQZ::urlQueryEncode(std::string_view text) {
    return percentEncode(
        text,
        [](unsigned char c) {
            constexpr std::string_view allowed = "!$&'()*+,-./:;=?@_~";
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   (c != 0 && allowed.find(static_cast<char>(c)) != std::string_view::npos);
        },
        false);
}

std::optional<std::string>
NSStringQZ::qz_stringByCombineComponents(const std::vector<std::string>& components,
                                         std::string_view separatedString) {
    if (components.empty()) return std::nullopt;
    std::string joined = components.front();
    for (auto it = components.begin() + 1; it != components.end(); ++it) {
        joined += separatedString;
        joined += *it;
    }
    return joined;
}

std::optional<std::string> NSStringQZ::sv_getMacAddress() {
    return sv_getMacAddress("/sys/class/net");
}

std::optional<std::string> NSStringQZ::sv_getMacAddress(const std::filesystem::path& interfaces) {
    // The address names this computer to the server, so it comes from the primary wired or wireless port:
    // "en0" where a port is called that, else the first hardware port by name (Linux names them by bus
    // position: enp3s0, eth0, wlp2s0); bridges, tunnels and loopback have no device behind them.
    std::vector<std::string> ports;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(interfaces, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name == "en0" || std::filesystem::exists(it->path() / "device", ignored)) ports.push_back(name);
    }
    std::sort(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        return std::pair(a != "en0", a) < std::pair(b != "en0", b);
    });
    for (const std::string& port : ports) {
        const auto bytes = readMacAddress(interfaces / port / "address");
        if (!bytes) continue;
        std::string text;
        for (const std::uint8_t byte : *bytes) {
            if (!text.empty()) text += ':';
            appendByte(text, byte, upperDigits);
        }
        return text;
    }
    platform::Log::write("Error: if_nametoindex error");
    return std::nullopt;
}

std::optional<std::string> NSStringQZ::deleteCharacters(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Byte offsets of the first kept character and of the end of the last one.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const QZUTF16::Character c = QZUTF16::decode(text, at);
        if (trimSet.find(c.value) == std::u32string_view::npos) {
            begin = std::min(begin, at);
            end = c.end;
        }
        at = c.end;
    }
    if (begin >= end) return std::string();
    return std::string(text.substr(begin, end - begin));
}
