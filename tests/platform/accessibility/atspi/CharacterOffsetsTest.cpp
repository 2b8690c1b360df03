#include "platform/accessibility/atspi/CharacterOffsets.h"

#include <gtest/gtest.h>

namespace {

// "a😀中b": four characters, five UTF-16 units (the emoji is a surrogate pair) and nine bytes.
constexpr const char* kText = "a😀中b";

TEST(CharacterOffsets, CharactersBecomeUnitsAndBack) {
    struct Case {
        std::int64_t characters;
        std::int64_t units;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        EXPECT_EQ(platform::unitsForCharacters(kText, c.characters), c.units) << c.characters;
        EXPECT_EQ(platform::charactersForUnits(kText, c.units), c.characters) << c.units;
    }
}

TEST(CharacterOffsets, PositionsOutsideTheTextAreHeldToIt) {
    EXPECT_EQ(platform::unitsForCharacters(kText, 9), 5);
    EXPECT_EQ(platform::unitsForCharacters(kText, -1), 0);
    EXPECT_EQ(platform::charactersForUnits(kText, 9), 4);
    EXPECT_EQ(platform::charactersForUnits("", 3), 0);
    // Inside the surrogate pair: back to the emoji's start.
    EXPECT_EQ(platform::charactersForUnits(kText, 2), 1);
}

} // namespace
