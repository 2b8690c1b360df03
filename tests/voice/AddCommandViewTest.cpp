#include "voice/AddCommandView.h"

#include "core/SVLanguageManager.h"
#include "core/SVToolManager.h"
#include "core/net/SVURLEncoding.h"
#include "device/usb/ReceiverHotKeys.h"
#include "platform/ui/headless/UiDriver.h"
#include "shell/AppDelegate.h"
#include "voice/CommandPanelFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using platform::Shortcut;
namespace key = platform::mackey;
namespace flag = platform::macflag;

using Alert = ErrorAlert;

class AddCommandViewTest : public CommandPanelFixture {
protected:
    AddCommandViewTest() { answer("GET", "/deleteDeviceCmd", R"({"rc":0,"data":null})"); }

    std::shared_ptr<AddCommandView> open(std::shared_ptr<SVVoiceCommandItem> model = nullptr,
                                         std::shared_ptr<KeySettingSubModel> action = nullptr) {
        auto dialog = AddCommandView::create();
        if (action) {
            dialog->setIsFromMouseSetting(true);
            dialog->setKeySubModel(action);
        }
        dialog->setModel(std::move(model));
        dialog->setAddOrModifyFinishBlock([this](bool success) { finished.push_back(success); });
        window->contentView()->addSubview(dialog);
        dialog->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*window->contentView()); });
        ui.settle();
        return dialog;
    }
    void enter(ui::TextField& field, const std::string& text) {
        ui.click(field);
        ui.type(text);
    }
    void pickType(AddCommandView& dialog, const char* title) {
        ui.click(*dialog.typeBtn());
        ASSERT_TRUE(ui.pick(title));
    }
    void record(AddCommandView& dialog, std::uint16_t keyCode, std::uint64_t flags) {
        ui.click(*dialog.shortcutsView());
        ui.key(keyCode, flags);
    }
    // Clicks create and waits until the dialog has answered: a finish or an alert.
    void create(AddCommandView& dialog, std::size_t requests) {
        const std::size_t answers = finished.size() + tools->alerts.size();
        ui.click(*dialog.createBtn());
        EXPECT_TRUE(await([&] {
            return client->handled >= int(requests) && finished.size() + tools->alerts.size() > answers;
        }));
        ui.settle();
    }
    std::string savedWord() const {
        for (const auto& r : server.requests())
            if (r.path == "/api/saveDeviceCmd") return r.target;
        return {};
    }
    std::string existingFile(const std::string& name) {
        const std::string path = context.paths().documents() + "/" + name;
        std::ofstream(path) << "notes";
        return path;
    }

    std::vector<bool> finished;
};

const Alert kEmpty{"信息不能为空", "请填写完整后再创建"};

TEST_F(AddCommandViewTest, ANewWordIsCheckedExactlyAgainstTheCommandsButAnEditIsNot) {
    const std::vector<SVVoiceCommandItem> commands{command("Notes", "https://a", "website"),
                                                   command("Mail", "https://m", "website")};
    plant(SVCommandTables::kCustomize, commands);
    auto saved = SVVoiceCommandItem::fieldList().toJson(commands);
    saved.push_back({{"cmdType", "website"}, {"customCmd", "notes"}, {"customName", "https://b"}});
    answer("GET", "/saveDeviceCmd", nlohmann::ordered_json{{"rc", 0}, {"data", saved}}.dump());

    auto dialog = open();
    pickType(*dialog, "网页");
    enter(*dialog->wordTextField(), "Notes");
    enter(*dialog->pathTextField(), "https://b");
    ui.click(*dialog->createBtn());
    EXPECT_EQ(tools->alerts, (std::vector<Alert>{{"指令词已存在", "请重新填写完整后再创建"}}));
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(dialog->superview());

    dialog->wordTextField()->setStringValue("notes");
    create(*dialog, 1);
    EXPECT_NE(savedWord().find("customName=https://b&customCmd=notes&cmdType=website"), std::string::npos)
        << savedWord();
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(dialog->superview());

    // Editing Mail into a second "Notes" deletes Mail and creates the new one.
    ASSERT_EQ(store().customizeCmdListArray().size(), 3u);
    auto edited = open(store().customizeCmdListArray()[1]);
    EXPECT_EQ(edited->wordTextField()->stringValue(), "Mail");
    edited->wordTextField()->setStringValue("Notes");
    create(*edited, 3);
    EXPECT_EQ(server.requests()[1].path, "/api/deleteDeviceCmd");
    EXPECT_EQ(server.requests()[2].path, "/api/saveDeviceCmd");
    EXPECT_EQ(finished, (std::vector<bool>{true, true}));
    EXPECT_EQ(tools->alerts.size(), 1u);
}

TEST_F(AddCommandViewTest, AShortcutSavesWithoutAPathButNotWithoutAChord) {
    answer("GET", "/saveDeviceCmd", R"({"rc":0,"data":[]})");
    auto dialog = open();
    pickType(*dialog, "快捷键");
    EXPECT_FALSE(ui.isShown(*dialog->pathTextField()));
    EXPECT_FALSE(ui.isShown(*dialog->moreBtn()));
    EXPECT_TRUE(ui.isShown(*dialog->shortcutsView()));
    enter(*dialog->wordTextField(), "shot");
    ui.click(*dialog->createBtn());
    EXPECT_EQ(tools->alerts, std::vector<Alert>{kEmpty});

    record(*dialog, key::S, flag::Option);
    create(*dialog, 1);
    const std::string json = R"({"keyCode":1,"modifierFlags":524288,"modifierFlagsString":"⌥"})";
    EXPECT_NE(savedWord().find("customName=" + SVURLEncoding::queryValue(json)), std::string::npos)
        << savedWord();
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(AddCommandViewTest, ATypeChangeEmptiesThePathAndWhileEditingReloadsTheRecorder) {
    auto dialog = open();
    enter(*dialog->pathTextField(), "file:///tmp/a");
    EXPECT_TRUE(ui.isShown(*dialog->moreBtn()));
    pickType(*dialog, "网页");
    EXPECT_EQ(dialog->pathTextField()->stringValue(), "");
    EXPECT_FALSE(ui.isShown(*dialog->moreBtn()));
    EXPECT_EQ(dialog->shortcutsView()->shortcutValue(), std::nullopt);

    auto shortcut = std::make_shared<SVVoiceCommandItem>(
        command("copy", R"({"keyCode":8,"modifierFlagsString":"⌘","modifierFlags":1048576})", "shortcuts"));
    auto editShortcut = open(shortcut);
    EXPECT_EQ(editShortcut->shortcutsView()->shortcutValue(), (Shortcut{key::C, flag::Command}));

    auto file = std::make_shared<SVVoiceCommandItem>(command("notes", "file:///tmp/a"));
    auto editFile = open(file);
    EXPECT_EQ(editFile->pathTextField()->stringValue(), "file:///tmp/a");
    pickType(*editFile, "快捷键");
    EXPECT_EQ(editFile->pathTextField()->stringValue(), "");
    EXPECT_EQ(editFile->shortcutsView()->shortcutValue(), (Shortcut{0, 0}));
}

TEST_F(AddCommandViewTest, KeyBindingModeWritesTheActionsArgumentAndSendsNothing) {
    auto action = std::make_shared<KeySettingSubModel>();
    action->setIdStr("12");
    auto shortcut = std::make_shared<SVVoiceCommandItem>();
    shortcut->setTypeIndex(SVVoiceCommandItem::Shortcuts);
    shortcut->setCustomName("");
    auto dialog = open(shortcut, action);
    EXPECT_EQ(dialog->contentView()->frame().height(), AddCommandView::kKeyBindingPanelHeight);
    EXPECT_FALSE(dialog->typeBtn()->isEnabled());
    ui.click(*dialog->typeBtn());
    EXPECT_EQ(ui.openMenu(), nullptr);
    EXPECT_FALSE(ui.isShown(*dialog->wordView()));
    EXPECT_FALSE(ui.isShown(*dialog->wordCaption()));
    EXPECT_EQ(dialog->createBtn()->title(), "保存");
    // The path caption stands under the type caption.
    EXPECT_EQ(dialog->pathCaption()->frame().maxY(), dialog->typeBtn()->frame().midY() - 11 - 46);

    // Nothing stored under the action's key yet: refused.
    ui.click(*dialog->createBtn());
    EXPECT_EQ(tools->alerts, std::vector<Alert>{kEmpty});
    record(*dialog, key::S, flag::Option);
    ui.click(*dialog->createBtn());
    EXPECT_EQ(action->attr0(), R"({"keyCode":1,"modifierFlags":524288,"modifierFlagsString":"⌥"})");
    EXPECT_EQ(storedReceiverShortcut("12", key::F1),
              (std::pair<std::uint16_t, std::uint64_t>{key::S, flag::Option}));
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(dialog->superview());
    EXPECT_EQ(server.requestCount(), 0u);

    // Opened again for the same action, it shows the key's chord and leaves it stored.
    auto again = open(shortcut, action);
    again->setModel(shortcut);
    EXPECT_EQ(again->shortcutsView()->shortcutValue(), (Shortcut{key::S, flag::Option}));
    EXPECT_EQ(storedReceiverShortcut("12", key::F1),
              (std::pair<std::uint16_t, std::uint64_t>{key::S, flag::Option}));
}

TEST_F(AddCommandViewTest, APickedFileIsStoredUnderItsURLAndAHandTypedPathGetsNothing) {
    const std::string picked = existingFile("My Notes.txt");
    const auto fileAction = [] {
        auto action = std::make_shared<KeySettingSubModel>();
        action->setIdStr("7");
        auto file = std::make_shared<SVVoiceCommandItem>();
        file->setTypeIndex(SVVoiceCommandItem::File);
        return std::pair{action, file};
    };
    auto [action, file] = fileAction();
    auto dialog = open(file, action);
    ui.click(*dialog->moreBtn());
    const auto* panel = ui.dialogs().panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->canChooseFiles);
    EXPECT_TRUE(panel->canChooseDirectories);
    EXPECT_EQ(panel->prompt, "打开");
    EXPECT_EQ(panel->parent, window.get());
    ASSERT_TRUE(ui.answerPanel({picked}));
    EXPECT_EQ(dialog->pathTextField()->stringValue(), "file://" + picked);
    ui.click(*dialog->createBtn());
    EXPECT_EQ(action->attr0(), "file://" + picked);
    EXPECT_EQ(context.defaults.stringForKey("file://" + picked), picked);

    auto [typedAction, typedFile] = fileAction();
    auto typed = open(typedFile, typedAction);
    enter(*typed->pathTextField(), picked);
    ui.click(*typed->createBtn());
    EXPECT_EQ(typedAction->attr0(), picked);
    EXPECT_FALSE(context.defaults.objectForKey(picked));

    // A typed text that names a setting leaves the setting alone; a file URL of nothing loses its entry.
    context.defaults.setObject("lowPowerNumKey", 20);
    context.defaults.setObject("file:///gone.txt", "/gone.txt");
    for (const char* text : {"lowPowerNumKey", "file:///gone.txt"}) {
        auto [action, file] = fileAction();
        auto dialog = open(file, action);
        dialog->pathTextField()->setStringValue(text);
        ui.click(*dialog->createBtn());
    }
    EXPECT_EQ(context.defaults.objectForKey("lowPowerNumKey"), nlohmann::json(20));
    EXPECT_FALSE(context.defaults.objectForKey("file:///gone.txt"));
    EXPECT_EQ(finished, (std::vector<bool>{true, true, true, true}));
}

TEST_F(AddCommandViewTest, ALanguageChangeRetitlesInPlaceAndEmptiesTheWordAndCancelNeverFinishes) {
    auto dialog = open();
    pickType(*dialog, "网页");
    enter(*dialog->wordTextField(), "word");
    enter(*dialog->pathTextField(), "https://w");
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    context.notificationCenter().post("kUpdateTitleNotification");
    EXPECT_EQ(dialog->titleLabel()->stringValue(), "Add a personal command");
    EXPECT_EQ(dialog->typeBtn()->titleLabel()->stringValue(), "Web page");
    EXPECT_EQ(dialog->createBtn()->title(), "Create");
    EXPECT_EQ(dialog->wordTextField()->stringValue(), "");
    EXPECT_EQ(dialog->pathTextField()->stringValue(), "https://w");

    enter(*dialog->wordTextField(), "word");
    ui.click(*dialog->cancelBtn());
    EXPECT_FALSE(dialog->superview());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AddCommandViewTest, AFailedEditSavesTheOldCommandAgainAndAFailedDeleteKeepsTheDialogOpen) {
    plant(SVCommandTables::kCustomize, {command("old", "https://o", "website")});
    answer("GET", "/deleteDeviceCmd", R"({"rc":4,"msg":"locked"})");
    auto dialog = open(store().customizeCmdListArray().front());
    dialog->wordTextField()->setStringValue("new");
    create(*dialog, 1);
    EXPECT_EQ(tools->alerts, (std::vector<Alert>{{"编辑失败", "locked"}}));
    EXPECT_TRUE(dialog->superview());
    EXPECT_TRUE(finished.empty());

    answer("GET", "/deleteDeviceCmd", R"({"rc":0,"data":null})");
    answer("GET", "/saveDeviceCmd", R"({"rc":5,"msg":"full"})");
    create(*dialog, 4);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_NE(requests[2].target.find("customCmd=new"), std::string::npos);
    EXPECT_NE(requests[3].target.find("customName=https://o&customCmd=old&cmdType=website"),
              std::string::npos);
    EXPECT_EQ(tools->alerts.back(), (Alert{"创建失败", "full"}));
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_FALSE(dialog->superview());
}

} // namespace
