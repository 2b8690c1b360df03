#include "General/QZKit/QZOrderedDictionary.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Dictionary = QZOrderedDictionary<std::string, std::string>;
using Keys = std::vector<std::string>;

Dictionary make(const Keys& keys) {
    Dictionary dictionary;
    for (const auto& key : keys)
        dictionary.setObject(key + "-value", key);
    return dictionary;
}

TEST(QZOrderedDictionary, UpdatingAKeyKeepsItsPlaceUnlessMoveToLastIsSet) {
    for (bool moveToLast : {false, true}) {
        QZOrderedDictionary<std::string, int> dictionary;
        dictionary.setMoveToLastWhenUpdateValue(moveToLast);
        dictionary.setObject(1, "a");
        dictionary.setObject(2, "b");
        dictionary.setObject(3, "a");
        EXPECT_EQ(dictionary.sortedKeys(), moveToLast ? Keys({"b", "a"}) : Keys({"a", "b"})) << moveToLast;
        EXPECT_EQ(*dictionary.objectForKey("a"), 3);
        EXPECT_EQ(dictionary.count(), 2u);
    }
}

TEST(QZOrderedDictionary, PositionalAccessFollowsTheOrder) {
    Dictionary dictionary = make({"z", "a", "m"});
    EXPECT_EQ(*dictionary.keyAtIndex(0), "z");
    EXPECT_EQ(*dictionary.objectAtIndex(2), "m-value");
    dictionary.setObjectAtIndex("changed", 1);
    EXPECT_EQ(*dictionary.objectForKey("a"), "changed");
    EXPECT_EQ(dictionary.reverseSortedKeys(), Keys({"m", "a", "z"}));
    EXPECT_EQ(dictionary.sortedValues(), Keys({"z-value", "changed", "m-value"}));
    EXPECT_EQ(dictionary.reverseSortedValues(), Keys({"m-value", "changed", "z-value"}));
    dictionary.removeObjectAtIndex(0);
    dictionary.removeObjectForKey("m");
    EXPECT_EQ(dictionary.sortedKeys(), Keys({"a"}));
    EXPECT_EQ(dictionary.objectForKey("z"), nullptr);
    dictionary.removeAllObjects();
    EXPECT_EQ(dictionary.count(), 0u);
    EXPECT_TRUE(dictionary.keysAndObjects().empty());
}

TEST(QZOrderedDictionary, InsertTakesAnExistingKeyOutFirst) {
    struct Case {
        Keys start;
        std::string key;
        std::size_t index;
        Keys expected;
    };
    const Case cases[] = {
        {{"a", "b"}, "a", 1, {"b", "a"}},
        {{"a", "b"}, "c", 0, {"c", "a", "b"}},
        {{"a", "b"}, "c", 2, {"a", "b", "c"}},
        {{"a", "b", "c"}, "c", 0, {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        Dictionary dictionary = make(c.start);
        dictionary.insertObject("new", c.key, c.index);
        EXPECT_EQ(dictionary.sortedKeys(), c.expected) << c.key << " at " << c.index;
        EXPECT_EQ(*dictionary.objectForKey(c.key), "new");
        EXPECT_EQ(dictionary.keysAndObjects().size(), c.expected.size());
    }
}

TEST(QZOrderedDictionary, PositionsBeyondTheEndAreLoggedAndChangeNothing) {
    platform::LogCapture log;
    Dictionary dictionary = make({"a", "b"});
    dictionary.setObjectAtIndex("x", 2);
    dictionary.insertObject("x", "c", 3);
    dictionary.insertObject("x", "a", 2);
    dictionary.removeObjectAtIndex(5);
    EXPECT_EQ(dictionary.keyAtIndex(2), nullptr);
    EXPECT_EQ(dictionary.objectAtIndex(9), nullptr);
    EXPECT_EQ(dictionary.sortedKeys(), Keys({"a", "b"}));
    EXPECT_EQ(dictionary.sortedValues(), Keys({"a-value", "b-value"}));
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_TRUE(log.contains("insertObject position 2 beyond 2"));
}

TEST(QZOrderedDictionary, BuildingFromPairsRefusesARepeatedKey) {
    auto built = Dictionary::initWithKeysAndObjects({{"b", "1"}, {"a", "2"}});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->sortedKeys(), Keys({"b", "a"}));
    EXPECT_FALSE(Dictionary::initWithKeysAndObjects({{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_EQ(Dictionary::initWithKeysAndObjects({})->count(), 0u);
}

TEST(QZOrderedDictionary, SortedKeysMustNameEachEntryOnce) {
    std::unordered_map<std::string, std::string> entries{{"a", "1"}, {"b", "2"}};
    auto built = Dictionary::initWithSortedKeys({"b", "a"}, entries);
    ASSERT_TRUE(built);
    EXPECT_EQ(*built->objectAtIndex(0), "2");
    EXPECT_FALSE(built->moveToLastWhenUpdateValue());

    platform::LogCapture log;
    EXPECT_FALSE(Dictionary::initWithSortedKeys({"a"}, entries));
    EXPECT_FALSE(Dictionary::initWithSortedKeys({"a", "c"}, entries));
    EXPECT_FALSE(Dictionary::initWithSortedKeys({"a", "a"}, entries));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(QZOrderedDictionary, CopyKeepsContentsAndTheMoveRule) {
    Dictionary original = make({"a", "b"});
    original.setMoveToLastWhenUpdateValue(true);
    Dictionary copy = original;
    copy.setObject("again", "a");
    EXPECT_EQ(copy.sortedKeys(), Keys({"b", "a"}));
    EXPECT_EQ(original.sortedKeys(), Keys({"a", "b"}));
}

TEST(QZOrderedDictionary, WalksGiveOrderPositionsAndStop) {
    Dictionary dictionary = make({"a", "b", "c"});
    std::string forward;
    dictionary.enumerateKeysAndObjectsUsingBlock(
        [&](const std::string& key, const std::string&, std::size_t index, bool& stop) {
            forward += key + std::to_string(index);
            stop = key == "b";
        });
    EXPECT_EQ(forward, "a0b1");
    std::string backward;
    dictionary.reverseEnumerateKeysAndObjectsUsingBlock(
        [&](const std::string& key, const std::string& value, std::size_t index, bool&) {
            backward += key + std::to_string(index) + value.substr(1) + " ";
        });
    EXPECT_EQ(backward, "c2-value b1-value a0-value ");
}

TEST(QZOrderedDictionary, WalkSurvivesTheBlockRemovingEntries) {
    Dictionary dictionary = make({"a", "b", "c"});
    std::string seen;
    dictionary.enumerateKeysAndObjectsUsingBlock(
        [&](const std::string& key, const std::string& value, std::size_t, bool&) {
            dictionary.removeObjectForKey("a");
            dictionary.removeObjectForKey("b");
            seen += key + "=" + value + ";";
        });
    EXPECT_EQ(seen, "a=a-value;c=c-value;");
    EXPECT_EQ(dictionary.sortedKeys(), Keys({"c"}));
}

TEST(QZOrderedDictionary, DescriptionListsEntriesInOrderAndIndentsNestedOnes) {
    using Numbers = QZOrderedDictionary<std::string, int>;
    EXPECT_EQ(Numbers::initWithKeysAndObjects({{"a", 1}, {"b", 2}})->description(),
              "{\n\t[0] a = 1;\n\t[1] b = 2;\n}");

    QZOrderedDictionary<std::string, QZOrderedDictionary<std::string, double>> outer;
    QZOrderedDictionary<std::string, double> inner;
    inner.setObject(1.5, "x");
    outer.setObject(inner, "in");
    EXPECT_EQ(outer.description(1), "\t{\n\t\t[0] in = \t\t{\n\t\t\t[0] x = 1.5;\n\t\t};\n\t}");
}

} // namespace
