// The command list against the store on a local server and a real table file: its rows, stripes and
// shortcut rows, the delete confirmation, and the fetch on every device report.
#include "voice/CommandWordView.h"

#include "device/DeviceNotifications.h"
#include "platform/ui/headless/RecordingGraphicsContext.h"
#include "voice/AddCommandView.h"
#include "voice/CommandPanelFixture.h"
#include "voice/CommandWordRowView.h"

namespace {

// Serialises the rows through the model's own field list, so the canned reply carries the same
// keys as the items the tests compare. In these tests rc 0 stands for success, and any refusal
// uses another number.
std::string listReply(const std::vector<SVVoiceCommandItem>& commands) {
    return nlohmann::ordered_json{{"rc", 0}, {"data", SVVoiceCommandItem::fieldList().toJson(commands)}}
        .dump();
}

// Each test must call build before touching the list or its cells, because the list stays null
// until then.
class CommandWordViewTest : public CommandPanelFixture {
protected:
    // Builds the list, its first fetch answered with these commands, and waits for that answer.
    void build(const std::vector<SVVoiceCommandItem>& commands) {
        // The reply has to be registered before the list exists, since building the list sets off
        // its first fetch.
        answer("GET", "/deviceCmd", listReply(commands));
        list = CommandWordView::create();
        place(list);
        // awaitReplies compares a running total, not the replies since the last call. This fetch
        // is number 1, so a test that then deletes something waits for 2.
        ASSERT_TRUE(awaitReplies(1));
        // The store answers once the table holds the fetched rows.
        ASSERT_TRUE(await([&] { return commands.empty() || cell(0).model(); }));
        // With no commands the wait above ends at once, as there is no model to look for.
        ui.settle();
    }
    // Looks the view up on every call, so a caller gets the row's present view after a reload. The
    // casts are unchecked and the view is dereferenced, so the row must be one the table has.
    CommandWordCellView& cell(int row) {
        return static_cast<CommandWordCellView&>(*list->tableView()->viewAtRow(row));
    }
    // Leaves the confirmation open: the caller must answer it, with 0 for the cancel button or 1
    // for the confirm button. A failed ASSERT returns from this helper only, not from the test
    // that called it.
    void clickDelete(int row) {
        ui.click(*cell(row).delBtn());
        ASSERT_NE(ui.dialogs().alert(), nullptr);
    }

    std::shared_ptr<CommandWordView> list;
};

// The table pads a short list with empty rows, so zero commands still give kMinimumRows rows whose
// icon, word and buttons are all hidden.
TEST_F(CommandWordViewTest, WithoutCommandsTenEmptyRowsAlternateTheirStripes) {
    build({});
    ASSERT_EQ(list->tableView()->numberOfRows(), CommandWordView::kMinimumRows);
    for (int row = 0; row < CommandWordView::kMinimumRows; ++row) {
        auto& shown = cell(row);
        // The parts have different view types, and a braced list in a range-for needs a single
        // element type, hence the casts to the common base.
        for (const ui::View* part : {static_cast<const ui::View*>(shown.typeImageView().get()),
                                     static_cast<const ui::View*>(shown.wordLabel().get()),
                                     static_cast<const ui::View*>(shown.editBtn().get()),
                                     static_cast<const ui::View*>(shown.delBtn().get())})
            EXPECT_FALSE(ui.isShown(*part)) << row;
        // The checked cast proves that the table uses the custom row class, which draws the
        // stripe.
        auto rowView = std::dynamic_pointer_cast<CommandWordRowView>(list->tableView()->rowViewAtRow(row));
        ASSERT_TRUE(rowView);
        // A fresh recorder for each row keeps the fill count to that row's own drawing.
        ui::headless::RecordingGraphicsContext drawn;
        rowView->drawBackgroundInRect(drawn, rowView->bounds());
        const auto fills = drawn.operations(ui::headless::RecordingGraphicsContext::Kind::Fill);
        ASSERT_EQ(fills.size(), 1u);
        // Row 0 is even and takes kEvenColor, row 1 is white, and so on in turn.
        EXPECT_EQ(fills[0].color, row % 2 ? ui::Color::white() : CommandWordRowView::kEvenColor) << row;
    }
}

TEST_F(CommandWordViewTest, TwelveCommandsMakeTwelveRowsWithTheirIconsWordsAndTargets) {
    // Twelve is two more than the minimum, so the row count must come from the commands and not
    // from the padding. Distinct words and targets would expose a row that shows another row's
    // data.
    std::vector<SVVoiceCommandItem> commands;
    for (int i = 0; i < 12; ++i)
        commands.push_back(command("词" + std::to_string(i), "https://site" + std::to_string(i), "website"));
    // Only row 1 changes its type, so the two icon checks show that the icon follows each row's
    // own type.
    commands[1].setCmdType("text");
    build(commands);
    ASSERT_EQ(list->tableView()->numberOfRows(), 12);
    EXPECT_EQ(ui.imageName(*cell(0).typeImageView()), "4_commandType3_icon");
    EXPECT_EQ(ui.imageName(*cell(1).typeImageView()), "4_commandType5_icon");
    EXPECT_EQ(cell(11).wordLabel()->stringValue(), "词11");
    EXPECT_EQ(cell(11).contentLabel()->stringValue(), "https://site11");
    EXPECT_EQ(ui.imageName(*cell(0).editBtn()), "4_command_edit_gray_icon");
    EXPECT_EQ(ui.imageName(*cell(0).delBtn()), "4_command_delete_icon");
    EXPECT_TRUE(ui.isShown(*cell(0).contentLabel()));
    EXPECT_FALSE(ui.isShown(*cell(0).shortcutsView()));
}

TEST_F(CommandWordViewTest, ReturnOnTheConfirmationCancelsAndConfirmingDeletes) {
    build({command("邮件", "https://mail", "website")});
    answer("GET", "/deleteDeviceCmd", R"({"rc":0,"data":null})");
    clickDelete(0);
    const auto* alert = ui.dialogs().alert();
    EXPECT_EQ(alert->message, "确定要删除语音指令‘邮件’？");
    EXPECT_EQ(alert->informative, "删除后该语音指令将失效！");
    // The order matters as much as the words: answerAlert takes an index into this list, so 0
    // cancels and 1 deletes.
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"取消", "确定"}));
    // Return takes the first button.
    ASSERT_TRUE(ui.answerAlert(0));
    // Cancelling must leave the server untouched and the row in place.
    EXPECT_EQ(requestsTo("/deleteDeviceCmd"), 0u);
    EXPECT_TRUE(ui.isShown(*cell(0).wordLabel()));

    clickDelete(0);
    ASSERT_TRUE(ui.answerAlert(1));
    // Reply 1 was the list's fetch, so the delete's reply is number 2.
    ASSERT_TRUE(awaitReplies(2));
    ui.settle();
    // One request over both rounds also shows that the cancelled round sent nothing late.
    EXPECT_EQ(requestsTo("/deleteDeviceCmd"), 1u);
    // Row 0 itself still exists, because the table keeps its minimum of rows; an emptied row is
    // recognised by its hidden word label.
    EXPECT_FALSE(ui.isShown(*cell(0).wordLabel()));
}

TEST_F(CommandWordViewTest, AFailedDeleteShowsTheServersMessageAndKeepsTheRow) {
    build({command("邮件", "https://mail", "website")});
    answer("GET", "/deleteDeviceCmd", R"({"rc":3,"msg":"no such command"})");
    clickDelete(0);
    ASSERT_TRUE(ui.answerAlert(1));
    // The counting client adds to its total after the callback has run, on failure as on success,
    // so the alert is already recorded when this wait ends.
    ASSERT_TRUE(awaitReplies(2));
    // The recorder keeps the second argument of showErrorMsg as the detail, which here is the
    // server's msg.
    EXPECT_EQ(tools->alerts, (std::vector<ErrorAlert>{{"删除失败", "no such command"}}));
    EXPECT_EQ(cell(0).wordLabel()->stringValue(), "邮件");
}

TEST_F(CommandWordViewTest, ShortcutRowsShowTheirChordReadOnly) {
    // A shortcut command keeps its chord as JSON text in the target field. The second row holds
    // text that does not parse, to pin down the fallback.
    build({command("保存", R"({"keyCode":1,"modifierFlagsString":"⌘","modifierFlags":1048576})", "shortcuts"),
           command("乱码", "not json", "shortcuts")});
    for (int row : {0, 1}) {
        EXPECT_TRUE(ui.isShown(*cell(row).shortcutsView()));
        EXPECT_FALSE(ui.isShown(*cell(row).contentLabel()));
        // The shade over the recorder has to match the row's stripe, or it would stand out as a
        // patch.
        EXPECT_EQ(ui.backgroundColor(*cell(row).shadeView()), CommandWordRowView::stripeColor(row));
    }
    // The decimal 1048576 in the JSON is 0x100000, so both parts of the chord survive the parse.
    // The unreadable row falls back to key 0 with no modifiers.
    EXPECT_EQ(cell(0).shortcutsView()->shortcutValue(), (platform::Shortcut{1, 0x100000}));
    EXPECT_EQ(cell(1).shortcutsView()->shortcutValue(), (platform::Shortcut{0, 0}));

    auto& recorder = *cell(0).shortcutsView();
    const ui::Rect face = ui.screenFrame(recorder);
    // Clicks near both ends at mid height, 10 points in from the left and 5 from the right, so no
    // part tried starts a recording or clears the chord.
    for (double x : {face.x() + 10, face.x() + face.width() - 5}) {
        ui.click(ui::Point{x, face.y() + face.height() / 2});
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_EQ(recorder.shortcutValue(), (platform::Shortcut{1, 0x100000}));
    }
}

TEST_F(CommandWordViewTest, EveryDeviceReportFetchesTheCommandsOnce) {
    build({});
    EXPECT_EQ(requestsTo("/deviceCmd"), 1u);
    // Both reports are posted before the loop is pumped, so this also shows that reports close
    // together are not merged: 1 first fetch plus 2 reports make 3.
    for (int report = 0; report < 2; ++report)
        context.notificationCenter().post(devicenote::kHadUSBInfo);
    ASSERT_TRUE(awaitReplies(3));
    EXPECT_EQ(requestsTo("/deviceCmd"), 3u);
}

TEST_F(CommandWordViewTest, TheAddButtonOpensTheEditorOverThePage) {
    build({});
    EXPECT_EQ(list->addCommandBtn()->title(), "+添加指令");
    ui.click(*list->addCommandBtn());
    // The last subview is the one added latest, so finding the editor there shows it was put over
    // the list.
    const auto& pieces = window->contentView()->subviews();
    ASSERT_FALSE(pieces.empty());
    auto editor = std::dynamic_pointer_cast<AddCommandView>(pieces.back());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->frame(), window->contentView()->bounds());
    // An editor without a model is one for a new command, not for changing an existing row.
    EXPECT_FALSE(editor->model());
}

} // namespace
