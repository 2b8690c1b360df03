#include "HidapiTestBed.h"
#include "platform/input/MacKeySpace.h"
#include "support/DeviceVoice.h"

#include <gtest/gtest.h>

namespace {

using devicesim::DeviceFrames;
using receivertest::count;
using receivertest::HidapiBed;
using receivertest::status;
using receivertest::TestBed;

TEST(SVHidapiManager, TheStartUpMakesNoHidapiCallAndPostsNoWatcherNotice) {
    HidapiBed bed;
    std::vector<std::string> notices;
    platform::ObserverBag observers;
    for (const char* name : {devicenote::kBootUpUSBInsert, devicenote::kBootUpUSBRemove})
        observers.add(bed.context.notificationCenter().addObserver(
            name, [&](const platform::Notification& n) { notices.push_back(n.name); }));
    bed.start();
    auto& receiver = bed.plug({0x25BA, 0x24AB, 0x100, "SER-1", {{0xFF91, 1}}});
    bed.context.loop.advance(2);
    receiver.unplug();
    bed.context.loop.advance(2);
    EXPECT_FALSE(bed.link().haveUseHandle());
    EXPECT_TRUE(bed.link().hasManager());
    EXPECT_EQ(bed.hidapi.calls(), 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(bed.context.hasShared<SVHidapiManager>());
}

TEST(SVHidapiManager, OpensTheVendorInterfaceAndTakesItsSerial) {
    HidapiBed bed;
    bed.plugVendor(0x25BA, 0x24AB, "SN-77");
    bed.openOver(0x25BA, 0x24AB);
    EXPECT_TRUE(bed.manager().isOpen());
    EXPECT_EQ(bed.item().sn(), "SN-77");
    EXPECT_EQ(bed.item().vid(), 0x25BA);
    EXPECT_EQ(bed.item().pid(), 0x24AB);
    EXPECT_TRUE(bed.user().usbConnect());
    EXPECT_TRUE(bed.presses.empty()) << "the callback hears presses only";
    const int calls = bed.hidapi.calls();
    bed.openOver(0x25BA, 0x24AB);
    EXPECT_EQ(bed.hidapi.calls(), calls) << "a held device is not opened again";
}

TEST(SVHidapiManager, ElevenFailedOpensEndInOneFailure) {
    HidapiBed bed;
    bed.plugVendor(0x25BA, 0x24AB);
    bed.hidapi.failOpens(100);
    bed.openOver(0x25BA, 0x24AB);
    EXPECT_EQ(bed.hidapi.openAttempts(), 11);
    EXPECT_EQ(count(bed.logLines, "unable to open device"), 11u);
    EXPECT_EQ(bed.presses, (std::vector<std::pair<bool, std::int64_t>>{{false, 0}}));
    EXPECT_EQ(bed.manager().openHandleNum(), 0);
    EXPECT_FALSE(bed.manager().isOpen());
}

TEST(SVHidapiManager, WithoutTheVendorInterfaceOrTheLibraryNothingOpens) {
    HidapiBed bed;
    bed.plug({0x25BA, 0x24AB, 0x100, "SER-1", {{0xFF91, 1}}});
    bed.openOver(0x25BA, 0x24AB);
    EXPECT_EQ(bed.hidapi.openAttempts(), 0);
    bed.hidapi.failInit(true);
    bed.openOver(0x25BA, 0x24AB);
    EXPECT_EQ(bed.presses, (std::vector<std::pair<bool, std::int64_t>>{{false, 0}, {false, 0}}));
}

// The same key reports through both links give the same press codes, a command press while the voice key
// is held dropped on both.
TEST(SVHidapiManager, KeyReportsGiveTheMainPathsPressCodes) {
    const std::vector<std::uint8_t> keys = {51, 49, 52, 49, 50, 53, 54, 80, 0};
    TestBed main;
    auto& mainReceiver = main.open(0x25BA, 0x24AB);
    mainReceiver.sendInputReport(0, status({}));
    for (const auto key : keys)
        mainReceiver.sendInputReport(0, status({{7, key}}));
    main.settle();

    HidapiBed alternative;
    auto& receiver = alternative.polling(0x25BA, 0x24AB);
    for (const auto key : keys)
        alternative.send(receiver, status({{7, key}}));
    alternative.context.loop.advance(0.02);

    ASSERT_EQ(main.voice.codes, (std::vector<std::int64_t>{33, 34, 35, 36, 37, 38, 50}));
    EXPECT_EQ(alternative.codes(), main.voice.codes);
    EXPECT_TRUE(alternative.voice.codes.empty()) << "this link reports to its opener only";
}

TEST(SVHidapiManager, AShortFirstReportIsDecodedAndReadAgainUntilAFullOne) {
    HidapiBed bed;
    std::vector<std::string> infos;
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.send(receiver, {0x0D, 0x01, 0x85});
    bed.context.loop.advance(0.011);
    EXPECT_EQ(bed.item().powerPercent(), 85);
    EXPECT_TRUE(bed.user().mouseIsConnect());
    EXPECT_TRUE(bed.notifications.empty());
    bed.send(receiver, status({{7, 51}}));
    bed.context.loop.advance(0.011);
    EXPECT_EQ(bed.notifications, (std::vector<std::string>{"HadUSBInfoNotification"}));
    EXPECT_TRUE(bed.codes().empty()) << "the first report's key is not read";
    bed.send(receiver, status({{7, 52}}));
    EXPECT_EQ(bed.codes(), (std::vector<std::int64_t>{34}));
}

TEST(SVHidapiManager, StatusBytesFollowThisLinksOwnRules) {
    HidapiBed bed;
    bed.item().setIcType(1);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.user().setMouseIsConnect(true);
    bed.send(receiver, status({{1, 0x01}, {3, 0x01}, {4, 0x21}, {5, 0x36}, {6, 0x12}}));
    bed.context.loop.advance(0.02);
    EXPECT_TRUE(bed.user().mouseIsConnect());
    EXPECT_EQ(bed.item().icType(), 1u) << "no swap of the low nibble";
    EXPECT_EQ(bed.item().mouseType(), 2u) << "the high nibble as it is";
    EXPECT_EQ(bed.item().dpi(), 0x36) << "the byte as it is";
    EXPECT_EQ(bed.item().led(), 12);
    EXPECT_EQ(count(bed.notifications, "kUSBInsertNotification"), 0u);
}

TEST(SVHidapiManager, AHeldVoiceKeyDropsACommandPressAndTheEraseOfItsReport) {
    HidapiBed bed;
    auto& receiver = bed.polling(0x25BA, 0x24AB);
    bed.send(receiver, status({{7, 51}}));
    bed.send(receiver, status({{7, 49}, {8, 2}}));
    EXPECT_EQ(bed.pointer.clears, 0);
    bed.send(receiver, status({{7, 51}, {8, 4}}));
    EXPECT_EQ(bed.pointer.clears, 1);
    EXPECT_EQ(bed.codes(), (std::vector<std::int64_t>{33}));
}

TEST(SVHidapiManager, ThePresentationReceiverOfPlan2ReadsItsKeyTable) {
    HidapiBed bed;
    bed.receiverIs(0x3151, 0x23AB);
    bed.user().setChipPlan(2);
    bed.pointer.setVioceMode(1);
    auto& receiver = bed.plugVendor(0x3151, 0x23AB);
    bed.openOver(0x3151, 0x23AB);
    for (const std::uint8_t value : {74, 0, 75, 0, 72, 76})
        bed.send(receiver, {0x0D, 0x00, value});
    EXPECT_EQ(bed.item().deviceType(), 2u);
    EXPECT_EQ(bed.codes(), (std::vector<std::int64_t>{33, 34, 35}));
    EXPECT_EQ(bed.pointer.clears, 0) << "76 is no key here";
}

TEST(SVHidapiManager, Plan2ReportsSetTheirFieldsAndAnnounceTheFirstOne) {
    HidapiBed bed;
    bed.user().setChipPlan(2);
    bed.item().setDeviceType(2);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.forget(receiver);
    bed.send(receiver, {0x0D, 0x00, 0x00, 0x03, 0x85, 0x86, 0x50, 0x02});
    EXPECT_EQ(bed.item().dpi(), 2);
    EXPECT_EQ(bed.item().powerPercent(), 85);
    EXPECT_EQ(bed.item().icType(), 2u) << "8650 is not known on this link";
    EXPECT_EQ(bed.item().mouseType(), 2u);
    EXPECT_EQ(bed.notifications, (std::vector<std::string>{"HadUSBInfoNotification"}));
    // The pointer's set-up follows the first report, as 17-byte reports; a voice key not yet reset since
    // start-up is reset first.
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0DA5A1", "0DA5A41E", "0D0515320003"}));
    EXPECT_EQ(receiver.writtenReports().back().bytes.size(), 17u);
}

struct FrameCase {
    const char* name;
    std::int64_t plan;
    std::function<void(SVHidapiManager&, SVHidapiManager::Completion)> send;
    std::vector<std::string> frames;
};

const FrameCase kFrameCases[] = {
    {"LedOnPlan2", 2, [](auto& m, auto c) { m.hidRequestWriteLedOpen(true, c); }, {"0DA506"}},
    {"LedOffOther", 0, [](auto& m, auto c) { m.hidRequestWriteLedOpen(false, c); }, {"0D11"}},
    {"DpiPlan2", 2, [](auto& m, auto c) { m.hidRequestWriteDpiNum(2, c); }, {"0DA5020103"}},
    {"DpiOther", 0, [](auto& m, auto c) { m.hidRequestWriteDpiNum(2, c); }, {"0D1202"}},
    {"CmdOther", 0, [](auto& m, auto c) { m.hidRequestWriteCmd(0x28, c); }, {"0D812819"}},
    {"ResetOther", 0, [](auto& m, auto c) { m.hidRequestResetKeyCmdCallback(c); }, {"0D14"}},
    {"WebsitePlan2", 2, [](auto& m, auto c) { m.hidRequestOpenWebsiteCmd(false, c); }, {"0DA50C"}},
    {"MicPlan2", 2, [](auto& m, auto c) { m.hidRequestOpenMic(true, c); }, {"0DA504"}},
    {"MouseInfoPlan2", 2, [](auto& m, auto c) { m.hidRequestGetMouseInfoCmdCallback(c); }, {"0DA509"}},
    {"PenModePlan2", 2, [](auto& m, auto c) { m.hidRequestLaserPenMode(4, c); }, {"0DA5A704"}},
    {"PenModeOther", 0, [](auto& m, auto c) { m.hidRequestLaserPenMode(4, c); }, {"0D051104"}},
    {"PenLedPlan2", 2, [](auto& m, auto c) { m.hidRequestLaserPenOpenLED(false, c); }, {"0DA5AD"}},
    {"PenDpiOther", 0, [](auto& m, auto c) { m.hidRequestLaserPenDPI(30, c); }, {"0D05121E"}},
    {"MotorPlan2", 2, [](auto& m, auto c) { m.hidRequestLaserPenMotor(3, c); }, {"0D0515320003"}},
    {"Shake125", 0, [](auto& m, auto c) { m.hidRequestLaserPenMotorShakeDuration(1.25, c); }, {"0DA5A10C"}},
    {"ShakeLong", 2, [](auto& m, auto c) { m.hidRequestLaserPenMotorShakeDuration(30, c); }, {"0DA5A12C01"}},
    {"PenKey", 0, [](auto& m, auto c) { m.hidRequestLaserPenSendKeyCommand(0x4B, c); }, {"0DA50A4B"}},
    {"PenWebsitePlan2", 2, [](auto& m, auto c) { m.hidRequestLaserPenOpenWebsiteCmd(true, c); }, {"0DA5A9"}},
    {"PenMicPlan2", 2, [](auto& m, auto c) { m.hidRequestLaserPenOpenMic(false, c); }, {"0DA5AB"}},
};

class EachHidapiFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(EachHidapiFrame, GoesOutInItsPlansLayoutAndLength) {
    const FrameCase& c = GetParam();
    HidapiBed bed;
    bed.user().setChipPlan(c.plan);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.forget(receiver);
    std::vector<bool> results;
    c.send(bed.manager(), [&](bool success, const std::string& message) {
        EXPECT_TRUE(message.empty());
        results.push_back(success);
    });
    EXPECT_EQ(bed.sent(receiver), c.frames);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(receiver.writtenReports().back().bytes.size(), c.plan == 2 ? 17u : 16u);
}

INSTANTIATE_TEST_SUITE_P(Frames, EachHidapiFrame, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SVHidapiManager, APlan2KeyCommandIsReleasedAndTheReleaseReported) {
    HidapiBed bed;
    bed.user().setChipPlan(2);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.forget(receiver);
    std::vector<bool> results;
    bed.manager().hidRequestWriteCmd(0x28,
                                     [&](bool success, const std::string&) { results.push_back(success); });
    EXPECT_TRUE(results.empty());
    bed.context.loop.advance(0.006);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0DA50A08280019", "0DA50A08"}));
}

TEST(SVHidapiManager, RequestsWithoutAFrameOrADeviceReportFailure) {
    HidapiBed bed;
    std::vector<bool> results;
    const auto note = [&](bool success, const std::string&) { results.push_back(success); };
    bed.manager().hidRequestWriteLedOpen(true, note);
    EXPECT_EQ(count(bed.logLines, "unable to open device"), 1u);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.forget(receiver);
    bed.manager().hidRequestOpenMic(true, note);
    EXPECT_TRUE(bed.sent(receiver).empty()) << "other plans have no microphone command here";
    receiver.interface(1).failWrites(platform::hid_result::error);
    bed.manager().hidRequestWriteLedOpen(true, note);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(count(bed.logLines, "Unable to write()"), 1u);
}

TEST(SVHidapiManager, TheResetRequestsForgetThePressAndTheFirstReportSendsThem) {
    HidapiBed bed;
    bed.voice.setIsResetKey(true);
    bed.item().setDeviceType(1);
    auto& receiver = bed.plugVendor(0x25BA, 0x24AB);
    bed.openOver(0x25BA, 0x24AB);
    bed.forget(receiver);
    bed.send(receiver, status({{3, 0x01}}));
    bed.context.loop.advance(0.02);
    EXPECT_FALSE(bed.voice.isResetKey());
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0D14"}));
    bed.send(receiver, status({{3, 0x01}, {7, 51}}));
    EXPECT_EQ(bed.manager().pressType(), 33);
    bed.manager().hidRequestResetKeyCmdCallback(nullptr);
    EXPECT_EQ(bed.manager().pressType(), 0);
}

TEST(SVHidapiManager, HotKeysOfAKeyboardReceiverReportThroughTheCallback) {
    HidapiBed bed;
    bed.receiverIs(0x13BA, 0x12AB);
    bed.plugVendor(0x13BA, 0x12AB);
    bed.openOver(0x13BA, 0x12AB);
    EXPECT_EQ(bed.item().deviceType(), 3u);
    EXPECT_EQ(bed.hotKeys.count(), 2u);
    bed.hotKeys.press(platform::mackey::F1, 0);
    bed.voice.setHadStart(true);
    bed.hotKeys.press(platform::mackey::F1, 0);
    bed.hotKeys.press(platform::mackey::F2, 0);
    EXPECT_EQ(bed.presses, (std::vector<std::pair<bool, std::int64_t>>{{true, 33}, {true, 34}, {true, 0}}));
    EXPECT_TRUE(bed.voice.isTranslate()) << "the mode key switched to translation";
}

TEST(SVHidapiManager, CloseEndsThePollLoopAndTheLibrary) {
    HidapiBed bed;
    auto& receiver = bed.polling(0x25BA, 0x24AB);
    bed.manager().hidRequestClose();
    EXPECT_FALSE(bed.manager().isOpen());
    EXPECT_FALSE(bed.hidapi.isStarted());
    EXPECT_FALSE(receiver.interface(1).isOpen());
    bed.send(receiver, status({{7, 51}}));
    bed.context.loop.advance(1);
    EXPECT_TRUE(bed.presses.empty());
}

TEST(SVHidapiManager, AReceiverPulledOutIsReportedOnceAndPolledOn) {
    HidapiBed bed;
    auto& receiver = bed.polling(0x25BA, 0x24AB);
    receiver.unplug();
    bed.settle();
    bed.context.loop.advance(0.5);
    EXPECT_EQ(count(bed.logLines, "Unable to get a feature report."), 1u);
    EXPECT_EQ(count(bed.logLines, "device disconnected"), 1u);
    EXPECT_TRUE(bed.manager().isOpen()) << "only a close ends the link";
}

// Voice and key frames of a key-setting receiver go through the hidapi path to the frame parser, which
// hands the same codes and the same audio as on the main path.
TEST(SVHidapiManager, KeyAndVoiceFramesOfAKeySettingReceiverReachTheParser) {
    HidapiBed bed;
    bed.receiverIs(0x3151, 0x22AB);
    bed.user().setChipPlan(2);
    bed.user().setIsSupportKeySetting(true);
    std::vector<std::uint8_t> handed;
    SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
        [&](bool, const std::vector<std::uint8_t>& bytes) {
            handed.insert(handed.end(), bytes.begin(), bytes.end());
        });
    auto& receiver = bed.plugVendor(0x3151, 0x22AB);
    bed.openOver(0x3151, 0x22AB);

    bed.send(receiver, DeviceFrames::fourD(0x31, 0));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{57}));

    const auto stream = devicesim::DeviceVoice::fourD(devicesim::DeviceVoice::speech(8000));
    bed.send(receiver, DeviceFrames::fourD(0x5A, 0));
    for (const auto& frame : stream.frames)
        bed.send(receiver, frame);
    bed.send(receiver, DeviceFrames::fourD(0x00, 0));
    EXPECT_EQ(handed, stream.batches);
}

} // namespace
