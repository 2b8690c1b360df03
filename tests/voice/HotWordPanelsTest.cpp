// The hot-word entry panel and list against the store on a local server and a real table file: what one
// create sends, how typing, Return and focus feed the entries, and what success and failure leave.
#include "core/net/SVURLEncoding.h"
#include "voice/AddHotWordView.h"
#include "voice/CommandPanelFixture.h"
#include "voice/HotWordView.h"
#include "voice/SVHotWordViewModel.h"

namespace {

constexpr std::uint16_t kReturn = 36;

// Holds both panels side by side, as they meet only through the store: the entry panel saves words
// and the list shows what the store then holds.
class HotWordPanelsTest : public CommandPanelFixture {
protected:
    HotWordPanelsTest() {
        entry = AddHotWordView::create();
        words = HotWordView::create();
        const auto& content = window->contentView();
        // Both panels join the content before any constraint is made, because the list is
        // constrained to the entry panel as well as to the content.
        content->addSubview(entry);
        content->addSubview(words);
        entry->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(content->leftAnchor()).offset(15);
            m.top().equalTo(content->topAnchor()).offset(10);
            m.bottom().equalTo(content->bottomAnchor()).offset(-10);
            m.width().equalTo(280);
        });
        // The list takes the width the entry panel leaves. In content 900 wide, the entry panel
        // spans 15 to 295 and the list 310 to 885.
        words->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(entry->rightAnchor()).offset(15);
            m.right().equalTo(content->rightAnchor()).offset(-15);
            m.top().equalTo(*entry);
            m.bottom().equalTo(*entry);
        });
        ui.settle();
    }

    ui::TextField& field(int row) {
        return *static_cast<AddHotWordCellView&>(*entry->tableView()->viewAtRow(row)).contentField();
    }
    // The click gives the row focus, and the typed text goes to whichever field has it. Nothing
    // here presses Return, so the word stays unconfirmed unless the test does so.
    void typeInto(int row, const std::string& text) {
        ui.click(field(row));
        ui.type(text);
    }
    // Answers the save with these hot-word rows, clicks create and waits for the answer.
    void create(const std::vector<std::string>& savedWords) {
        // The saved rows are the server's answer and need not match what was typed. They have the
        // phrase type and no target, as hot words do.
        std::vector<SVVoiceCommandItem> saved;
        for (const auto& word : savedWords)
            saved.push_back(command(word, "", "phrase"));
        answer("GET", "/saveDeviceCmd",
               nlohmann::ordered_json{{"rc", 0}, {"data", SVVoiceCommandItem::fieldList().toJson(saved)}}
                   .dump());
        ui.click(*entry->createBtn());
        // The store answers once the table holds the saved rows.
        ASSERT_TRUE(await([&] { return entry->isClear(); }));
        ui.settle();
    }
    // Gives the first save only, or an empty string when none was sent, so it suits tests that
    // save once.
    std::string saveTarget() const {
        for (const auto& r : server.requests())
            if (r.path == "/api/saveDeviceCmd") return r.target;
        return {};
    }
    // Builds the query part expected for one save: all words travel as a single compact JSON
    // array, such as ["w1","w3"], encoded as the value of customCmd. The name is sent empty.
    static std::string sent(const nlohmann::json& words) {
        return "customName=&customCmd=" + SVURLEncoding::queryValue(words.dump()) + "&cmdType=phrase";
    }
    // A hidden label counts as no word, whatever text it still holds.
    std::string listedWord(int row) {
        auto& cell = static_cast<HotWordCellView&>(*words->tableView()->viewAtRow(row));
        return ui.isShown(*cell.contentLabel()) ? cell.contentLabel()->stringValue() : std::string();
    }

    std::shared_ptr<AddHotWordView> entry;
    std::shared_ptr<HotWordView> words;
};

// Row 0 is confirmed with Return, row 1 is never touched, and row 2 is left in mid-edit when
// create is clicked. The request must hold w1 and w3, with no gap for row 1.
TEST_F(HotWordPanelsTest, WordsInTwoRowsMakeOneRequestAndAWordTypedWithoutReturnCounts) {
    EXPECT_EQ(entry->tableView()->numberOfRows(), AddHotWordView::kEntryRows);
    typeInto(0, "w1");
    ui.key(kReturn);
    typeInto(2, "w3");
    create({R"(["w1","w3"])"});
    EXPECT_EQ(requestsTo("/saveDeviceCmd"), 1u);
    EXPECT_NE(saveTarget().find(sent({"w1", "w3"})), std::string::npos) << saveTarget();

    // Success blanks every entry but keeps the number of rows.
    EXPECT_EQ(entry->dataArr(), std::vector<std::string>(AddHotWordView::kEntryRows));
    EXPECT_TRUE(entry->isClear());
    for (int row : {0, 2})
        EXPECT_EQ(field(row).stringValue(), "") << row;
    // The list shows the server's row, whose word is the whole array text, and not the two words
    // typed.
    EXPECT_EQ(listedWord(0), R"(["w1","w3"])");
    EXPECT_EQ(listedWord(1), "");
}

// A row of two spaces counts as a word, while the empty row 2 is skipped. Duplicates stay, in row
// order, giving two spaces, dup, dup.
TEST_F(HotWordPanelsTest, BlankRowsAndDuplicatesAreSentAsTyped) {
    typeInto(0, "  ");
    typeInto(1, "dup");
    typeInto(3, "dup");
    create({"dup"});
    EXPECT_NE(saveTarget().find(sent({"  ", "dup", "dup"})), std::string::npos) << saveTarget();
}

TEST_F(HotWordPanelsTest, ReturnMovesToTheNextRowAndStaysInTheLast) {
    typeInto(3, "a");
    ui.key(kReturn);
    // Compares addresses, so focus must be on the very field of row 4, one below the row where
    // Return was pressed.
    EXPECT_EQ(window->firstResponder(), &field(4));
    EXPECT_EQ(entry->dataArr()[3], "a");
    const int last = AddHotWordView::kEntryRows - 1;
    typeInto(last, "z");
    ui.key(kReturn);
    // The last row has no next one, so Return keeps both the focus and the current row where they
    // are.
    EXPECT_EQ(window->firstResponder(), &field(last));
    EXPECT_EQ(entry->currentInputRow(), last);
}

TEST_F(HotWordPanelsTest, NoWordSendsNothingAndAFailureKeepsTheEntries) {
    ui.click(*entry->createBtn());
    ui.settle();
    // With no reply to wait for, settling comes first. The count covers every path, so it also
    // shows that neither panel fetched anything when it was built.
    EXPECT_EQ(server.requestCount(), 0u);

    answer("GET", "/saveDeviceCmd", R"({"rc":5,"msg":"too many"})");
    typeInto(1, "词");
    ui.click(*entry->createBtn());
    // The empty create sent nothing, so this refusal is the first reply of the test.
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_EQ(tools->alerts, (std::vector<ErrorAlert>{{"创建失败", "too many"}}));
    // The entries stay after a refusal, so the user can try again without retyping.
    EXPECT_EQ(entry->dataArr()[1], "词");
    EXPECT_FALSE(entry->isClear());
}

TEST_F(HotWordPanelsTest, TheListShowsTheTablesHotWordsAndDeletesOneAtOnce) {
    // The website command is planted first but must not appear: only the phrase row is listed, and
    // it takes row 0.
    plant(SVCommandTables::kCustomize,
          {command("打开", "https://a", "website"), command("热词一", "", "phrase")});
    // Clears the list held in memory, so the word shown next has to come from the table. configUI
    // is then called again because the panel was built before the rows were planted.
    SVHotWordViewModel::sharedInstance().setHotWordListArray({});
    words->configUI();
    EXPECT_EQ(words->tableView()->numberOfRows(), HotWordView::kMinimumRows);
    EXPECT_EQ(listedWord(0), "热词一");
    EXPECT_EQ(listedWord(1), "");

    answer("GET", "/deleteDeviceCmd", R"({"rc":0,"data":null})");
    ui.click(*static_cast<HotWordCellView&>(*words->tableView()->viewAtRow(0)).delBtn());
    // Unlike the command list, this one asks for no confirmation, so the request goes out on the
    // click itself.
    EXPECT_EQ(ui.dialogs().alert(), nullptr);
    ASSERT_TRUE(awaitReplies(1));
    ui.settle();
    EXPECT_EQ(requestsTo("/deleteDeviceCmd"), 1u);
    EXPECT_EQ(listedWord(0), "");
}

} // namespace
