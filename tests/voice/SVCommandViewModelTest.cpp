/*
 * Exercises the stored voice commands and hot words from the server's reply through the database
 * table to the lists in memory. A test plants rows, prepares the server's answer, makes a request
 * and waits, then compares the table, the lists and the address sent. Hot words are the rows of
 * type "phrase": they share a table with the custom commands but are listed by a second model, so
 * a refresh, create or delete touches both. An empty list in memory is filled from the table at
 * the next read, which the tests use to force a reload.
 */
#include "General/QZKit/NSString+QZ.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVURLEncoding.h"
#include "voice/CommandStoreFixture.h"
#include "voice/SVHotWordViewModel.h"

namespace {

using Records = std::vector<SVVoiceCommandItem>;

// Builds a success reply from the same field list the records are parsed with, so a test can
// compare what comes back with the records it put in.
std::string replyWith(const std::string& key, const Records& records) {
    nlohmann::ordered_json reply{{"rc", 0}, {"msg", "ok"}};
    reply[key] = SVVoiceCommandItem::fieldList().toJson(records);
    return reply.dump();
}

TEST(SVVoiceCommandItemTypes, IndexComparesTheTypeExactlyAndAnOutsideIndexEmptiesIt) {
    // Reading is forgiving: a wrong capital, an empty type and an absent one all give 0, the index
    // of "file".
    const std::pair<std::optional<std::string>, std::int64_t> reads[] = {
        {"file", 0},   {"folder", 1},  {"website", 2}, {"shortcuts", 3}, {"text", 4},
        {"phrase", 5}, {"Website", 0}, {"", 0},        {std::nullopt, 0}};
    for (const auto& [type, index] : reads) {
        SVVoiceCommandItem item;
        item.setCmdType(type);
        EXPECT_EQ(item.typeIndex(), index) << type.value_or("(absent)");
    }
    // Writing is not the reverse of that. An index outside 0 to 5 stores an empty type, which
    // would then read back as 0.
    const std::pair<std::int64_t, std::string> writes[] = {
        {3, "shortcuts"}, {5, "phrase"}, {6, ""}, {-1, ""}};
    for (const auto& [index, type] : writes) {
        SVVoiceCommandItem item;
        item.setTypeIndex(index);
        EXPECT_EQ(item.cmdType(), type) << index;
    }
}

class SVCommandViewModelTest : public CommandStoreFixture {
protected:
    // Refreshes the device's commands and waits for the callback.
    std::pair<bool, std::variant<SVVoiceCommandList, SVError>> refresh() {
        // Stays empty until the callback runs, which is how the wait below tells a reply from
        // none.
        std::optional<std::pair<bool, std::variant<SVVoiceCommandList, SVError>>> outcome;
        store().requestNetCustomizeCmdList(
            [&](bool success, const auto& result) { outcome.emplace(success, result); });
        EXPECT_TRUE(await([&] { return outcome.has_value(); }));
        // If no callback came in time, a failure with an empty error is returned, so the caller's
        // checks fail in the normal way and no exception is thrown.
        return outcome.value_or(std::pair{false, SVError{}});
    }
    // Adds up over a whole test, so each later wait asks for a higher count.
    int calls = 0;
    bool lastSuccess = false;
    // Counts the calls but keeps the outcome of the latest one only.
    SVHttpCallback counting() {
        return [this](bool success, const SVHttpResult&) {
            ++calls;
            lastSuccess = success;
        };
    }
};

TEST_F(SVCommandViewModelTest, ARowReadsBackWithTheTypeItsIndexNamesAndAbsentFieldsStayAbsent) {
    SVVoiceCommandItem untyped;
    untyped.setCustomCmd("bare");
    // The table stores the type's index, not its name. "Website" and the missing type both go in
    // as 0 and so come back as "file".
    plant(SVCommandTables::kCustomize,
          {command("a", "x", "Website"), command("b", "y", "phrase"), untyped, command("d", "z", "text")});
    const auto back = rows(SVCommandTables::kCustomize);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].cmdType(), "file");
    EXPECT_EQ(back[1].cmdType(), "phrase");
    EXPECT_EQ(back[2].cmdType(), "file");
    EXPECT_EQ(back[2].customName(), std::nullopt);
    EXPECT_EQ(back[2].cmdWord(), std::nullopt);
    EXPECT_EQ(back[3].cmdType(), "text");
    // The index goes in as decimal text and an absent field as NULL.
    const auto raw = tables().selectAllDataBaseWithtableName(SVCommandTables::kCustomize);
    EXPECT_EQ(raw[1]["typeIndex"], "5");
    // A NULL column is left out of the raw row, and this is what lets an absent field stay apart
    // from an empty one.
    EXPECT_FALSE(raw[2].contains("customName"));
}

// One server reply with the outcome the callback should report and the rows the table should hold
// afterwards.
struct RefreshCase {
    std::string name;
    std::string reply;
    bool success;
    Records table;
};

TEST_F(SVCommandViewModelTest, ARefreshMakesTheTableTheServersListAndAFailureOrAMalformedReplyKeepsIt) {
    const Records before{command("old1", "/a"), command("old2", "/b", "phrase")};
    const Records fresh{command("new1", "/c"), command("new2", "https://x", "website")};
    // A reply without any list is a success that empties the table. Data of the wrong type also
    // reports success but leaves the old rows, so the success flag does not say that the table
    // changed.
    const RefreshCase cases[] = {
        {"same count, other contents", replyWith("data", fresh), true, fresh},
        {"empty data uses cmds",
         R"({"rc":0,"data":[],"cmds":[{"cmdType":"text","customCmd":"hi","customName":"hello"}]})",
         true,
         {command("hi", "hello", "text")}},
        {"no arrays", R"({"rc":0,"msg":"ok"})", true, {}},
        {"server failure", R"({"rc":7,"msg":"busy"})", false, before},
        {"malformed data", R"({"rc":0,"data":"none"})", true, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tables().delectAllDataBaseWithtableName(SVCommandTables::kCustomize, {});
        plant(SVCommandTables::kCustomize, before);
        // Emptying the list makes the next read load this case's rows. Without it the list left by
        // the previous case would be compared. Only old1 appears, because old2 is a phrase.
        store().setCustomizeCmdListArray({});
        ASSERT_EQ(values(store().customizeCmdListArray()), Records{before[0]});
        answer("GET", "/deviceCmd", c.reply);

        const auto [success, result] = refresh();
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(rows(SVCommandTables::kCustomize), c.table);
        if (success) {
            Records commands;
            // The table holds hot words too, but the callback's list must not, so they are taken
            // out of the expected rows.
            for (const auto& row : c.table)
                if (row.typeIndex() != SVVoiceCommandItem::Phrase) commands.push_back(row);
            EXPECT_EQ(values(std::get<SVVoiceCommandList>(result)), commands);
        } else {
            EXPECT_EQ(std::get<SVError>(result), (SVError{"busy", 7}));
            // Without this check a failure could keep the table and still empty the list in
            // memory.
            EXPECT_EQ(values(store().customizeCmdListArray()), Records{before[0]});
        }
    }
}

TEST_F(SVCommandViewModelTest, TheCommonRefreshReplacesDifferentRowsAndAFailureKeepsTheList) {
    SVVoiceCommandItem open;
    open.setCmdType("website");
    open.setCmdWord("open news");
    open.setCmdExecute("news.example");
    plant(SVCommandTables::kCommon, {open});
    // Also loads the list into memory, so the later comparison shows that a loaded list is
    // replaced, not merely read for the first time.
    ASSERT_EQ(values(store().commonCmdListArray()), Records{open});

    SVVoiceCommandItem other = open;
    // The number of rows stays at one and only a word differs, so comparing counts would not be
    // enough to notice the change.
    other.setCmdWord("open mail");
    answer("POST", "/commonCmd", replyWith("data", {other}));
    store().requestNetCommonCmdList();
    // This request takes no callback, so the test watches the table itself.
    EXPECT_TRUE(await([&] { return rows(SVCommandTables::kCommon) == Records{other}; }));
    EXPECT_EQ(values(store().commonCmdListArray()), Records{other});

    answer("POST", "/commonCmd", R"({"rc":3,"msg":"down"})");
    store().requestNetCommonCmdList();
    // A failure changes nothing that could be waited for, so the test waits for the server's
    // second answer.
    ASSERT_TRUE(awaitReplies(2));
    EXPECT_EQ(values(store().commonCmdListArray()), Records{other});
    EXPECT_EQ(rows(SVCommandTables::kCommon), Records{other});
}

TEST_F(SVCommandViewModelTest, ACreateSendsItsNineParametersAndTheTableBecomesTheServersListOnce) {
    auto& device = SVUserInfoData::sharedInstance().mouseInfoItem();
    // The numbers appear in decimal in the address: 0x1d57 is 7511 and 0x130 is 304. The space in
    // the serial number below becomes %20.
    device.setVid(0x1d57);
    device.setPid(0x130);
    device.setSn("SN 7");
    plant(SVCommandTables::kCustomize, {command("stale", "/s")});
    // Puts the hot word into memory before the server's list brings it again. The string checked
    // further down must read "hot" and not "hot,hot".
    SVHotWordViewModel::sharedInstance().setHotWordListArray(
        {std::make_shared<SVVoiceCommandItem>(command("hot", "", "phrase"))});
    const Records saved{command("news", "https://n", "website"), command("hot", "", "phrase")};
    answer("GET", "/saveDeviceCmd", replyWith("data", saved));

    SVVoiceCommandItem created;
    created.setCustomCmd("news");
    created.setCmdType("website");
    store().requestCreateCustomizeCmd(std::make_shared<SVVoiceCommandItem>(created), counting());
    ASSERT_TRUE(await([&] { return calls > 0; }));
    EXPECT_TRUE(lastSuccess);
    EXPECT_EQ(rows(SVCommandTables::kCustomize), saved);
    // All nine parameters are sent in this order. customName was never set on the record and still
    // goes out, with an empty value.
    EXPECT_EQ(server.requests().back().target,
              "/api/saveDeviceCmd?vid=7511&pid=304&sn=SN%207&channelName=SV&macAddr=" +
                  SVURLEncoding::queryValue(NSStringQZ::sv_getMacAddress().value_or("")) +
                  "&clientversion=1.0.0&customName=&customCmd=news&cmdType=website");
    // The phrase of the reply is in the table but not among the commands.
    EXPECT_EQ(values(store().customizeCmdListArray()), Records{saved[0]});
    EXPECT_EQ(SVHotWordViewModel::sharedInstance().getLocalHotWordListString(), "hot");

    // An empty list, and a table that cannot be written, still call back once with the server's success.
    answer("GET", "/saveDeviceCmd", replyWith("data", {}));
    store().requestCreateCustomizeCmd(std::make_shared<SVVoiceCommandItem>(created), counting());
    ASSERT_TRUE(await([&] { return calls > 1; }));
    EXPECT_TRUE(lastSuccess);
    EXPECT_TRUE(rows(SVCommandTables::kCustomize).empty());

    // With the table gone, the reply's rows cannot be written. The callback must still report what
    // the server said.
    ASSERT_TRUE(tables().delectTableWithtableName(SVCommandTables::kCustomize));
    answer("GET", "/saveDeviceCmd", replyWith("data", saved));
    store().requestCreateCustomizeCmd(std::make_shared<SVVoiceCommandItem>(created), counting());
    ASSERT_TRUE(await([&] { return calls > 2; }));
    ASSERT_TRUE(awaitReplies(3));
    // Gives callbacks that are already queued a chance to run, so that a second call for the same
    // request would show in the count.
    context.loop.pumpUntil([] { return false; }, 0);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(lastSuccess);
}

TEST_F(SVCommandViewModelTest, AFailedCreateOrDeleteChangesNothingAndNoRecordSendsNothing) {
    plant(SVCommandTables::kCustomize, {command("keep", "/k")});
    answer("GET", "/saveDeviceCmd", R"({"rc":9,"msg":"full"})");
    answer("GET", "/deleteDeviceCmd", R"({"rc":9,"msg":"locked"})");
    // Keeps the pointer itself, so the check after the failures proves that the same object is
    // still listed and not an equal copy.
    const auto keep = store().customizeCmdListArray().front();
    store().requestCreateCustomizeCmd(std::make_shared<SVVoiceCommandItem>(command("new", "/n")), counting());
    store().requestDeleteCustomizeCmd(keep, counting());
    ASSERT_TRUE(await([&] { return calls == 2; }));
    EXPECT_FALSE(lastSuccess);
    EXPECT_EQ(rows(SVCommandTables::kCustomize), Records{command("keep", "/k")});
    EXPECT_EQ(store().customizeCmdListArray().front(), keep);

    // Both requests above reached the server. A null record must not add a third.
    store().requestCreateCustomizeCmd(nullptr, counting());
    store().requestDeleteCustomizeCmd(nullptr, counting());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(SVCommandViewModelTest, ADeleteDropsThatRecordFromItsListAndEveryRowWithItsWord) {
    // Two commands share the word "w", and one row is a hot word. That gives three commands in
    // memory out of four rows.
    plant(SVCommandTables::kCustomize, {command("w", "/1"), command("other", "/2"),
                                        command("w", "/3", "folder"), command("hot", "", "phrase")});
    answer("GET", "/deleteDeviceCmd", R"({"rc":0,"data":null})");
    const auto commands = store().customizeCmdListArray();
    ASSERT_EQ(commands.size(), 3u);
    store().requestDeleteCustomizeCmd(commands[0], counting());
    ASSERT_TRUE(await([&] { return calls == 1; }));
    EXPECT_TRUE(lastSuccess);
    // By identity: the equal-worded record stays in memory; the table loses both rows.
    EXPECT_EQ(store().customizeCmdListArray(), (SVVoiceCommandList{commands[1], commands[2]}));
    EXPECT_EQ(rows(SVCommandTables::kCustomize),
              (Records{command("other", "/2"), command("hot", "", "phrase")}));
    // The first 24 characters take in the path and the start of the query, enough to tell this
    // request from a create.
    EXPECT_EQ(server.requests().back().target.substr(0, 24), "/api/deleteDeviceCmd?vid");
    EXPECT_NE(server.requests().back().target.find("&clientversion=1.0.0&customCmd=w"), std::string::npos);

    auto& hotWords = SVHotWordViewModel::sharedInstance();
    const auto hot = hotWords.hotWordListArray();
    ASSERT_EQ(hot.size(), 1u);
    // A hot word goes through the same delete call as a command. It has to leave the hot word list
    // and the table, while the two remaining commands stay.
    store().requestDeleteCustomizeCmd(hot[0], counting());
    ASSERT_TRUE(await([&] { return calls == 2; }));
    EXPECT_EQ(store().customizeCmdListArray().size(), 2u);
    EXPECT_TRUE(hotWords.hotWordListArray().empty());
    EXPECT_EQ(rows(SVCommandTables::kCustomize), Records{command("other", "/2")});
}

TEST_F(SVCommandViewModelTest, WithOnlyHotWordsTheCommandListIsEmptyAndReadsTheTableEachTime) {
    plant(SVCommandTables::kCustomize, {command("hot", "", "phrase")});
    // An empty result is not remembered as loaded, so the row planted next is found by the
    // following read.
    EXPECT_TRUE(store().customizeCmdListArray().empty());
    plant(SVCommandTables::kCustomize, {command("late", "/l")});
    EXPECT_EQ(values(store().customizeCmdListArray()), Records{command("late", "/l")});
}

struct HotWordCase {
    std::string name;
    std::vector<std::string> words;
    std::string joined;
};

TEST_F(SVCommandViewModelTest, TheHotWordStringJoinsTheWordsWithCommas) {
    // An empty word at the front leaves no comma behind, giving "beta" and not ",beta". In the
    // middle it does leave one, giving "a,,c".
    const HotWordCase cases[] = {{"none", {}, ""},
                                 {"two words", {"alpha", "beta"}, "alpha,beta"},
                                 {"empty first", {"", "beta"}, "beta"},
                                 {"empty middle", {"a", "", "c"}, "a,,c"}};
    for (const auto& c : cases) {
        tables().delectAllDataBaseWithtableName(SVCommandTables::kCustomize, {});
        Records phrases;
        for (const auto& word : c.words)
            phrases.push_back(command(word, "", "phrase"));
        plant(SVCommandTables::kCustomize, phrases);
        // Clears the words of the previous case from memory, so the string is built from the rows
        // just planted.
        SVHotWordViewModel::sharedInstance().setHotWordListArray({});
        EXPECT_EQ(SVHotWordViewModel::sharedInstance().getLocalHotWordListString(), c.joined) << c.name;
    }
}

} // namespace
