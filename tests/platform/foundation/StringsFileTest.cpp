/*
 * Checks the parser of .strings tables: what it accepts, the exact error for what it refuses, and
 * the difference between an empty table and none. One fixture holds the whole accepted syntax and
 * is parsed in four encodings that must give the same entries. It is a raw literal, so its escapes
 * reach the parser as written and not as the C++ compiler would read them.
 */
#include "platform/foundation/StringsFile.h"

#include <gtest/gtest.h>

using platform::StringsFile;

namespace {

// Every escape, both comment forms, a bare key and value, a key without value and a repeated key.
constexpr const char* kFixture = R"strings(/* The table of one language.
   Block comments may span lines. */
"确定" = "OK"; // a line comment after an entry
"quote" = "say \"hi\"";
"backslash" = "a\\b";
"apostrophe" = "it\'s";
"controls" = "\a\b\f\n\r\t\v";
"octal" = "\101\0102";
"unicode" = "\U00e9\u4E2D";
"pair" = "\UD83D\UDE00";
"other" = "\q";
"multi
line" = "kept
as is";
bare_key-1.2 = bare/value:x;
"alone";
"twice" = "first";
"twice" = "last";
"empty" = "";
  "spaced"   =   "value"   ;
)strings";

// Decodes the UTF-8 to code points, then writes each as one or two 16-bit units in the byte order
// asked for. The input must be valid UTF-8, as nothing is checked.
std::string utf16(const std::string& utf8, bool bigEndian) {
    // The fixture's code points, as UTF-16 with its byte-order mark.
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload: for three bytes 0x7F >> 3 is 0x0F, so E7 A1 AE
        // starts with 7 and ends as U+786E.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        points += cp;
        i += length;
    }
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Takes a value of at most 16 bits; larger code points must be split first.
    auto unit = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (char32_t cp : points) {
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its lower ten DE00.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

} // namespace

TEST(StringsFile, EveryEscapeAndCommentInEveryEncoding) {
    const std::string utf8 = kFixture;
    const std::pair<const char*, std::string> encodings[] = {
        {"UTF-8", utf8},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8},
        {"UTF-16LE", utf16(utf8, false)},
        {"UTF-16BE", utf16(utf8, true)},
    };
    // An octal escape takes at most three digits, so \0102 is the character 8 followed by "2". The
    // literal for it is split because a C++ hexadecimal escape would swallow that "2". The
    // repeated key keeps its last value, and a key without a value stands for itself.
    const std::pair<const char*, const char*> expected[] = {
        {"确定", "OK"},
        {"quote", "say \"hi\""},
        {"backslash", "a\\b"},
        {"apostrophe", "it's"},
        {"controls", "\a\b\f\n\r\t\v"},
        {"octal", "A\x08"
                  "2"},
        {"unicode", "\xC3\xA9\xE4\xB8\xAD"},
        {"pair", "\xF0\x9F\x98\x80"},
        {"other", "q"},
        {"multi\nline", "kept\nas is"},
        {"bare_key-1.2", "bare/value:x"},
        {"alone", "alone"},
        {"twice", "last"},
        {"empty", ""},
        {"spaced", "value"},
    };
    for (const auto& [name, bytes] : encodings) {
        SCOPED_TRACE(name);
        std::string error;
        const auto table = StringsFile::parse(bytes, error);
        ASSERT_TRUE(table) << error;
        // The loop below finds missing or wrong entries; the size finds surplus ones. The
        // fixture's 16 entries make 15 because one key repeats.
        EXPECT_EQ(table->size(), std::size(expected));
        for (const auto& [key, value] : expected) {
            // Stops the test here, since at() would throw on a missing key.
            ASSERT_TRUE(table->count(key)) << key;
            EXPECT_EQ(table->at(key), value) << key;
        }
    }
}

// Syntax errors name the line where reading failed. Encoding errors carry no line, as they concern
// the bytes before any entry is read. Among those, C0 AF is an overlong slash, ED A0 80 an encoded
// surrogate, and C3 a lead byte with no continuation. Cases holding zero bytes give their length,
// or the string would end at the first zero; the last shows that a zero byte is neither blank nor
// end of text.
TEST(StringsFile, BrokenTablesAreRefusedWithTheLine) {
    struct Case {
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"\"a\" = \"b\"", "line 1: expected \";\" after an entry"},
        {"\"a\" = \"b\";\n\"c\" = ;", "line 2: expected a quoted text"},
        {"\"a\" = \"b", "line 1: a quoted text that never ends"},
        {"\"a\" = \"b\\", "line 1: a quoted text that never ends"},
        {"/* open", "line 1: a comment that never ends"},
        {"\"a\" \"b\";", "line 1: expected \";\" after an entry"},
        {"= \"b\";", "line 1: expected a quoted text"},
        {"\"a\" = \"\\Uxyz\";", "line 1: \\U without hexadecimal digits"},
        {"\"a\" = \"\\UD83D\";", "line 1: an unpaired surrogate escape"},
        {"\"a\" = \"\\UDE00\";", "line 1: an unpaired surrogate escape"},
        {"\"a\" = \"\xC3\";", "text that is neither UTF-8 nor UTF-16 with a byte-order mark"},
        {"\"a\" = \"\xC0\xAF\";", "text that is neither UTF-8 nor UTF-16 with a byte-order mark"},
        {"\"a\" = \"\xED\xA0\x80\";", "text that is neither UTF-8 nor UTF-16 with a byte-order mark"},
        {"\xFF\xFE\x22", "UTF-16 text of an odd number of bytes"},
        {std::string("\xFF\xFE\x00\xD8\x22\x00", 6), "unpaired UTF-16 surrogate"},
        {std::string("\"a\" = \"b\";\n\0", 12), "line 2: expected a quoted text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string error;
        EXPECT_FALSE(StringsFile::parse(c.bytes, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(StringsFile, EmptyAndCommentOnlyTablesHaveNoEntries) {
    // A lone byte-order mark also counts as an empty table, not as an error.
    for (const std::string bytes : {"", "  \n", "// nothing\n/* at all */", "\xEF\xBB\xBF"}) {
        std::string error;
        const auto table = StringsFile::parse(bytes, error);
        ASSERT_TRUE(table) << error;
        EXPECT_TRUE(table->empty());
    }
}

TEST(StringsFile, MissingFileIsNoTable) {
    // No table at all, so a caller can tell a missing file from one without entries.
    EXPECT_FALSE(StringsFile::load("/nonexistent/Localizable.strings"));
}
