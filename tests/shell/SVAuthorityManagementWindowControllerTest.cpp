// The permission window over a fake probe: what start-up shows for each mix of grants, the rows and their
// looks, the help page's sections, the rebuild in a new language, and the key tap installed once.
#include "core/SVLanguageManager.h"
#include "device/DeviceNotifications.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/MacKeySpace.h"
#include "platform/permission/FakePermissionProbe.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/ShellTestBed.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"

#include <gtest/gtest.h>

namespace {

using namespace shelltest;
using Controller = SVAuthorityManagementWindowController;

constexpr ui::Color kRow = svkit::rgb(240, 240, 240);
constexpr ui::Color kHighlighted = svkit::rgb(210, 210, 210);

struct PermissionBed : ShellTestBed {
    platform::FakePermissionProbe& probe =
        context.setService<platform::PermissionProbe>(std::make_unique<platform::FakePermissionProbe>());
    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    Controller& controller = context.setShared<Controller>(std::make_unique<Controller>());

    void grant(bool accessibility, bool inputMonitoring, bool screenRecording) {
        probe.accessibility = accessibility;
        probe.inputMonitoring = inputMonitoring;
        probe.screenRecording = screenRecording;
    }
    const SVButton& add(int row) const {
        const std::shared_ptr<SVButton>* buttons[] = {&controller.auxiliaryFunctionBtn(),
                                                      &controller.inputMonitoringBtn(),
                                                      &controller.screenRecordingBtn()};
        return **buttons[row];
    }
    // "添加" on teal, or the tick on clear with no title.
    void expectLook(int row, bool granted) {
        SCOPED_TRACE("row " + std::to_string(row));
        const SVButton& button = add(row);
        EXPECT_EQ(button.title(), granted ? "" : "添加");
        EXPECT_EQ(button.image() ? button.image()->name() : "", granted ? "xuanzhong" : "");
        const ui::Color look = granted ? ui::Color{0, 0, 0, 0} : svkit::kTeal;
        EXPECT_EQ(ui.backgroundColor(button), look);
    }
    std::vector<ui::Color> rowColours() const {
        std::vector<ui::Color> colours;
        for (const auto& button : controller.btnBgViewArr())
            colours.push_back(*button->layer().backgroundColor());
        return colours;
    }
    std::size_t count(const std::string& line) {
        const std::string log = appLog();
        std::size_t n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    }
};

TEST(PermissionWindow, StartUpShowsTheWindowOnlyWhenSomethingIsMissing) {
    struct Case {
        const char* name;
        bool accessibility, inputMonitoring, screenRecording;
    };
    for (const Case c :
         {Case{"all granted", true, true, true}, Case{"Accessibility only", true, false, false},
          Case{"screen only", false, false, true}}) {
        SCOPED_TRACE(c.name);
        PermissionBed bed;
        bed.grant(c.accessibility, c.inputMonitoring, c.screenRecording);
        bed.app.applicationDidFinishLaunching();

        const bool missing = !(c.accessibility && c.inputMonitoring && c.screenRecording);
        EXPECT_EQ(bed.controller.isAllOpenAuthority(), !missing);
        EXPECT_EQ(bed.controller.isWindowLoaded(), missing);
        EXPECT_EQ(bed.monitors.globalCount(), c.accessibility ? 1u : 0u);
        EXPECT_EQ(bed.count("Success to create event tap"), c.accessibility ? 1u : 0u);
        EXPECT_EQ(bed.count("启动完成------"), 1u);
        if (!missing) continue;
        auto& window = *bed.controller.window();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isKeyWindow());
        EXPECT_TRUE(bed.ui.app().isActive());
        EXPECT_EQ(window.title(), "权限管理");
        bed.expectLook(0, c.accessibility);
        bed.expectLook(1, c.inputMonitoring);
        bed.expectLook(2, c.screenRecording);
    }
}

TEST(PermissionWindow, GrantedEverywhereShowsThreeTicksWhenThePageOpensIt) {
    PermissionBed bed;
    bed.grant(true, true, true);
    bed.app.applicationDidFinishLaunching();
    ASSERT_FALSE(bed.controller.isWindowLoaded());

    AppDelegate::authorityManagementWindowController().showWindow();
    EXPECT_TRUE(bed.controller.window()->isKeyWindow());
    for (int row = 0; row < Controller::kRowCount; ++row)
        bed.expectLook(row, true);
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
}

TEST(PermissionWindow, RowsAreLaidOutWithoutOverlapAndTheTipNamesTheApp) {
    PermissionBed bed;
    bed.controller.checkPermission(true);
    auto& window = *bed.controller.window();
    EXPECT_EQ(window.contentView()->frame().size, Controller::kWindowSize);
    EXPECT_EQ(bed.controller.tipLabel()->stringValue(), "请授权 Pelmora 所需要的权限，以使用设备语音功能");
    const auto& rows = bed.controller.permissionsView()->subviews();
    ASSERT_EQ(rows.size(), 3u);
    for (int row = 0; row < Controller::kRowCount; ++row) {
        SCOPED_TRACE(row);
        const auto& parts = rows[row]->subviews();
        ASSERT_EQ(parts.size(), 4u);
        const auto& description = static_cast<const SVLabel&>(*parts[2]);
        EXPECT_EQ(description.stringValue().rfind("Pelmora需要\"", 0), 0u);
        const ui::Rect text = description.convertRectTo(description.bounds(), nullptr);
        const ui::Rect button = bed.add(row).convertRectTo(bed.add(row).bounds(), nullptr);
        EXPECT_LE(text.maxX(), button.minX());
        EXPECT_LE(button.maxX(), window.contentView()->bounds().maxX() - 30);
        EXPECT_NEAR(button.midY(), rows[row]->convertRectTo(rows[row]->bounds(), nullptr).midY(), 0.5);
    }
    EXPECT_EQ(static_cast<const SVLabel&>(*rows[1]->subviews()[2]).stringValue(),
              "Pelmora需要\"输入监控\"权限检测鼠标\\键盘等HID设备连接状态");
}

TEST(PermissionWindow, AddButtonsOpenTheirSectionsAndRowsOnlyMoveTheHighlight) {
    PermissionBed bed;
    bed.controller.checkPermission(true);
    EXPECT_EQ(bed.rowColours(), (std::vector{kHighlighted, kRow, kRow}));

    bed.ui.click(*bed.controller.btnBgViewArr()[2]);
    EXPECT_EQ(bed.rowColours(), (std::vector{kRow, kRow, kHighlighted}));
    // A click on a row's description reaches the row behind it.
    bed.ui.click(*bed.controller.permissionsView()->subviews()[1]->subviews()[2]);
    EXPECT_EQ(bed.rowColours(), (std::vector{kRow, kHighlighted, kRow}));
    EXPECT_TRUE(bed.workspace.openedURLs.empty());

    for (int row = 0; row < Controller::kRowCount; ++row)
        bed.ui.click(bed.add(row));
    bed.controller.selectAuthorityWithIndex(3);
    const std::string page = "file://" + bed.context.paths().resource("html/permissions.html");
    EXPECT_EQ(bed.workspace.openedURLs,
              (std::vector<std::string>{page + "#Privacy_Accessibility", page + "#Privacy_ListenEvent",
                                        page + "#Privacy_ScreenCapture"}));
    EXPECT_EQ(bed.rowColours(), (std::vector{kRow, kHighlighted, kRow}));
}

TEST(PermissionWindow, ALanguageChangeRebuildsOneSetOfRowsWithTheFirstHighlighted) {
    PermissionBed bed;
    bed.grant(true, false, false);
    bed.controller.checkPermission(true);
    bed.ui.click(*bed.controller.btnBgViewArr()[2]);
    const auto oldRow = bed.controller.btnBgViewArr()[2];

    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    bed.post(devicenote::kUpdateTitle);

    EXPECT_EQ(bed.controller.window()->title(), "Permissions");
    EXPECT_EQ(bed.controller.permissionsView()->subviews().size(), 3u);
    ASSERT_EQ(bed.controller.btnBgViewArr().size(), 3u);
    EXPECT_EQ(bed.rowColours(), (std::vector{kHighlighted, kRow, kRow}));
    EXPECT_EQ(bed.add(1).title(), "Add");
    EXPECT_EQ(bed.add(0).title(), "");
    // The removed rows are left alone by later highlights.
    const auto before = *oldRow->layer().backgroundColor();
    bed.ui.click(*bed.controller.btnBgViewArr()[1]);
    EXPECT_EQ(*oldRow->layer().backgroundColor(), before);
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
}

TEST(PermissionWindow, AGrantNoticedOnBecomingKeyInstallsTheTapWhichARevocationKeeps) {
    PermissionBed bed;
    bed.controller.checkPermission(true);
    EXPECT_FALSE(bed.controller.isAllowAuxiliaryFunction());
    EXPECT_EQ(bed.monitors.globalCount(), 0u);
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 100, 100}, ui::Window::Titled);

    bed.probe.accessibility = true;
    other->makeKeyAndOrderFront();
    bed.controller.window()->makeKeyAndOrderFront();
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
    bed.expectLook(0, true);

    bed.probe.accessibility = false;
    other->makeKeyAndOrderFront();
    bed.controller.window()->makeKeyAndOrderFront();
    bed.expectLook(0, false);
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
    EXPECT_EQ(bed.count("Success to create event tap"), 1u);
}

TEST(PermissionWindow, ATapThatCannotBeCreatedIsLoggedAndNotTriedAgain) {
    PermissionBed bed;
    struct RefusingPort : platform::FakeEventMonitorPort {
        platform::EventMonitorToken addGlobalMonitor(platform::EventMask, GlobalHandler) override {
            return 0;
        }
    };
    bed.context.setService<platform::EventMonitorPort>(std::make_unique<RefusingPort>());
    bed.grant(true, true, true);
    bed.controller.checkPermission(true);
    bed.controller.checkPermission(false);
    EXPECT_TRUE(bed.controller.isAllowAuxiliaryFunction());
    EXPECT_EQ(bed.count("Failed to create event tap"), 1u);
    EXPECT_FALSE(bed.controller.isWindowLoaded());
}

TEST(PermissionWindow, TheTapHandsKeysToTheShellsCallback) {
    PermissionBed bed;
    bed.grant(true, true, true);
    bed.controller.checkPermission(false);
    bed.user.setLastPasteboardContent("kept");
    namespace flag = platform::macflag;
    bed.monitors.sendGlobal(
        {platform::EventType::KeyDown, platform::mackey::C, flag::Control | flag::LeftControlKey});
    EXPECT_EQ(bed.user.lastPasteboardContent(), "");
}

} // namespace
