/*
 * Checks the key layout tree, in which a mouse model holds keys, a key holds press types and a
 * press type holds actions. A lenient JSON reader fills the tree, codes in it are turned into
 * numbers, and names follow the UI language. The tests also follow a layout through its JSON text,
 * the user defaults and a relaunch, and check the rows built for DPI and polling rate. Tests that
 * touch the language or the user store first create a TestContext, since both are reached through
 * shared instances.
 */
#include "core/MouseModelSettingModel.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;
using OptionalText = std::optional<std::string>;

namespace {

// A model-info data object as the server sends it, wrong types included: numbers for texts, a number
// among the actions, names that are no dictionary, a press-type list that is no list.
constexpr const char* kReply = R"({
  "id": 731, "productId": "p-1", "productModelId": 56, "type": "mouse", "name": "S1", "memberId": null,
  "sno": "SN9", "first": true, "unknown": {"x": 1},
  "keyInfos": [
    {"id": "k-1", "key": "voice_key", "name": "语音键", "names": {"EN_US": "Voice key", "JA_JP": null},
     "edit": 1, "keyName": "voice", "opId": 3, "keyId": "4", "cmdId": "5", "parentId": "0", "keyUp": "0x01",
     "keyDown": "0x02", "sort": 2, "first": "0",
     "childs": [
       {"id": "p-1", "operation": "sk", "name": "单击",
        "childs": [
          {"id": "a-1", "cmd": "Action_VI", "first": "0", "name": "语音输入", "names": {"EN_US": "Voice typing"}},
          7,
          {"id": "a-2", "cmd": "Action_SK", "first": 1, "attr0": "cmd+c", "attr1": null, "attr2": 2.5}
        ]},
       {"id": "p-2", "operation": "lk", "childs": "not a list"}
     ]},
    {"id": "k-2", "key": "M_key", "names": "not a dictionary", "childs": null},
    "not a key"
  ]
})";

// Parses the text anew on each call, so a test may change its model without affecting another.
MouseModelSettingModel reply() {
    MouseModelSettingModel model;
    MouseModelSettingModel::fieldList().fromJson(model, Json::parse(kReply));
    return model;
}

// Builds a press type with one action per mark; a null mark leaves the action's first field unset.
// The counter is raised between the id and the name, so ids start at a0 and names at n1: the
// fourth action is a3 with the name n4.
KeySettingModel pressWithMarks(std::initializer_list<const char*> marks) {
    KeySettingModel press;
    int i = 0;
    for (const char* mark : marks) {
        KeySettingSubModel action;
        action.setIdStr("a" + std::to_string(i++));
        action.setName("n" + std::to_string(i));
        if (mark) action.setFirst(std::string(mark));
        press.childs().push_back(action);
    }
    return press;
}

} // namespace

TEST(KeyLayoutModels, ActionNumbersFromCodes) {
    // The order is the contract: a code's number is its position plus one, so Action_SK at
    // position 4 gives 5 and Action_ReportRate at position 24 gives 25. A code inserted in the
    // middle would shift the numbers of those after it.
    const char* codes[] = {"Action_IT",         "Action_VI",         "Action_VS",
                           "Action_VT",         "Action_SK",         "Action_OW",
                           "Action_OF",         "Action_OFJ",        "Action_ST",
                           "Action_FT",         "GO_HOME",           "DEL_OPT",
                           "Action_ENTER",      "Action_VI_VT",      "Action_VI_VT_CHANGE",
                           "Action_W_TAB",      "Action_DPI",        "Action_GPT",
                           "Action_copy",       "Action_paste",      "Action_forward",
                           "Action_back",       "Action_LockScreen", "Action_GetWord_Trans",
                           "Action_ReportRate", "Action_OM_AI"};
    KeySettingSubModel action;
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        action.setCmd(std::string(codes[i]));
        EXPECT_EQ(action.operationType(), i + 1) << codes[i];
    }
    // Codes must match exactly: a different case, an empty text, no value and a trailing space all
    // give 0. The same action object has just held a valid code, so a number left over from it
    // would show up here.
    for (const OptionalText& other :
         {OptionalText("action_it"), OptionalText(""), OptionalText(), OptionalText("Action_IT ")}) {
        action.setCmd(other);
        EXPECT_EQ(action.operationType(), 0u) << other.value_or("nil");
    }
}

TEST(KeyLayoutModels, KeyKindsAndPressTypesFromCodes) {
    // Matching is case-sensitive, as M_key against m_key shows. Auxiliary_set gives 0 like an
    // unknown code, so the number alone cannot identify that group.
    const std::pair<OptionalText, std::uint64_t> kinds[] = {
        {"dpi_set", 1}, {"center_key", 2}, {"voice_key", 3}, {"search_key", 4},    {"translate_key", 5},
        {"M_key", 6},   {"AI_key", 7},     {"m_key", 0},     {"Auxiliary_set", 0}, {std::nullopt, 0},
    };
    MouseSettingModel key;
    for (const auto& [code, number] : kinds) {
        key.setKey(code);
        EXPECT_EQ(key.keyType(), number) << code.value_or("nil");
    }
    // Only the lower-case codes count; SK, an empty text and no value all give 0.
    const std::pair<OptionalText, std::uint64_t> presses[] = {
        {"sk", 1}, {"dk", 2}, {"lk", 3}, {"SK", 0}, {"", 0}, {std::nullopt, 0},
    };
    KeySettingModel press;
    for (const auto& [code, number] : presses) {
        press.setOperation(code);
        EXPECT_EQ(press.keyPressType(), number) << code.value_or("nil");
    }
}

TEST(KeyLayoutModels, NameFollowsTheUILanguage) {
    platform::TestContext context;
    struct Case {
        Json names;
        OptionalText stored;
        std::uint64_t uiIndex;
        std::string expected;
    };
    // Each row gives the names, the stored name, the language index and the expected result. Index
    // 2 reads EN_US. When the entry is absent, null, a number or not in a dictionary at all, the
    // stored name is used, and without one the result is an empty text.
    const Case cases[] = {
        {{{"EN_US", "Copy"}}, "复制", 2, "Copy"},  {{{"EN_US", "Copy"}}, "复制", 0, "复制"},
        {{{"EN_US", nullptr}}, "复制", 2, "复制"}, {{{"EN_US", 5}}, std::nullopt, 2, ""},
        {"not a dictionary", "复制", 2, "复制"},   {nullptr, std::nullopt, 0, ""},
    };
    for (const auto& c : cases) {
        SVLanguageManager::sharedInstance().setUiLanguageIndex(c.uiIndex);
        MouseSettingModel key;
        KeySettingModel press;
        KeySettingSubModel action;
        // The three levels share the SVKeyLayoutItem base, so one set of cases covers the name
        // lookup for keys, press types and actions.
        for (SVKeyLayoutItem* item :
             {static_cast<SVKeyLayoutItem*>(&key), static_cast<SVKeyLayoutItem*>(&press),
              static_cast<SVKeyLayoutItem*>(&action)}) {
            item->setNames(c.names);
            item->setName(c.stored);
            EXPECT_EQ(item->name(), c.expected) << c.names.dump();
            // storedName() returns what was set, whatever the language, and keeps a missing name
            // apart from an empty one; name() turns both into an empty text.
            EXPECT_EQ(item->storedName(), c.stored);
        }
    }
}

TEST(KeyLayoutModels, LastMarkedActionWins) {
    platform::TestContext context;
    // Positions 1 and 3 are marked and the later one wins, which gives index 3, id a3 and name n4.
    auto press = pressWithMarks({"0", "1", "0", "1"});
    EXPECT_EQ(press.selectIndex(), 3);
    EXPECT_EQ(press.selectKey(), "a3");
    EXPECT_EQ(press.selectValue(), "n4");

    // Found once; the page's own pick then stands.
    press.setSelectIndex(1);
    EXPECT_EQ(press.selectIndex(), 1);
}

TEST(KeyLayoutModels, NoMarkedActionKeepsTheHeldIndex) {
    platform::TestContext context;
    // None of these is a mark: the text "true" counts no more than "0" or an unset field.
    auto press = pressWithMarks({"0", nullptr, "true", "0"});
    EXPECT_EQ(press.selectKey(), std::nullopt);
    EXPECT_EQ(press.selectValue(), std::nullopt);
    // 0 is also the index of a press type without a selection, so only an empty selectKey() tells
    // "nothing marked" from "first action chosen".
    EXPECT_EQ(press.selectIndex(), 0);
    press.setSelectIndex(2);
    // With no mark to find, reading the index must not reset the one the caller set.
    EXPECT_EQ(press.selectIndex(), 2);
    EXPECT_EQ(KeySettingModel().selectIndex(), 0);
}

TEST(KeyLayoutModels, ListsAreEmptyNotMissing) {
    MouseSettingModel key;
    EXPECT_TRUE(key.childs().empty());
    EXPECT_TRUE(KeySettingModel().childs().empty());
    EXPECT_TRUE(MouseModelSettingModel().keyInfos().empty());
}

TEST(KeyLayoutModels, ReplyWithWrongTypesIsReadLeniently) {
    platform::TestContext context;
    platform::LogCapture log;
    const auto model = reply();
    // Scalars of other types become text: the number 731 reads as "731", true as "1" and 2.5 as
    // "2.5". JSON null leaves the field without a value.
    EXPECT_EQ(model.modelId(), "731");
    EXPECT_EQ(model.productModelId(), "56");
    EXPECT_EQ(model.first(), "1");
    EXPECT_EQ(model.memberId(), std::nullopt);
    // keyInfos has three entries; the plain string is left out with a log line and the two objects
    // keep their order.
    ASSERT_EQ(model.keyInfos().size(), 2u);
    EXPECT_TRUE(log.contains("not an object; left out"));

    const auto& voice = model.keyInfos()[0];
    EXPECT_EQ(voice.idStr(), "k-1");
    EXPECT_EQ(voice.keyType(), 3u);
    EXPECT_EQ(voice.edit(), "1");
    EXPECT_EQ(voice.opId(), "3");
    EXPECT_EQ(voice.sort(), "2");
    EXPECT_EQ(voice.keyDown(), "0x02");
    ASSERT_EQ(voice.childs().size(), 2u);

    // This is a copy because model is const, while asking for the selected action records it in
    // the press type, as the round-trip test relies on.
    auto single = voice.childs()[0];
    EXPECT_EQ(single.keyPressType(), 1u);
    ASSERT_EQ(single.childs().size(), 2u); // the number among the actions is left out
    EXPECT_EQ(single.childs()[0].operationType(), 2u);
    const auto& shortcut = single.childs()[1];
    EXPECT_EQ(shortcut.operationType(), 5u);
    EXPECT_EQ(shortcut.first(), "1");
    EXPECT_EQ(shortcut.attr0(), "cmd+c");
    EXPECT_EQ(shortcut.attr1(), std::nullopt);
    EXPECT_EQ(shortcut.attr2(), "2.5");
    // Only a-2 is marked, by the number 1 read as "1". It stands third in the JSON but has index
    // 1, since positions are counted after the stray 7 has been dropped.
    EXPECT_EQ(single.selectKey(), "a-2");
    EXPECT_EQ(single.selectIndex(), 1);

    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    EXPECT_EQ(voice.name(), "Voice key");
    EXPECT_EQ(single.childs()[0].name(), "Voice typing");
    // The press type came without a names dictionary, so it keeps its Chinese name even though the
    // language is now English.
    EXPECT_EQ(single.name(), "单击");

    // A wrong type spoils only its own field: the operation beside the unusable childs is still
    // read as a long list of its own would be, giving 3, and the list stays empty.
    EXPECT_EQ(voice.childs()[1].keyPressType(), 3u);
    EXPECT_TRUE(voice.childs()[1].childs().empty());
    EXPECT_TRUE(log.contains("field 'childs' cannot take a JSON string"));

    const auto& mKey = model.keyInfos()[1];
    EXPECT_EQ(mKey.keyType(), 6u);
    // This key has neither a name nor a usable names dictionary, so nothing is left to fall back
    // on.
    EXPECT_EQ(mKey.name(), "");
    EXPECT_TRUE(mKey.childs().empty());
}

TEST(KeyLayoutModels, KeyInfosThatAreNoListGiveNoKeys) {
    platform::LogCapture log;
    // The first three texts are objects whose keyInfos has the wrong type; the last three are not
    // objects at all. Reading must neither throw nor add keys.
    for (const char* text : {R"({"id": "1", "keyInfos": {"id": "k"}})", R"({"keyInfos": 5})",
                             R"({"keyInfos": "x"})", R"([1, 2])", R"(null)", R"("text")"}) {
        MouseModelSettingModel model;
        MouseModelSettingModel::fieldList().fromJson(model, Json::parse(text));
        EXPECT_TRUE(model.keyInfos().empty()) << text;
    }
    // Six texts are read, so this asks for at least one log line per text on average.
    EXPECT_GE(log.lines.size(), 6u);
}

TEST(KeyLayoutModels, JsonRoundTripOfTheReplyAndOfTheStoredList) {
    platform::TestContext context;
    auto model = reply();
    model.keyInfos()[0].childs()[0].selectKey(); // the chosen action travels with the layout

    const Json written = MouseModelSettingModel::fieldList().toJson(model);
    // The id arrived as a number but is written as text, because the model holds it as text. Its
    // JSON name stays "id"; the member's own name, modelId, must not appear in the output.
    EXPECT_EQ(written["id"], "731");
    EXPECT_EQ(written["keyInfos"][0]["id"], "k-1");
    EXPECT_EQ(written["keyInfos"][0]["childs"][0]["selectKey"], "a-2");
    EXPECT_FALSE(written.contains("modelId"));
    MouseModelSettingModel readBack;
    // Going through dump() and parse() compares what survives as text, not just the JSON object in
    // memory.
    MouseModelSettingModel::fieldList().fromJson(readBack, Json::parse(written.dump()));
    EXPECT_EQ(readBack, model);

    // The key-function page keeps the list of keys as one JSON text.
    const std::string stored = MouseSettingModel::fieldList().toJson(model.keyInfos()).dump();
    const auto keys = MouseSettingModel::fieldList().listFromJson(Json::parse(stored));
    // Equality covers the nested lists too, so a field lost at a lower level would fail here.
    EXPECT_EQ(keys, model.keyInfos());
}

namespace {

// What the key-function page does with the layout: it hands the list of keys to the store and keeps it
// in the user defaults as one JSON text, which it reads back in the next run.
constexpr const char* kStoredLayout = "kMouseSettingArrKey";
// Takes the list from the page rather than from the store, so a change made through the store is
// saved only if both hold the same list.
void pageStoresTheLayout(platform::TestContext& context, const MouseSettingList& keys) {
    context.defaults.setString(kStoredLayout, MouseSettingModel::fieldList().toJson(keys).dump());
}
void pageReadsTheLayoutBack(platform::TestContext& context) {
    // The stored text is dereferenced unchecked, so the layout must have been saved before this is
    // called.
    const auto stored = Json::parse(*context.defaults.stringForKey(kStoredLayout));
    SVUserInfoData::sharedInstance().setMouseSettingArr(
        std::make_shared<MouseSettingList>(MouseSettingModel::fieldList().listFromJson(stored)));
}

} // namespace

TEST(KeyLayoutModels, AChangeThroughTheStoresListOutlivesARelaunch) {
    platform::TestContext context;
    auto page = std::make_shared<MouseSettingList>(reply().keyInfos());
    // The store and the page share one list through the shared pointer. A copy here would leave
    // the page saving the old marks.
    SVUserInfoData::sharedInstance().setMouseSettingArr(page);
    // The command editor and the row handlers change leaves through the store's list ...
    auto& press = SVUserInfoData::sharedInstance().mouseSettingArr()->at(0).childs()[0];
    // In the reply a-2 is the marked action. The marks are swapped, so reading a-1 back later
    // proves that the change was saved and not just the original reply.
    press.childs()[0].setFirst(std::string("1"));
    press.childs()[1].setFirst(std::string("0"));
    press.childs()[1].setAttr0(std::string("⌘⇧4"));
    // ... and the page saves the list it holds.
    pageStoresTheLayout(context, *page);

    context.relaunch();
    // The relaunch must leave the store without a list; otherwise the checks below could pass on
    // the old one without reading the defaults.
    EXPECT_EQ(SVUserInfoData::sharedInstance().mouseSettingArr(), nullptr);
    pageReadsTheLayoutBack(context);
    auto& read = SVUserInfoData::sharedInstance().mouseSettingArr()->at(0).childs()[0];
    EXPECT_EQ(read.selectKey(), "a-1");
    // The selected index is worked out again from the marks: a-1 is the first action, hence 0.
    EXPECT_EQ(read.selectIndex(), 0);
    EXPECT_EQ(read.childs()[1].attr0(), "⌘⇧4");
    EXPECT_EQ(read.childs()[1].operationType(), 5u);
}

TEST(KeyLayoutModels, AuxiliaryGroup) {
    platform::TestContext context;
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    // The group starts with no press types at all, unlike the DPI group, which comes with one.
    const auto group = MouseSettingModel::createMouseAuxiliarySetModel();
    EXPECT_EQ(group.name(), "Auxiliary Settings");
    EXPECT_EQ(group.key(), "Auxiliary_set");
    EXPECT_EQ(group.keyType(), 0u);
    EXPECT_TRUE(group.childs().empty());

    // Without a press type the rows have nowhere to go.
    auto copy = group;
    copy.updateAuxiliarySetItems();
    copy.updateDPIItems();
    EXPECT_EQ(copy, group);
}

TEST(KeyLayoutModels, DpiRowsMarkTheDevicesStep) {
    platform::TestContext context;
    auto& store = SVUserInfoData::sharedInstance();
    // The device's DPI is a step, not a resolution: step 2 must mark row 2, 1200dpi. It is set
    // before the rows are built because the update reads it from the store.
    store.mouseInfoItem().setDpi(2);
    auto group = MouseSettingModel::createMouseDPIModel();
    EXPECT_EQ(group.storedName(), "DPI");
    EXPECT_EQ(group.keyType(), 1u);
    ASSERT_EQ(group.childs().size(), 1u);
    EXPECT_EQ(group.childs()[0].storedName(), "");

    // Nine blank rows are put in first: getting exactly four afterwards shows that the update
    // replaces rows instead of appending to them.
    group.childs()[0].childs().resize(9); // earlier rows go
    group.updateDPIItems();
    const auto& rows = group.childs()[0].childs();
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"800dpi", "1000dpi", "1200dpi", "1600dpi"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The stored name is compared because name() could depend on the UI language.
        EXPECT_EQ(rows[i].storedName(), names[i]);
        EXPECT_EQ(rows[i].cmd(), "Action_IT");
        EXPECT_EQ(rows[i].first(), i == 2 ? "1" : "0");
    }
}

TEST(KeyLayoutModels, PollingRateRowsMarkTheCurrentRate) {
    platform::TestContext context;
    auto& store = SVUserInfoData::sharedInstance();
    store.setReportRate(500);
    // The rates mix texts, a number and null. They are compared with the current rate as text, so
    // the number 500 becomes "500" and is marked, while "1000Hz" keeps its unit and null gives a
    // row with an empty name.
    store.setReportRateArr(Json::array({"125", 500, "1000Hz", nullptr}));
    auto group = MouseSettingModel::createMouseAuxiliarySetModel();
    // The rows go into the first press type, which this group lacks when created; without this
    // line the update would add nothing and childs()[0] below would not exist.
    group.childs().emplace_back();
    group.updateAuxiliarySetItems();
    const auto& rows = group.childs()[0].childs();
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"125", "0"}, {"500", "1"}, {"1000Hz", "0"}, {"", "0"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].storedName(), expected[i].first);
        EXPECT_EQ(rows[i].first(), expected[i].second);
        // 25 is the number of Action_ReportRate in the code list tested above.
        EXPECT_EQ(rows[i].operationType(), 25u);
    }
    // Having no rate list at all clears the earlier four rows but keeps the press type that held
    // them.
    store.setReportRateArr(std::nullopt);
    group.updateAuxiliarySetItems();
    EXPECT_TRUE(group.childs()[0].childs().empty());
}
