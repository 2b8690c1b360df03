/*
 * Pins the results of the NSStringQZ helpers for digests, encryption, Base64, JSON, hex, URL
 * escaping, trimming, durations, dates, number parsing and network addresses. Most tests feed a
 * table of inputs to one function and print the input when a case fails. Where a function can
 * refuse its input, nullopt marks the refusal and LogLines checks that it was reported. Results
 * that depend on the clock, the language or the time zone are fixed by a TestContext, a selected
 * string table or a ScopedTimeZone set up before the call.
 */
#include "General/QZKit/NSString+QZ.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringTables.h"
#include "support/ScopedTimeZone.h"
#include "support/TestContext.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Collects what the kit logs while it lives.
class LogLines {
public:
    // The sink captures `this`, so the object must stay where it was built. `lines` is declared
    // before `previous_` and therefore already exists when the sink is installed.
    LogLines()
        : previous_(platform::Log::setSink([this](const std::string& line) { lines.push_back(line); })) {}
    // Puts the earlier sink back; otherwise the next log line would be pushed into a destroyed
    // vector. Nested collectors must end in reverse order for this to work, as local variables do.
    ~LogLines() { platform::Log::setSink(previous_); }
    std::vector<std::string> lines;

private:
    platform::Log::Sink previous_;
};

struct TextCase {
    std::string input;
    std::string expected;
};

struct MaybeTextCase {
    std::string input;
    // nullopt stands for a refusal and differs from an empty result: trimming "（）" gives "", while
    // trimming "" gives nullopt.
    std::optional<std::string> expected;
};

TEST(NSStringQZ, Md5KnownAnswers) {
    // The last input passes its length explicitly, because a string built from the literal alone
    // would end at the zero byte and hold just "a".
    const TextCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"你好", "7eca689f0d3389d9dea66ae112e5cfd7"},
        // The whole text is digested, a zero byte included.
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::sv_md5(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, HmacSha256KnownAnswersInBase64) {
    const struct {
        // The secret comes first, then the content, as in the call; swapping them would change the
        // result. A digest has 32 bytes, hence 44 Base64 characters ending in one "=".
        std::string secret, content, expected;
    } cases[] = {
        // RFC 4231 test cases 1 and 2.
        {std::string(20, '\x0b'), "Hi There", "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c="},
        {"Jefe", "what do ya want for nothing?", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
        {"", "abc", "/XrbFSwF74Dcz1Ch+kwF1aPsbalVdfwxKufF0JGDY1E="},
        {"secret", "内容", "qVGIOw6GetqTp8mk1PRYUXfbSVq7ITxMPtmZj8+Cxcf="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::hmacSHA256WithSecret(c.secret, c.content), c.expected) << c.content;
}

TEST(NSStringQZ, Aes128EcbMatchesTheOpensslCommandLine) {
    // Made with: printf '%s' TEXT | openssl enc -aes-128-ecb -K KEY-AS-HEX-ZERO-PADDED -nosalt | base64
    const struct {
        // A short key is filled with zero bytes up to 16, so "k" is followed by 15 of them. Text
        // that already fills a block gains a whole block of padding: the 16-byte case encrypts to
        // 32 bytes, and even empty text gives one block.
        std::string text, key, expected;
    } cases[] = {
        {"hello", "1234567890abcdef", "OuG/HtvQGRTDeeep6ZO/WQ=="},
        {"", "1234567890abcdef", "At7FZSwCFfk69p8Anw9tWA=="},
        {R"({"question":"你好","id":7})", "sorvane", "1108yvxLSfXin5BOlgQzp8baR54r/iWbDNTkqwknvXI="},
        {"exactly16bytes!!", "k", "nBxr/8/nXdkYloYuzRKwTpMvGx6RiVNrk4prZ2ZtQDE="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::AES128ECBEncryptWithKey(c.text, c.key), c.expected) << c.text;
}

TEST(NSStringQZ, Aes128EcbRefusesAKeyItWouldHaveToCut) {
    LogLines log;
    // The key has 17 characters, one more than AES-128 can take. Using only the first 16 would
    // give the same result as the shorter key and hide the mistake, so the call returns nothing.
    EXPECT_EQ(NSStringQZ::AES128ECBEncryptWithKey("hello", "1234567890abcdefX"), std::nullopt);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(NSStringQZ, Base64RoundTrip) {
    const TextCase cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {"你好", "5L2g5aW9"},
        {"\xEF\xBF\xBE?", "77++Pw=="}, // both extra alphabet letters
    };
    // Each pair is used in both directions, so the table needs canonical Base64 on the right and
    // valid UTF-8 on the left.
    for (const auto& c : cases) {
        EXPECT_EQ(NSStringQZ::sv_base64EncodeString(c.input), c.expected) << c.input;
        EXPECT_EQ(NSStringQZ::sv_base64DecodeString(c.expected), c.input) << c.expected;
    }
}

TEST(NSStringQZ, Base64DecodingIsStrict) {
    LogLines log;
    // Covers a missing pad, blanks and line breaks, padding in the wrong place or amount, and the
    // URL alphabet with "-" and "_". None of these is repaired.
    const char* rejected[] = {
        "YWJ",  "YW Jj",    "YWJj\n", " YWJj", "Y=Jj", "YQ===",
        "====", "YWJj====", "YW-j",   "YW_j",  "/w=="}; // the last is the byte 0xFF: not UTF-8
    for (const char* text : rejected)
        EXPECT_EQ(NSStringQZ::sv_base64DecodeString(text), std::nullopt) << text;
    EXPECT_EQ(log.lines.size(), std::size(rejected));
}

TEST(NSStringQZ, JsonTextGivesTopLevelObjectsAndArraysInOrder) {
    const auto object = NSStringQZ::dictionaryWithJsonString(R"({"b":1,"a":{"c":[true,null]}})");
    ASSERT_TRUE(object);
    // The keys must come back as b, then a; a JSON type that sorts its keys would swap them.
    EXPECT_EQ(object->dump(), R"({"b":1,"a":{"c":[true,null]}})");
    EXPECT_TRUE(NSStringQZ::dictionaryWithJsonString("[1, 2]")->is_array());

    LogLines log;
    // 3, "text" and null are valid JSON but neither an object nor an array at the top level, so
    // they are refused just like the malformed texts. Two values in a row and bytes that are not
    // UTF-8 are refused too.
    for (const char* bad : {"", "3", "\"text\"", "null", "{", "{\"a\":1,}", "[1] [2]", "{\"a\":\"\xFF\"}"})
        EXPECT_EQ(NSStringQZ::dictionaryWithJsonString(bad), std::nullopt) << bad;
    EXPECT_EQ(log.lines.size(), 8u);
}

TEST(NSStringQZ, JsonWritingIsCompactAndKeepsBlanksInsideValues) {
    nlohmann::ordered_json object;
    object["engine_type"] = "recognize document";
    // This list becomes a JSON array. nlohmann would build an object only if each element were
    // itself a pair starting with a string.
    object["lines"] = {"a\nb", 2};
    EXPECT_EQ(NSStringQZ::convertToJsonData(object),
              R"({"engine_type":"recognize document","lines":["a\nb",2]})");

    LogLines log;
    // A lone 0xFF is not UTF-8 and cannot be written as JSON text. The failure shows as an empty
    // string and a log line, not as an exception.
    EXPECT_EQ(NSStringQZ::convertToJsonData(nlohmann::ordered_json{{"bad", "\xFF"}}), "");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(NSStringQZ, BytesToHex) {
    // Each byte gives exactly two lower-case digits, so leading zeros stay: 0x00, 0x10 gives
    // "0010".
    EXPECT_EQ(NSStringQZ::convertDataToHexStr(std::vector<std::uint8_t>{0x0A, 0xFF}), "0aff");
    EXPECT_EQ(NSStringQZ::convertDataToHexStr(std::vector<std::uint8_t>{0x00, 0x10, 0xAB}), "0010ab");
    EXPECT_EQ(NSStringQZ::convertDataToHexStr({}), "");
}

TEST(NSStringQZ, HexToBytes) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        std::string text;
        // Empty text is a refusal, not an empty byte list, so the empty string that
        // convertDataToHexStr returns for no bytes does not convert back. A "0x" prefix is refused
        // as well, unlike in numberWithHexString.
        std::optional<Bytes> expected;
    } cases[] = {
        {"0aff", Bytes{0x0A, 0xFF}}, {"abc", Bytes{0x0A, 0xBC}}, // an odd first digit stands alone
        {"F", Bytes{0x0F}},          {"DeadBEEF", Bytes{0xDE, 0xAD, 0xBE, 0xEF}},
        {"", std::nullopt},          {"0g", std::nullopt},
        {"xyz", std::nullopt},       {"0x1A", std::nullopt},
        {"ab c", std::nullopt},      {"ab\xE4\xBD\xA0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::convertHexStrToData(c.text), c.expected) << c.text;
}

TEST(NSStringQZ, NumberWithHexStringReadsTheLeadingNumber) {
    const struct {
        std::string text;
        // Reading stops at the first character that is not a hex digit, so "12zz" gives 0x12 = 18.
        // Text without any digits gives 0, which a caller cannot tell from a real zero.
        // "100000000" is 2^32, one more than the type can hold.
        std::uint32_t expected;
    } cases[] = {
        {"1A", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"ffffffff", 0xFFFFFFFF},
        {"100000000", 0xFFFFFFFF}, // saturates
        {"12zz", 0x12},
        {"zz", 0},
        {"", 0},
        {"0x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::numberWithHexString(c.text), c.expected) << c.text;
}

TEST(NSStringQZ, ToHexIsUpperCaseWithoutLeadingZeros) {
    const struct {
        // The last value needs more than 32 bits, so a narrower parameter would cut off its upper
        // digits. Zero still gives one digit.
        std::uint64_t value;
        std::string expected;
    } cases[] = {{4660, "1234"}, {0, "0"}, {255, "FF"}, {0x1A86, "1A86"}, {0x1234567890ULL, "1234567890"}};
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::ToHex(c.value), c.expected);
}

TEST(NSStringQZ, UrlEncodeStrEscapesItsSetAndNonAscii) {
    // The percent sign is escaped like the rest, so text that is already encoded is encoded again:
    // "%20" would become "%2520".
    const TextCase cases[] = {
        {"a b", "a%20b"},
        {"a\nb\t", "a\nb\t"}, // control characters pass
        {R"(?!@#$^&%*+,:;='"`<>()[]{}/\|)",
         "%3F%21%40%23%24%5E%26%25%2A%2B%2C%3A%3B%3D%27%22%60%3C%3E%28%29%5B%5D%7B%7D%2F%5C%7C"},
        {"-._~AZaz09", "-._~AZaz09"},
        {"你", "%E4%BD%A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::urlEncodeStr(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, UrlDecoding) {
    // A plus stays a plus, so the "a+b" that qz_urlencode makes from "a b" does not regain its
    // blank here. Each "%" needs two hex digits, and the decoded bytes must be UTF-8: "%E4%BD" is
    // refused because it stops after two bytes of a three-byte character.
    const MaybeTextCase cases[] = {
        {"a%20b", "a b"},      {"a+b", "a+b"},           {"%E4%BD%A0", "你"},    {"%e4%bd%a0", "你"},
        {"plain", "plain"},    {"%zz", std::nullopt},    {"abc%", std::nullopt}, {"%4", std::nullopt},
        {"%FF", std::nullopt}, {"%E4%BD", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::URLDecodedStringWithEncodedStr(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, QzUrlencodeKeepsOnlyTheUnreservedSet) {
    // A blank becomes "+" here, not "%20" as in the other two encoders, and a line break is
    // escaped where urlEncodeStr lets it pass.
    const TextCase cases[] = {
        {"a b&c", "a+b%26c"}, {"-._~Zz9", "-._~Zz9"}, {"*/", "%2A%2F"}, {"你", "%E4%BD%A0"}, {"\n", "%0A"}};
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::qz_urlencode(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, UrlQueryEncodeKeepsTheQuerySet) {
    // "?", "&", "=" and "/" pass, so a whole address can be given without losing its structure.
    // "#" and "%" do not: a fragment mark or an existing escape comes out escaped.
    const TextCase cases[] = {{"http://a b/?x=1&y=2", "http://a%20b/?x=1&y=2"},
                              {"A+/=", "A+/="},
                              {"!$&'()*+,-./:;=?@_~", "!$&'()*+,-./:;=?@_~"},
                              {"#%[]{}\"<>|^`", "%23%25%5B%5D%7B%7D%22%3C%3E%7C%5E%60"},
                              {"你\n", "%E4%BD%A0%0A"}};
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::urlQueryEncode(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, CombineComponents) {
    EXPECT_EQ(NSStringQZ::qz_stringByCombineComponents({"a", "b", "c"}, ","), "a,b,c");
    EXPECT_EQ(NSStringQZ::qz_stringByCombineComponents({"a", "b"}, ""), "ab");
    EXPECT_EQ(NSStringQZ::qz_stringByCombineComponents({"x"}, ", "), "x");
    // Joining nothing is told apart from joining empty text: no components give nullopt.
    EXPECT_EQ(NSStringQZ::qz_stringByCombineComponents({}, ","), std::nullopt);
}

TEST(NSStringQZ, DeleteCharactersTrimsBothEndsOnly) {
    // Trimming works inwards from both ends and stops at the first character outside the set, so
    // the blank inside "打开 微信" survives.
    const MaybeTextCase cases[] = {
        {"「打开」", "打开"},
        {"打开。", "打开。"}, // the ideographic full stop is not in the set and stops the trimming
        {"  @打开 微信#  ", "打开 微信"},
        {"•微信€", "微信"},
        {"¥100", "100"},
        {"（）", ""},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::deleteCharacters(c.input), c.expected) << c.input;
}

TEST(NSStringQZ, DeleteCharactersTrimSetHasAllThirtyEight) {
    const char* trimmed[] = {" ", ".",  "@",  "／", "：", "；", "（", "）", "¥", "「", "」", "＂", "、",
                             "[", "]",  "{",  "}",  "#",  "%",  "-",  "*",  "+", "=",  "_",  "\\", "|",
                             "~", "＜", "＞", "$",  "€",  "^",  "•",  "'",  "&", "(",  ")",  "\""};
    // Guards only the table: dropping an entry by accident stops the build, while the loop below
    // tests the function itself.
    static_assert(std::size(trimmed) == 38);
    for (const char* c : trimmed)
        EXPECT_EQ(NSStringQZ::deleteCharacters(std::string(c) + "x" + c), "x") << c;
    // These look similar to members of the set but are not in it: the full-width "￥" stays
    // although "¥" is trimmed.
    for (const char* kept : {"。", "，", "!", "?", "￥", "a"})
        EXPECT_EQ(NSStringQZ::deleteCharacters(std::string(kept) + "x"), std::string(kept) + "x") << kept;
}

TEST(NSStringQZ, SecondToStr) {
    platform::TestContext context;
    // The unit names come from the selected table, so it has to be chosen before the first call.
    context.shared<platform::StringTables>().selectFolder("zh-Hans");
    const struct {
        // 3725 is 1 * 3600 + 2 * 60 + 5. Seconds are left out when they are zero and something
        // larger is shown, but minutes stay once there are hours. Hours do not turn into days:
        // 90000 / 3600 = 25.
        std::int64_t seconds;
        std::string expected;
    } cases[] = {
        {3725, "1小时2分5秒"}, {3600, "1小时0分"},    {60, "1分"},          {59, "59秒"}, {0, "0秒"},
        {61, "1分1秒"},        {7322, "2小时2分2秒"}, {90000, "25小时0分"}, {-5, "0秒"}, // a countdown past
                                                                                         // its end
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::secondToStr(c.seconds), c.expected) << c.seconds;
}

TEST(NSStringQZ, SecondToStrUnitsFollowTheUITable) {
    platform::TestContext context;
    auto& tables = context.shared<platform::StringTables>();
    tables.selectFolder("en");
    EXPECT_EQ(NSStringQZ::secondToStr(3725), "1h2min5s");
    // The new table must count from the very next call, so the units cannot be remembered from the
    // first one.
    tables.selectFolder("zh-Hant");
    EXPECT_EQ(NSStringQZ::secondToStr(7322), "2小時2分2秒");
}

TEST(NSStringQZ, TimeStampsAreWholeSecondsOfTheWallClock) {
    platform::TestContext context;
    // The context's clock starts at 1700000000. After 0.9 s the stamp must not have moved, which
    // rules out rounding; the further 0.1 s completes the second.
    context.loop.advance(0.9);
    EXPECT_EQ(NSStringQZ::getTimeStr(), "1700000000");
    EXPECT_EQ(NSStringQZ::sv_getCurrentTimeStamp(), "1700000000");
    context.loop.advance(0.1);
    EXPECT_EQ(NSStringQZ::getTimeStr(), "1700000001");
}

TEST(NSStringQZ, Rfc1123IsInGmtWhateverTheLocalZone) {
    // In this notation the sign is reversed: "CST-8" lies eight hours ahead of GMT. A result in
    // local time would read 06:13:20 on the 15th.
    platform::ScopedTimeZone zone("CST-8");
    platform::TestContext context;
    EXPECT_EQ(NSStringQZ::sv_rfc1123String(), "Tue, 14 Nov 2023 22:13:20 GMT");
}

TEST(NSStringQZ, ConvertStrToTimeReadsSecondsLeniently) {
    platform::ScopedTimeZone zone("CST-8");
    const struct {
        // Leading blanks, a fraction and trailing text are tolerated. "abc" counts as 0, which is
        // 08:00 on 1 January 1970 in this zone.
        std::string seconds, pattern, expected;
    } cases[] = {
        {"1700000000", "yyyy-MM-dd HH:mm:ss", "2023-11-15 06:13:20"},
        {"  1700000000.9xyz", "yyyy-MM-dd HH:mm:ss", "2023-11-15 06:13:20"},
        {"abc", "yyyy-MM-dd HH:mm", "1970-01-01 08:00"},
        {"-86400", "yyyy-MM-dd", "1969-12-31"},
        {"0", "yyyy", "1970"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSStringQZ::ConvertStrToTime(c.seconds, c.pattern), c.expected) << c.seconds;
    // Five hours behind GMT, so second 0 still falls on the evening of 31 December 1969. Being
    // declared later, this zone is also destroyed before the outer one.
    platform::ScopedTimeZone west("EST5");
    EXPECT_EQ(NSStringQZ::ConvertStrToTime("0", "yyyy"), "1969");
}

TEST(NSStringQZ, NumbersAreReadLeniently) {
    EXPECT_EQ(NSStringQZ::integerValue("  42abc"), 42);
    // A number too large for 64 bits stops at the maximum instead of wrapping round.
    EXPECT_EQ(NSStringQZ::integerValue("99999999999999999999"), INT64_MAX);
    EXPECT_DOUBLE_EQ(NSStringQZ::doubleValue(" 1.5x"), 1.5);
    EXPECT_TRUE(NSStringQZ::boolValue("YES"));
}

// A sysfs-like folder of network interfaces.
class MacAddress : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
        // real name. `root_` is set only on success; after a failure TearDown receives an empty
        // path.
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-net-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // A "device" entry marks a port as hardware. The address ends with a line break, as the reader
    // must expect. Calling this again for the same name replaces the address but does not remove
    // an existing "device" folder.
    void port(const std::string& name, const std::string& address, bool hardware) {
        std::filesystem::create_directories(root_ / name);
        if (hardware) std::filesystem::create_directories(root_ / name / "device");
        std::ofstream(root_ / name / "address") << address << "\n";
    }
    std::filesystem::path root_;
};

TEST_F(MacAddress, TheFirstHardwarePortByNameWins) {
    port("lo", "00:00:00:00:00:00", false);
    port("docker0", "02:42:ac:11:00:01", false);
    port("wlp2s0", "a4:b1:c2:d3:e4:f5", true);
    port("enp3s0", "0a:1b:2c:3d:4e:5f", true);
    // docker0 sorts first but has no "device" entry. Of the two hardware ports, enp3s0 wins by
    // name although it was created last, and its address is returned in upper case.
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_), "0A:1B:2C:3D:4E:5F");
}

TEST_F(MacAddress, En0ComesFirstAndUnreadablePortsAreSkipped) {
    port("eth0", "0a:1b:2c:3d:4e:5f", true);
    // en0 is preferred even without a "device" entry.
    port("en0", "a4:b1:c2:d3:e4:f5", false);
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_), "A4:B1:C2:D3:E4:F5");
    // With only five groups the en0 address no longer counts and the search moves on to eth0. Once
    // that one uses dashes, no port is left.
    port("en0", "a4:b1:c2:d3:e4", false);
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_), "0A:1B:2C:3D:4E:5F");
    port("eth0", "0a-1b-2c-3d-4e-5f", true);
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_), std::nullopt);
}

TEST_F(MacAddress, NoPortIsLogged) {
    LogLines log;
    port("lo", "00:00:00:00:00:00", false);
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_), std::nullopt);
    // A missing folder is treated like one without a usable port, so the two calls leave the same
    // line twice.
    EXPECT_EQ(NSStringQZ::sv_getMacAddress(root_ / "missing"), std::nullopt);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Error: if_nametoindex error", "Error: if_nametoindex error"}));
}

} // namespace
