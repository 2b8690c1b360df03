// The about and update pane: its version line, the progress it shows, and whole firmware transfers started
// and cancelled from its buttons against the simulated mouse and receiver.
#include "settings/AboutMouseView.h"

#include "core/net/SVHttpRequestManager.h"
#include "device/usb/FirmwareTestBed.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/ui/Window.h"
#include "platform/ui/headless/UiDriver.h"
#include "support/LocalHttpServer.h"
#include "support/SimulatedFirmwareTarget.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using devicesim::FirmwareTargetKind;
using devicesim::SimulatedFirmwareTarget;
using firmwaretest::dataBytes;
using firmwaretest::fileText;

// Each button has its own idle title and both share the cancel title, so a button's title tells
// whether its transfer is running.
constexpr const char* kMouseTitle = "升级设备固件";
constexpr const char* kReceiverTitle = "升级接收器固件";
constexpr const char* kCancelTitle = "取消升级";

// The pane is not made by the constructor: a test first sets the device, the user and the firmware
// files, then calls build(). The window and pane are members, so they are destroyed before the
// base and its context.
struct AboutBed : firmwaretest::FirmwareBed {
    ui::headless::UiDriver ui;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<AboutMouseView> pane;

    // The pane is made first because the window takes its height from it.
    void build() {
        pane = AboutMouseView::create();
        const ui::Size size{900, pane->viewHeight()};
        window = std::make_shared<ui::Window>(ui::Rect{{40, 40}, size}, ui::Window::Titled);
        pane->setFrame({{0, 0}, size});
        window->contentView()->addSubview(pane);
        ui.activate();
        window->makeKeyAndOrderFront();
        ui.settle();
    }
    // Stands in for a device's notification. The number is the progress and stays empty for notes
    // that carry none; settling afterwards lets the pane catch up before a test reads it.
    void post(const char* name, std::optional<double> number = std::nullopt) {
        context.notificationCenter().post({name, number, {}});
        ui.settle();
    }
    // The buttons stay hidden until a device asks for an update, so the tests press them directly.
    void click(SVButton& button) {
        button.performClick();
        ui.settle();
    }
    // These two read a button's title, which the tests use as the state of that kind of transfer.
    std::string mouse() { return pane->updateBtn()->title(); }
    std::string receiverTitle() { return pane->updateDongleBtn()->title(); }
};

// One device and the exact text its version line must show; an empty sn is a device without a
// serial number.
struct VersionCase {
    const char* name;
    std::optional<std::string> sn;
    // 328 is a model whose device is disabled.
    const char* product;
    std::string line;
};

TEST(AboutPane, TheVersionLine) {
    const std::string nine = "         ";
    // The disabled case has the same serial number and firmware version as the first, but its line
    // must drop both and keep just the product code in brackets.
    const VersionCase cases[] = {
        {"full", "SN123", "114", "SN:SN123" + nine + "软件版本： V1.0.0" + nine + "固件版本： 2.1(114)"},
        {"noSerial", std::nullopt, "114", "SN:" + nine + "软件版本： V1.0.0" + nine + "固件版本： 2.1(114)"},
        {"disabled", "SN123", "328", "SN:" + nine + "软件版本： V1.0.0" + nine + "固件版本： (328)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AboutBed bed;
        // The device is filled in before build(), so the line is right from the start and needs no
        // notification.
        bed.item().setSn(c.sn);
        bed.item().setFirmwareVersion("2.1");
        bed.user().setProductCode(c.product);
        bed.build();
        EXPECT_EQ(bed.pane->versionLabel()->stringValue(), c.line);
        EXPECT_EQ(bed.pane->tipLabel()->stringValue(), "版本说明V1.0.0");
        EXPECT_DOUBLE_EQ(bed.pane->viewHeight(), bed.pane->instructionTextView()->textH() + 234);
        EXPECT_TRUE(bed.pane->updateBtn()->isHidden());
        EXPECT_TRUE(bed.pane->updateDongleBtn()->isHidden());
        // An update being on offer swaps what is shown: both buttons appear and the tip label
        // goes.
        bed.post(devicenote::kUpdateOTAStatus);
        EXPECT_FALSE(bed.pane->updateBtn()->isHidden());
        EXPECT_FALSE(bed.pane->updateDongleBtn()->isHidden());
        EXPECT_TRUE(bed.pane->updateTipLabel()->isHidden());
        // Every re-titling hides them again.
        bed.post(devicenote::kHadUSBInfo);
        EXPECT_TRUE(bed.pane->updateBtn()->isHidden());
    }
}

TEST(AboutPane, ProgressShowsItsPercentAndFill) {
    AboutBed bed;
    bed.build();
    EXPECT_FALSE(bed.pane->custompro()) << "made by the first progress";
    // The first progress makes the bar: its fill must already follow the bar's width.
    for (const double p : {42.0, 0.0, 100.0}) {
        // The values go down as well as up, so the fill must be set from each value and cannot
        // merely grow.
        bed.post(devicenote::kUpdateOTAProgress, p);
        const auto& bar = *bed.pane->custompro();
        EXPECT_FALSE(bar.isHidden());
        EXPECT_EQ(bed.pane->progressLabel()->stringValue(), std::to_string(int(p)) + "%");
        // The fill is a share of the bar's own width: at 42 it covers 0.42 of it, at 0 nothing and
        // at 100 the whole.
        EXPECT_NEAR(bar.leftimg()->frame().width(), bar.frame().width() * p / 100, 0.01) << p;
    }
}

TEST(AboutPane, AWholeMouseTransferFromThePaneEndsInSuccess) {
    AboutBed bed;
    // The simulated mouse has to be there before the transfer starts, since it is what receives
    // the file.
    SimulatedFirmwareTarget target(*bed.receiver, FirmwareTargetKind::mouse);
    const auto bytes = dataBytes(150);
    bed.mouseFile(fileText(firmwaretest::kByteHeader, bytes));
    // The path is noted now because a successful transfer deletes the file, which is checked at
    // the end.
    const std::string file = SVOTAUpdateManager::sharedInstance().filePath();
    bed.build();
    bed.post(devicenote::kUpdateOTAStatus);
    bed.click(*bed.pane->updateBtn());
    // A transfer that starts well shows no tip. A tip here says why it did not start, so its text
    // is reported as the failure.
    for (const auto& t : bed.tips.tips)
        ADD_FAILURE() << t;
    EXPECT_FALSE(bed.pane->updateDongleBtn()->isEnabled()) << "one transfer at a time";
    // The loop has to advance for the transfer to run; until then it is still under way, which is
    // why the other button was found disabled.
    bed.context.loop.advance(1);
    bed.ui.settle();
    // The target must hold exactly the bytes that were written to the file, with none lost,
    // repeated or out of order.
    EXPECT_EQ(target.received(), bytes);
    EXPECT_EQ(bed.tips.tips.back(), "升级成功 [success_icon]");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(bed.mouse(), kMouseTitle);
    EXPECT_TRUE(bed.pane->updateDongleBtn()->isEnabled());
    EXPECT_TRUE(bed.pane->custompro()->isHidden());
    EXPECT_FALSE(bed.pane->isUpdating());
    // A finished update leaves a note that the hardware record has still to be uploaded.
    EXPECT_TRUE(bed.user().isNeedUpLoadBurnerInfo());
}

TEST(AboutPane, FailureAndDeviceCancelReturnThatKindToIdle) {
    struct Case {
        const char* note;
        const char* tip;
    };
    for (const auto& c : {Case{devicenote::kUpdateOTAFail, "升级失败 [error_icon]"},
                          Case{devicenote::kUpdateOTACancel, "升级取消 [info_icon]"}}) {
        SCOPED_TRACE(c.note);
        AboutBed bed;
        // No simulated target is made in this test; the notification posted below is what ends the
        // transfer.
        bed.dongleFile(fileText(firmwaretest::kLineHeader, dataBytes(10)));
        bed.build();
        bed.click(*bed.pane->updateDongleBtn());
        EXPECT_EQ(bed.receiverTitle(), kCancelTitle);
        EXPECT_FALSE(bed.pane->updateBtn()->isEnabled());
        bed.post(c.note);
        EXPECT_EQ(bed.tips.tips.back(), c.tip);
        EXPECT_EQ(bed.receiverTitle(), kReceiverTitle);
        EXPECT_TRUE(bed.pane->updateBtn()->isEnabled());
        // The pane must be back to idle, or the other kind would stay blocked.
        EXPECT_EQ(bed.pane->updateStatus(), AboutMouseView::kNone);
        // Unlike after a success, the file stays on disk.
        EXPECT_TRUE(std::filesystem::exists(SVOTAUpdateManager::sharedInstance().filePathDongle()));
    }
}

TEST(AboutPane, EachButtonCancelsOnlyItsOwnTransferAndTitlesFollowTheState) {
    AboutBed bed;
    SimulatedFirmwareTarget target(*bed.receiver, FirmwareTargetKind::mouse);
    // Losing the first chunk keeps this short transfer from finishing while the loop advances, so
    // there is still something to cancel.
    target.loseChunk(0);
    bed.mouseFile(fileText(firmwaretest::kByteHeader, dataBytes(10)));
    // With a receiver file present too, a click on that button would have something to install; it
    // must do nothing because the mouse transfer is running, not because the file is missing.
    bed.dongleFile(fileText(firmwaretest::kLineHeader, dataBytes(10)));
    bed.build();
    bed.click(*bed.pane->updateBtn());
    bed.context.loop.advance(1);
    // The receiver button waits while the mouse transfer runs: a click there changes nothing.
    bed.click(*bed.pane->updateDongleBtn());
    EXPECT_EQ(bed.mouse(), kCancelTitle);
    EXPECT_EQ(bed.receiverTitle(), kReceiverTitle);
    EXPECT_FALSE(target.cancelled());
    // A re-titling keeps the running kind's cancel title.
    bed.post(devicenote::kUpdateTitle);
    EXPECT_EQ(bed.mouse(), kCancelTitle);
    // The second press of the same button cancels. The loop advances afterwards so that the
    // cancellation reaches the target.
    bed.click(*bed.pane->updateBtn());
    bed.context.loop.advance(1);
    EXPECT_TRUE(target.cancelled());
    EXPECT_EQ(bed.mouse(), kMouseTitle);
    EXPECT_FALSE(bed.pane->isUpdating());
}

TEST(AboutPane, NothingToInstallTellsTheUser) {
    AboutBed bed;
    bed.build();
    bed.click(*bed.pane->updateBtn());
    bed.click(*bed.pane->updateDongleBtn());
    // One tip for each click, and the button keeps its idle title because no transfer began.
    EXPECT_EQ(bed.tips.tips,
              (std::vector<std::string>{"当前是最新版本 [info_icon]", "当前是最新版本 [info_icon]"}));
    EXPECT_EQ(bed.mouse(), kMouseTitle);
    // A remote control updates without a downloaded file.
    bed.item().setDeviceType(4);
    bed.click(*bed.pane->updateBtn());
    EXPECT_EQ(bed.mouse(), kCancelTitle);
}

TEST(AboutPane, ADroppedFileHasNoEffect) {
    AboutBed bed;
    bed.build();
    EXPECT_EQ(bed.pane->registeredDraggedTypes(), std::vector<std::string>{ui::kFileURLDragType});
    // The drag carries nothing, and the pane still offers a copy and accepts the drop.
    ui::DraggingInfo info;
    EXPECT_EQ(bed.pane->draggingEntered(info), ui::DragOperations::Copy);
    EXPECT_TRUE(bed.pane->performDragOperation(info));
}

// The server outlives the context, so the transport closes its connections first.
struct ServerFirst {
    test::LocalHttpServer server;
};
// Bases are built in the order listed and destroyed in reverse. As a member of this struct the
// server would be destroyed before AboutBed, so it sits in a base of its own listed first.
struct UploadBed : ServerFirst, AboutBed {
    UploadBed() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        // Sends the application's requests to the local server; it must be set before the upload
        // builds its address.
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
    }
};

TEST(AboutPane, TheHardwareRecordUploadClearsTheFlagOnSuccessOnly) {
    // The server answers 200 in both rounds, so it is the rc in the body that decides: 0 clears
    // the flag and 1 leaves it set.
    for (const auto& [rc, cleared] : {std::pair{0, true}, std::pair{1, false}}) {
        UploadBed bed;
        bed.server.on("GET", "/api/addHardware",
                      {200, "application/json", "{\"rc\":" + std::to_string(rc) + "}"});
        bed.item().setFirmwareVersion("2.1");
        bed.user().setProductCode("114");
        // Set by hand, as a successful transfer would leave it, so no transfer is needed here.
        bed.user().setIsNeedUpLoadBurnerInfo(true);
        bed.build();
        bed.pane->uploadBurnerInfo();
        ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.server.requestCount() == 1; }, 10));
        // The server counts the request before the reply has been handled, so the flag needs a
        // wait of its own. On refusal there is no change to wait for, and 0.3 gives a wrong
        // clearing time to show. The result is not used; the next line judges.
        bed.context.loop.pumpUntil([&] { return !bed.user().isNeedUpLoadBurnerInfo(); }, cleared ? 10 : 0.3);
        EXPECT_EQ(bed.user().isNeedUpLoadBurnerInfo(), !cleared);
        const auto target = bed.server.requests().at(0).target;
        // The channel is compared with the configured value instead of a fixed text, so the test
        // holds if the configuration changes.
        EXPECT_NE(target.find("channel=" + bed.context.config().value("burnerInfoChannel")),
                  std::string::npos)
            << target;
        EXPECT_NE(target.find("firmwareVersion=2.1"), std::string::npos);
        // The product code is sent as softVersion, separate from the firmware version above.
        EXPECT_NE(target.find("softVersion=114"), std::string::npos);
    }
}

} // namespace
