#include "General/QZKit/QZUTF16.h"

#include <gtest/gtest.h>

namespace {

TEST(QZUTF16, LengthCountsUTF16Units) {
    const struct {
        std::string text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"你好", 2},
        {"😀", 2},
        {"a😀b", 4},
        {"👍🏽", 4},    // emoji with a skin-tone modifier: two supplementary characters
        {"e\xCC\x81", 2},   // e and a combining acute accent
        {"\xFF", 1},        // a stray byte counts as one replacement character
        {"\xE4\xBD", 1},    // a character cut short
        {"\xC0\xAF", 2},    // an overlong form: two bad bytes
        {"\xED\xA0\x80", 3} // a surrogate written in UTF-8 is not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(QZUTF16::length(c.text), c.units) << c.text;
}

TEST(QZUTF16, ValidUTF8) {
    EXPECT_TRUE(QZUTF16::isValidUTF8(""));
    EXPECT_TRUE(QZUTF16::isValidUTF8("a你😀"));
    EXPECT_TRUE(QZUTF16::isValidUTF8(std::string("a\0b", 3)));
    for (const char* bad : {"\xFF", "a\xE4\xBD", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(QZUTF16::isValidUTF8(bad)) << bad;
}

TEST(QZUTF16, UnitsRoundTripAndLoneSurrogatesBecomeReplacement) {
    const std::string text = "A你😀";
    const std::u16string units = QZUTF16::toUnits(text);
    EXPECT_EQ(units, (std::u16string{u'A', u'你', 0xD83D, 0xDE00}));
    EXPECT_EQ(QZUTF16::fromUnits(units), text);
    EXPECT_EQ(QZUTF16::fromUnits(std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");
    EXPECT_EQ(QZUTF16::fromUnits(std::u16string{0xDE00, u'b'}), "\xEF\xBF\xBD"
                                                                "b");
}

TEST(QZUTF16, SubstringNeverCutsACharacterInHalf) {
    const std::string text = "a😀b你";
    const struct {
        std::size_t location, length;
        std::string expected;
    } cases[] = {
        {0, 1, "a"},    {1, 2, "😀"},  {1, 1, ""}, // the end inside the pair moves back
        {2, 2, "😀b"},                             // so does the start
        {0, 100, text}, {4, 1, "你"}, {5, 3, ""}, {100, 1, ""}, {1, SIZE_MAX, "😀b你"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QZUTF16::substring(text, c.location, c.length), c.expected)
            << c.location << "," << c.length;
}

TEST(QZUTF16, OffsetsBetweenBytesAndUnits) {
    const std::string text = "a😀b";
    EXPECT_EQ(QZUTF16::byteOffset(text, 1), 1u);
    EXPECT_EQ(QZUTF16::byteOffset(text, 3), 5u);
    EXPECT_EQ(QZUTF16::byteOffset(text, 9), text.size());
    EXPECT_EQ(QZUTF16::unitOffset(text, 5), 3u);
    EXPECT_EQ(QZUTF16::unitOffset(text, 99), 4u);
}

TEST(QZUTF16, RangeOfCountsInUnits) {
    EXPECT_EQ(QZUTF16::rangeOf("你好😀世界", "世界"), (QZUTF16::Range{4, 2}));
    EXPECT_EQ(QZUTF16::rangeOf("a😀", "😀"), (QZUTF16::Range{1, 2}));
    EXPECT_FALSE(QZUTF16::rangeOf("abc", "d"));
    EXPECT_FALSE(QZUTF16::rangeOf("abc", ""));
}

} // namespace
