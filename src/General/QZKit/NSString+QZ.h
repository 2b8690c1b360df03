// The string kit (the text category NSString(QZ)): time stamps and dates, digests and the AES cipher of the
// AI chat body, base64, JSON, hexadecimal and URL coding, the computer's MAC address, the trimming of voice
// commands, duration texts and the lenient reading of numbers from text. Stateless; safe on any thread
// (the time stamps read the installed run loop's wall clock).
#pragma once

#include "platform/foundation/TextNumber.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class NSStringQZ {
public:
    NSStringQZ() = delete;

    // Time. "Now" is the run loop's wall clock, in whole seconds since 1970.
    static std::string getTimeStr();
    static std::string sv_getCurrentTimeStamp();
    // `seconds` read leniently as a whole number (no number reads as 0), written in local time.
    static std::string ConvertStrToTime(std::string_view seconds, std::string_view dateFormatter);
    // "Tue, 14 Nov 2023 22:13:20 GMT".
    static std::string sv_rfc1123String();
    // "1小时2分5秒", "1小时0分", "1分", "59秒", "0秒" with the units in the UI language.
    static std::string secondToStr(std::int64_t seconds);

    // Digests and ciphers; texts are taken as their UTF-8 bytes.
    static std::string sv_md5(std::string_view text);
    // HMAC-SHA256 of content keyed by secret, in base64.
    static std::string hmacSHA256WithSecret(std::string_view secret, std::string_view content);
    // AES-128-ECB with PKCS#7 padding, key zero-padded to 16 bytes, in base64; none for a key longer
    // than 16 bytes or a failing cipher.
    static std::optional<std::string> AES128ECBEncryptWithKey(std::string_view text, std::string_view key);

    // Base64, standard alphabet with padding, no line breaks. Decoding is strict and yields UTF-8 text.
    static std::string sv_base64EncodeString(std::string_view text);
    static std::optional<std::string> sv_base64DecodeString(std::string_view text);

    // The top-level object or array of a JSON text; none for anything else.
    static std::optional<nlohmann::ordered_json> dictionaryWithJsonString(std::string_view text);
    // Compact JSON text; empty when the object holds text that is not UTF-8.
    static std::string convertToJsonData(const nlohmann::ordered_json& object);

    // Hexadecimal: lower-case pairs; parsing from the left, an odd first digit alone; upper-case numbers.
    static std::string convertDataToHexStr(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> convertHexStrToData(std::string_view text);
    static std::uint32_t numberWithHexString(std::string_view text);
    static std::string ToHex(std::uint64_t value);

    // URL coding.
    static std::string urlEncodeStr(std::string_view text);
    static std::optional<std::string> URLDecodedStringWithEncodedStr(std::string_view text);
    static std::string qz_urlencode(std::string_view text);
    // Percent-encodes every byte a URL query does not allow as it stands: letters, digits and
    // "!$&'()*+,-./:;=?@_~" pass, everything else (blank, "%", "#", non-ASCII) is escaped.
    static std::string urlQueryEncode(std::string_view text);
    static std::optional<std::string> qz_stringByCombineComponents(const std::vector<std::string>& components,
                                                                   std::string_view separatedString);

    // The primary network port's MAC address, "A0:B1:C2:D3:E4:F5"; none when there is no such port.
    static std::optional<std::string> sv_getMacAddress();
    // The same, reading the interfaces from a sysfs-style folder (one folder per interface).
    static std::optional<std::string> sv_getMacAddress(const std::filesystem::path& interfaces);

    // The text without the blanks and punctuation a voice command may carry at either end; none for "".
    static std::optional<std::string> deleteCharacters(std::string_view text);

    // Numbers read the lenient way (leading blanks, leading digits, saturation; "YES"/"true" are true).
    static std::int64_t integerValue(std::string_view text) { return platform::integerValue(text); }
    static double doubleValue(std::string_view text) { return platform::doubleValue(text); }
    static bool boolValue(std::string_view text) { return platform::boolValue(text); }
};
