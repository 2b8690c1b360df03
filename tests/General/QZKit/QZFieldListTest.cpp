#include "General/QZKit/QZFieldList.h"

#include "General/QZKit/SVModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

struct Spec {
    std::string name;
    std::int64_t count = 0;
    bool operator==(const Spec&) const = default;

    static const QZFieldList<Spec>& fieldList() {
        static const auto list = QZFieldList<Spec>().field("name", &Spec::name).field("count", &Spec::count);
        return list;
    }
};

struct Goods {
    std::optional<std::string> idStr;
    std::string title;
    bool onSale = false;
    std::int64_t stock = 0;
    std::uint16_t vid = 0;
    std::uint64_t serial = 0;
    double price = 0;
    std::optional<std::string> note;
    Json names;
    Spec spec;
    std::optional<Spec> extra;
    std::vector<Spec> specs;
    bool operator==(const Goods&) const = default;

    static const QZFieldList<Goods>& fieldList() {
        static const auto list = QZFieldList<Goods>()
                                     .field("idStr", &Goods::idStr, "id")
                                     .field("title", &Goods::title)
                                     .field("onSale", &Goods::onSale)
                                     .field("stock", &Goods::stock)
                                     .field("vid", &Goods::vid)
                                     .field("serial", &Goods::serial)
                                     .field("price", &Goods::price)
                                     .field("note", &Goods::note)
                                     .field("names", &Goods::names)
                                     .field("spec", &Goods::spec)
                                     .field("extra", &Goods::extra)
                                     .field("specs", &Goods::specs);
        return list;
    }
};

Goods sample() {
    Goods goods;
    goods.idStr = "g-7";
    goods.title = "鼠标 Mouse";
    goods.onSale = true;
    goods.stock = -3;
    goods.vid = 0x3151;
    goods.serial = std::numeric_limits<std::uint64_t>::max();
    goods.price = 19.9;
    goods.names = Json{{"en", "Mouse"}, {"zh-Hans", "鼠标"}};
    goods.spec = {"colour", 2};
    goods.specs = {{"a", 1}, {"b", 2}};
    return goods;
}

TEST(QZFieldList, FieldsKeepDeclarationOrderNamesKeysAndKinds) {
    std::vector<std::string> names;
    std::vector<QZFieldKind> kinds;
    for (const auto& field : Goods::fieldList()) {
        names.push_back(field.name());
        kinds.push_back(field.kind());
    }
    using K = QZFieldKind;
    EXPECT_EQ(names, (std::vector<std::string>{"idStr", "title", "onSale", "stock", "vid", "serial", "price",
                                               "note", "names", "spec", "extra", "specs"}));
    EXPECT_EQ(kinds, (std::vector<K>{K::OptionalText, K::Text, K::Bool, K::Int64, K::UInt64, K::UInt64,
                                     K::Double, K::OptionalText, K::Json, K::Json, K::Json, K::Json}));
    EXPECT_EQ(Goods::fieldList().find("idStr")->jsonKey(), "id");
    EXPECT_EQ(Goods::fieldList().find("missing"), nullptr);
}

TEST(QZFieldList, JsonRoundTripKeepsEveryValueAndLeavesAbsentOnesOut) {
    const Goods goods = sample();
    Json json = Goods::fieldList().toJson(goods);
    EXPECT_EQ(
        json.dump(),
        R"({"id":"g-7","title":"鼠标 Mouse","onSale":true,"stock":-3,"vid":12625,)"
        R"("serial":18446744073709551615,"price":19.9,"names":{"en":"Mouse","zh-Hans":"鼠标"},)"
        R"("spec":{"name":"colour","count":2},"specs":[{"name":"a","count":1},{"name":"b","count":2}]})");
    Goods back;
    Goods::fieldList().fromJson(back, Json::parse(json.dump()));
    EXPECT_EQ(back, goods);
}

TEST(QZFieldList, TextRoundTripRestoresTheRecordAsATableRowWould) {
    const Goods goods = sample();
    Goods back;
    for (const auto& field : Goods::fieldList())
        if (auto text = field.text(goods)) {
            EXPECT_TRUE(field.writeText(back, *text)) << field.name();
        }
    EXPECT_EQ(back, goods);
}

TEST(QZFieldList, DicFromObjectUsesDeclaredNamesAtEveryLevel) {
    Goods goods = sample();
    goods.idStr.reset();
    Json dictionary = dicFromObject(goods);
    EXPECT_FALSE(dictionary.contains("idStr")) << "an absent text is left out";
    EXPECT_FALSE(dictionary.contains("id"));
    EXPECT_EQ(dictionary["spec"], (Json{{"name", "colour"}, {"count", 2}}));
    EXPECT_EQ(arrayOrDicWithObject(goods.specs), dictionary["specs"]);
}

TEST(QZFieldList, TextFormIsWhatATableColumnHolds) {
    const Goods goods = sample();
    auto text = [&](const char* name) { return Goods::fieldList().find(name)->text(goods); };
    EXPECT_EQ(text("onSale"), "1");
    EXPECT_EQ(text("stock"), "-3");
    EXPECT_EQ(text("serial"), "18446744073709551615");
    EXPECT_EQ(text("price"), "19.9");
    EXPECT_EQ(text("note"), std::nullopt);
    EXPECT_EQ(text("spec"), R"({"name":"colour","count":2})");
}

struct TextCase {
    const char* field;
    const char* text;
    QZFieldValue expected;
};

class QZFieldFromText : public testing::TestWithParam<TextCase> {};

TEST_P(QZFieldFromText, ReadsTheTextTheLenientWay) {
    const TextCase& c = GetParam();
    Goods goods;
    const auto* field = Goods::fieldList().find(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->writeText(goods, c.text));
    EXPECT_EQ(field->read(goods), c.expected) << c.field << " from '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QZFieldFromText,
    testing::Values(TextCase{"stock", "  42 pieces", std::int64_t{42}},
                    TextCase{"stock", "-7", std::int64_t{-7}},
                    TextCase{"stock", "99999999999999999999", std::numeric_limits<std::int64_t>::max()},
                    TextCase{"vid", "70000", std::uint64_t{65535}}, TextCase{"vid", "-5", std::uint64_t{0}},
                    TextCase{"onSale", "YES", true}, TextCase{"onSale", "0", false},
                    TextCase{"price", "2.5kg", 2.5}, TextCase{"title", " as is ", std::string(" as is ")},
                    TextCase{"note", "", std::string()},
                    TextCase{"names", R"({"en":"A"})", Json{{"en", "A"}}},
                    TextCase{"spec", R"({"name":"n","count":"3"})", Json{{"name", "n"}, {"count", 3}}}));

struct JsonCase {
    const char* field;
    Json json;
    QZFieldValue expected;
};

class QZFieldFromJson : public testing::TestWithParam<JsonCase> {};

TEST_P(QZFieldFromJson, TakesServerValuesOfNeighbouringTypes) {
    const JsonCase& c = GetParam();
    Goods goods = sample();
    const auto* field = Goods::fieldList().find(c.field);
    EXPECT_TRUE(field->writeJson(goods, c.json));
    EXPECT_EQ(field->read(goods), c.expected) << c.field << " from " << c.json.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QZFieldFromJson,
    testing::Values(JsonCase{"title", 12, std::string("12")}, JsonCase{"title", 1.5, std::string("1.5")},
                    JsonCase{"title", true, std::string("1")}, JsonCase{"title", nullptr, std::string()},
                    JsonCase{"idStr", 1024, std::string("1024")},
                    JsonCase{"idStr", nullptr, std::monostate{}}, JsonCase{"stock", "7", std::int64_t{7}},
                    JsonCase{"stock", 3.9, std::int64_t{3}},
                    JsonCase{"stock", 1e30, std::numeric_limits<std::int64_t>::max()},
                    JsonCase{"vid", -1, std::uint64_t{0}}, JsonCase{"onSale", 0, false},
                    JsonCase{"price", "3.25", 3.25}, JsonCase{"extra", nullptr, std::monostate{}},
                    JsonCase{"specs", Json::array({{{"name", "only"}}, 5}),
                             Json::array({{{"name", "only"}, {"count", 0}}})}));

TEST(QZFieldList, ValuesAFieldCannotTakeAreLoggedAndLeaveItAlone) {
    platform::LogCapture log;
    const Goods before = sample();
    Goods goods = before;
    const auto& fields = Goods::fieldList();
    EXPECT_FALSE(fields.find("stock")->writeJson(goods, Json::array({1})));
    EXPECT_FALSE(fields.find("title")->writeJson(goods, Json::object()));
    EXPECT_FALSE(fields.find("spec")->writeJson(goods, "text"));
    EXPECT_FALSE(fields.find("names")->writeText(goods, "{not json"));
    fields.fromJson(goods, Json::array());
    EXPECT_EQ(goods, before);
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_TRUE(log.contains("field 'stock' cannot take a JSON array"));
}

TEST(QZFieldList, FromJsonSetsOnlyTheKeysGivenAndIgnoresUnknownOnes) {
    Goods goods = sample();
    Goods::fieldList().fromJson(
        goods, Json{{"title", "new"}, {"unknown", 1}, {"idStr", "by name is not a JSON key"}});
    Goods expected = sample();
    expected.title = "new";
    EXPECT_EQ(goods, expected);
}

// A record whose fields go through accessors, as records with storage rules behind their setters do.
class Counter {
public:
    std::int64_t value() const { return value_; }
    void setValue(std::int64_t value) {
        value_ = value;
        ++writes;
    }
    int writes = 0;

    static const QZFieldList<Counter>& fieldList() {
        static const auto list = QZFieldList<Counter>().field("value", &Counter::value, &Counter::setValue);
        return list;
    }

private:
    std::int64_t value_ = 0;
};

TEST(QZFieldList, AccessorFieldsReadThroughTheGetterAndWriteThroughTheSetter) {
    Counter counter;
    const auto& field = Counter::fieldList().fields().front();
    EXPECT_EQ(field.kind(), QZFieldKind::Int64);
    EXPECT_TRUE(field.writeText(counter, "12"));
    EXPECT_EQ(counter.value(), 12);
    EXPECT_EQ(counter.writes, 1);
    EXPECT_EQ(dicFromObject(counter), (Json{{"value", 12}}));
}

} // namespace
