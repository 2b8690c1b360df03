#include "General/QZKit/QZAttributedString.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

const ui::Font kFont = ui::Font::systemFont(14);
const ui::Font kBold = ui::Font::systemFont(14, 0.4);
const ui::Color kRed{1, 0, 0, 1};
const ui::Color kBlue{0, 0, 1, 1};

// The positions, in UTF-16 code units, that carry the given colour.
std::vector<std::size_t> colouredAt(const ui::AttributedString& string, const ui::Color& color,
                                    std::size_t length) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < length; ++i)
        if (string.attributesAtIndex(i).foregroundColor == color) positions.push_back(i);
    return positions;
}

TEST(QZAttributedString, BuilderNeedsTextFontAndColour) {
    auto built = qz_attributedStringWithString("Hi", kFont, kRed);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->string(), "Hi");
    EXPECT_EQ(built->attributesAtIndex(1).font, kFont);
    EXPECT_EQ(built->attributesAtIndex(1).foregroundColor, kRed);
    EXPECT_FALSE(built->attributesAtIndex(2).font) << "nothing past the end";

    EXPECT_FALSE(qz_attributedStringWithString("", kFont, kRed));
    EXPECT_FALSE(qz_attributedStringWithString("Hi", std::nullopt, kRed));
    EXPECT_FALSE(qz_attributedStringWithString("Hi", kFont, std::nullopt));
}

TEST(QZAttributedString, MutableBuilderKeepsTheTextWhenItCannotStyleIt) {
    auto plain = qz_mutableAttributedStringWithString("Hi", std::nullopt, kRed);
    EXPECT_EQ(plain.string(), "Hi");
    EXPECT_TRUE(plain.spans().empty());
    EXPECT_EQ(qz_mutableAttributedStringWithString("Hi", kFont, kRed).spans().size(), 1u);
}

TEST(QZAttributedString, UpdateTouchesOnlyWhatIsGiven) {
    auto string = qz_mutableAttributedStringWithString("abcd", kFont, kRed);
    qz_updateWithFont(string, std::nullopt, kBlue, ui::AttributedString::Range{1, 2});
    qz_updateWithFont(string, kBold, std::nullopt, ui::AttributedString::Range{2, 2});
    EXPECT_EQ(colouredAt(string, kBlue, 4), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(string.attributesAtIndex(1).font, kFont);
    EXPECT_EQ(string.attributesAtIndex(3).font, kBold);
    EXPECT_EQ(string.attributesAtIndex(3).foregroundColor, kRed);
}

TEST(QZAttributedString, RangesCountUtf16AndOneBeyondTheTextChangesNothing) {
    platform::LogCapture log;
    // "é" is one UTF-16 unit and "😀" two, so the text is 4 units long.
    ui::AttributedString string("é😀x");
    qz_updateWithFont(string, std::nullopt, kRed, ui::AttributedString::Range{3, 1});
    qz_updateWithFont(string, std::nullopt, kBlue, ui::AttributedString::Range{3, 2});
    qz_updateWithFont(string, std::nullopt, kBlue, ui::AttributedString::Range{5, 0});
    EXPECT_EQ(colouredAt(string, kRed, 4), (std::vector<std::size_t>{3}));
    EXPECT_EQ(string.spans().size(), 1u);
    EXPECT_EQ(log.lines.size(), 2u);
    qz_updateWithFont(string, kBold, std::nullopt);
    EXPECT_EQ(string.spans().back().range, (ui::AttributedString::Range{0, 4}));
}

TEST(QZAttributedString, PatternStylesEveryMatchIgnoringCase) {
    ui::AttributedString string("😀ABC and abc, AbC");
    qz_updateWithFont(string, std::nullopt, kRed, std::string("abc"));
    EXPECT_EQ(colouredAt(string, kRed, 19), (std::vector<std::size_t>{2, 3, 4, 10, 11, 12, 15, 16, 17}));
}

TEST(QZAttributedString, PatternThatDoesNotCompileChangesNothing) {
    platform::LogCapture log;
    ui::AttributedString string("abc");
    qz_updateWithFont(string, kFont, kRed, std::string("(abc"));
    EXPECT_TRUE(string.spans().empty());
    EXPECT_TRUE(log.contains("pattern does not compile"));
}

} // namespace
