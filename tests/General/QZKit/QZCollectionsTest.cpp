#include "General/QZKit/QZCollections.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Texts = std::vector<std::string>;
const Texts kWords{"alpha", "", "beta", "gamma", "beta"};

TEST(QZCollections, MapKeepsTheResultsInOrderAndStops) {
    auto lengths = qz_map(
        kWords, [](const std::string& word, std::size_t index, bool& stop) -> std::optional<std::size_t> {
            stop = index == 3;
            if (word.empty()) return std::nullopt;
            return word.size() * 10 + index;
        });
    EXPECT_EQ(lengths, (std::vector<std::size_t>{50, 42, 53}));
}

TEST(QZCollections, WhereKeepsMatchingElements) {
    auto picked =
        qz_where(kWords, [](const std::string& word, std::size_t, bool&) { return word.starts_with("b"); });
    EXPECT_EQ(picked, Texts({"beta", "beta"}));
}

TEST(QZCollections, FindStopsAtTheFirstResult) {
    int calls = 0;
    auto found =
        qz_find(kWords, [&](const std::string& word, std::size_t index, bool&) -> std::optional<std::size_t> {
            ++calls;
            if (word == "beta") return index;
            return std::nullopt;
        });
    EXPECT_EQ(found, 2u);
    EXPECT_EQ(calls, 3);
    auto none = qz_find(kWords, [](const std::string&, std::size_t, bool&) { return std::optional<int>(); });
    EXPECT_FALSE(none);
}

TEST(QZCollections, CombineConcatenatesTheBlocksLists) {
    auto letters = qz_combine(Texts{"ab", "", "c"}, [](const std::string& word, std::size_t, bool&) {
        return Texts(word.size(), word);
    });
    EXPECT_EQ(letters, Texts({"ab", "ab", "c"}));
}

TEST(QZCollections, IndexDictionaryKeepsTheLastIndexOfEqualElements) {
    auto indexes = qz_objectToIndexDictionary(kWords);
    EXPECT_EQ(indexes.size(), 4u);
    EXPECT_EQ(indexes.at("beta"), 4u);
    EXPECT_EQ(indexes.at("alpha"), 0u);
}

TEST(QZCollections, ReversingADictionaryRefusesSharedValues) {
    auto reversed = qz_reverseKeysAndObjectsDictionary(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    ASSERT_TRUE(reversed);
    EXPECT_EQ(*reversed, (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
    EXPECT_FALSE(
        qz_reverseKeysAndObjectsDictionary(std::unordered_map<std::string, int>{{"a", 1}, {"b", 1}}));
}

} // namespace
