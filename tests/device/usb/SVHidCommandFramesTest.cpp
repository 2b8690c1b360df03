/*
 * Checks byte for byte which reports SVHidCommandManager's send methods produce for a chip plan
 * and device kind. A table of calls feeds one parameterised test, which plugs a receiver, sets the
 * state the builders read, makes the call and compares the one new report with the expected hex,
 * padded with zeros to its full length. Further tests cover the state that builders change beside
 * the frame, the serial texts they refuse, and the timed connection poll. Plugging a receiver sets
 * the chip plan from its ids, so a test that wants another plan sets it after the plug.
 */
#include "ReceiverTestBed.h"
#include "support/ScopedTimeZone.h"
#include "voice/SVAudioMonitorService.h"

#include <gtest/gtest.h>

namespace {

using receivertest::TestBed;
using Op = std::function<void(SVHidCommandManager&)>;

constexpr const char* kNothing = "nothing";
constexpr const char* kZero = "";

// The defaulted members let a row stop after its expected bytes. Values are given by position, so
// a row that needs a later one, such as the wall clock in chipAuth_p6, has to spell out those
// before it.
struct Case {
    const char* name;
    Op op;
    std::int64_t plan;
    std::string expected; // hex of the report's first bytes, kZero for an all-zero report, kNothing for none
    std::uint64_t kind = 1;
    // Steers the information query: on plan 2 with kind 1 an unconnected device is asked with 69
    // instead of 61, while kind 3 and plan 7 keep 61.
    bool connected = true;
    // Used by the plan 3 DPI rows: with type 1 step 3 goes out as 36 but step 7 as 07, with type 2
    // step 3 stays 03.
    std::uint64_t icType = 2;
    double wall = 0; // the wall clock for the frames that carry the time (0: leave it)
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// States the length rule independently of the writer, so an error in either shows up as a
// mismatch. It covers what the rows use; kind 5 and the length-33 flag also change the length but
// are not handled, so a row with either needs a new branch here.
std::size_t reportLength(std::int64_t plan, std::uint64_t kind, const std::string& expected) {
    // Comes first because this start outranks the plan: openMic_p4 is 5 bytes long although plan 4
    // otherwise gives 21. rfind with position 0 looks at the start of the text only.
    if (expected.rfind("1BA5", 0) == 0) return 5;
    if (plan == 6 && kind == 2) return 33;
    switch (plan) {
    case 1:
        return 16;
    case 3:
        return 24;
    case 4:
    case 6:
    case 7:
        return 21;
    default:
        return 64;
    }
}

// A call recurs under several plans because the framing differs. In dpi3_p2 the byte after 4D
// counts everything from 4D to 4C: 4D 05 68 03 4C is five. Plan 7 puts the count before 4D, so
// dpi3_p7 has 04 ahead of the four bytes 4D 68 04 4C. dpi259_p2 shows the step cut to its low
// byte, 0x103 giving 03. shake0.25_p2 shows the value multiplied by ten and cut to a whole number,
// 2.5 giving 2, low byte first; countdown300_p6 has 300 with the high byte first, 01 2C.
const Case kCases[] = {
    // The information query and its special cases.
    {"info_p2", [](auto& m) { m.sendGetMouseInfoData(); }, 2, "0DA54D04614C"},
    {"info_p6", [](auto& m) { m.sendGetMouseInfoData(); }, 6, "0C4D04614C"},
    {"info_p7", [](auto& m) { m.sendGetMouseInfoData(); }, 7, "A6034D614C"},
    {"info_p4", [](auto& m) { m.sendGetMouseInfoData(); }, 4, "0C052F"},
    {"info_p5", [](auto& m) { m.sendGetMouseInfoData(); }, 5, "4D04614C"},
    {"info_p1", [](auto& m) { m.sendGetMouseInfoData(); }, 1, kZero},
    {"info_p2_unconnected", [](auto& m) { m.sendGetMouseInfoData(); }, 2, "0DA54D04694C", 1, false},
    {"info_p7_unconnected", [](auto& m) { m.sendGetMouseInfoData(); }, 7, "A6034D614C", 1, false},
    {"info_p2_keyboard_unconnected", [](auto& m) { m.sendGetMouseInfoData(); }, 2, "0DA54D04614C", 3, false},
    {"info_p2_pointer", [](auto& m) { m.sendGetMouseInfoData(); }, 2, "0C4D04904C", 2},
    // Microphone, lights and the pop-up website.
    {"openMic_p2", [](auto& m) { m.sendOpenMicData(); }, 2, "0DA54D04624C"},
    {"openMic_p6", [](auto& m) { m.sendOpenMicData(); }, 6, "0C4D04624C"},
    {"openMic_p7", [](auto& m) { m.sendOpenMicData(); }, 7, "A6034D624C"},
    {"openMic_p4", [](auto& m) { m.sendOpenMicData(); }, 4, "1BA5F1"},
    {"openMic_p3", [](auto& m) { m.sendOpenMicData(); }, 3, "000201"},
    {"openMic_p0", [](auto& m) { m.sendOpenMicData(); }, 0, kZero},
    {"closeMic_p2", [](auto& m) { m.sendCloseMicData(); }, 2, "0DA54D04634C"},
    {"closeMic_p6", [](auto& m) { m.sendCloseMicData(); }, 6, "0C4D04634C"},
    {"closeMic_p7", [](auto& m) { m.sendCloseMicData(); }, 7, "A6034D634C"},
    {"closeMic_p4", [](auto& m) { m.sendCloseMicData(); }, 4, "1BA5F2"},
    {"closeMic_p3", [](auto& m) { m.sendCloseMicData(); }, 3, "000200"},
    {"openLed_p2", [](auto& m) { m.sendOpenLedData(); }, 2, "0DA54D04644C"},
    {"openLed_p6", [](auto& m) { m.sendOpenLedData(); }, 6, kZero},
    {"openLed_p4", [](auto& m) { m.sendOpenLedData(); }, 4, "0D1101"},
    {"openLed_p3", [](auto& m) { m.sendOpenLedData(); }, 3, "0F051101"},
    {"closeLed_p2", [](auto& m) { m.sendCloseLedData(); }, 2, "0DA54D04654C"},
    {"closeLed_p7", [](auto& m) { m.sendCloseLedData(); }, 7, kZero},
    {"closeLed_p4", [](auto& m) { m.sendCloseLedData(); }, 4, "0D1100"},
    {"closeLed_p3", [](auto& m) { m.sendCloseLedData(); }, 3, "0F051100"},
    {"openPopUp_p2", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, 2, "0DA54D04664C"},
    {"openPopUp_p6", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, 6, "0C4D04664C"},
    {"openPopUp_p7", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, 7, "A6034D664C"},
    {"openPopUp_p4", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, 4, "0C052600"},
    {"openPopUp_p3", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, 3, "0F051600"},
    {"closePopUp_p2", [](auto& m) { m.sendClosePopUpWebSiteData(); }, 2, "0DA54D04674C"},
    {"closePopUp_p6", [](auto& m) { m.sendClosePopUpWebSiteData(); }, 6, "0C4D04674C"},
    {"closePopUp_p7", [](auto& m) { m.sendClosePopUpWebSiteData(); }, 7, "A6034D674C"},
    {"closePopUp_p4", [](auto& m) { m.sendClosePopUpWebSiteData(); }, 4, "0C052655"},
    {"closePopUp_p3", [](auto& m) { m.sendClosePopUpWebSiteData(); }, 3, "0F051655"},
    // DPI steps.
    {"dpi3_p2", [](auto& m) { m.sendSetDpiData(3); }, 2, "0DA54D0568034C"},
    {"dpi3_p6", [](auto& m) { m.sendSetDpiData(3); }, 6, "0C4D0568044C"},
    {"dpi3_p7", [](auto& m) { m.sendSetDpiData(3); }, 7, "A6044D68044C"},
    {"dpi3_p4", [](auto& m) { m.sendSetDpiData(3); }, 4, "0C052203"},
    {"dpi3_p5", [](auto& m) { m.sendSetDpiData(3); }, 5, "4D0568034C"},
    {"dpi3_p3_sensor1", [](auto& m) { m.sendSetDpiData(3); }, 3, "0F051236", 1, true, 1},
    {"dpi7_p3_sensor1", [](auto& m) { m.sendSetDpiData(7); }, 3, "0F051207", 1, true, 1},
    {"dpi3_p3_sensor2", [](auto& m) { m.sendSetDpiData(3); }, 3, "0F051203"},
    {"dpi259_p2", [](auto& m) { m.sendSetDpiData(259); }, 2, "0DA54D0568034C"},
    {"dpi_p1", [](auto& m) { m.sendSetDpiData(3); }, 1, kZero},
    // Connection query.
    {"search_p2", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 2, "0DA54D04694C"},
    {"search_p2_remote", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 2, "0D53430045", 4},
    {"search_p6", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 6, "0C4D04694C"},
    {"search_p6_remote", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 6, "0C4D04694C", 4},
    {"search_p7", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 7, "A6034D614C"},
    {"search_p4", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 4, kZero},
    {"search_p5", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, 5, "4D04694C"},
    // Key chords.
    {"key_p2", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 2, "0DA54D062008194C"},
    {"key_p6", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 6, "0C4D062008194C"},
    {"key_p7", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 7, "A6044D2008194C"},
    {"key_p4", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 4, "0C05200819"},
    {"key_p3", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 3, "0C05200819"},
    {"key_p5", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 0x19); }, 5, "4D062008194C"},
    // Acknowledgement, report rate, serial and firmware queries, product mode.
    {"receive_p2", [](auto& m) { m.sendGetReceiveData(); }, 2, "0DA54D04104C"},
    {"receive_p6", [](auto& m) { m.sendGetReceiveData(); }, 6, "0C4D04104C"},
    {"receive_p7", [](auto& m) { m.sendGetReceiveData(); }, 7, kZero},
    {"receive_p4", [](auto& m) { m.sendGetReceiveData(); }, 4, "0C0529"},
    {"receive_p5", [](auto& m) { m.sendGetReceiveData(); }, 5, "4D04104C"},
    {"rate_p2", [](auto& m) { m.modifyReturnRate(4); }, 2, kZero},
    {"rate_p6", [](auto& m) { m.modifyReturnRate(4); }, 6, "0C4D0513044C"},
    {"rate_p7", [](auto& m) { m.modifyReturnRate(4); }, 7, "A6044D13044C"},
    {"rate_p4", [](auto& m) { m.modifyReturnRate(4); }, 4, kZero},
    {"sn_p4", [](auto& m) { m.sendGetMouseSN(); }, 4, "0C0538"},
    {"sn_p2", [](auto& m) { m.sendGetMouseSN(); }, 2, kZero},
    {"firmware_p4", [](auto& m) { m.sendGetDeviceFireware(); }, 4, "0C052E"},
    {"firmware_p6", [](auto& m) { m.sendGetDeviceFireware(); }, 6, kZero},
    {"productMode_p7", [](auto& m) { m.sendSetProductMode(0x1234); }, 7, "A6054D6B34124C"},
    {"productMode_p4", [](auto& m) { m.sendSetProductMode(0x1234); }, 4, "0C052734"},
    {"productMode_p2", [](auto& m) { m.sendSetProductMode(1); }, 2, kZero},
    {"setSn_p2", [](auto& m) { m.sendSetSNData("AB1"); }, 2,
     "0DA54D0722414231"
     "4C"},
    {"setSn_p4", [](auto& m) { m.sendSetSNData("AB1"); }, 4, "0C0530414231"},
    {"setSn_p7", [](auto& m) { m.sendSetSNData("AB0102030405060708"); }, 7,
     "A60D4D6A41420102030405060708"
     "4C"},
    {"setSn_p6", [](auto& m) { m.sendSetSNData("AB1"); }, 6, kZero},
    // Plan-2 commands.
    {"logoOn_p2", [](auto& m) { m.sendOpenRGBLogoLEDData(); }, 2, "0DA54D04814C"},
    {"logoOn_p6", [](auto& m) { m.sendOpenRGBLogoLEDData(); }, 6, kZero},
    {"logoOff_p2", [](auto& m) { m.sendCloseRGBLogoLEDData(); }, 2, "0DA54D04824C"},
    {"dongle_p2", [](auto& m) { m.sendGetDongleInfo(); }, 2, "0DA54D04234C"},
    {"dongle_p7", [](auto& m) { m.sendGetDongleInfo(); }, 7, kZero},
    {"burner_p2", [](auto& m) { m.sendSetBurnerInfoPID(0x22AB, 0x3151, 1, 2, 3, 4); }, 2,
     "0DA54D0C21AB22513101020304"
     "4C"},
    {"burner_p4", [](auto& m) { m.sendSetBurnerInfoPID(0x22AB, 0x3151, 1, 2, 3, 4); }, 4, kZero},
    {"lightMode_p2", [](auto& m) { m.sendGetLightingEffectsModeData(); }, 2, "0DA54D04834C"},
    {"setLightMode_p2", [](auto& m) { m.sendSetLightingEffectsModeData(5); }, 2, "0DA54D0584054C"},
    {"brightness_p2", [](auto& m) { m.sendGetLightingEffectsBrightnessData(); }, 2, "0DA54D04854C"},
    {"setBrightness_p2", [](auto& m) { m.sendSetLightingEffectsBrightnessData(5); }, 2, "0DA54D0586054C"},
    {"speed_p2", [](auto& m) { m.sendGetLightingEffectsSpeedData(); }, 2, "0DA54D04874C"},
    {"setSpeed_p2", [](auto& m) { m.sendSetLightingEffectsSpeedData(5); }, 2, "0DA54D0588054C"},
    {"colour_p2", [](auto& m) { m.sendGetLightingEffectsColorData(); }, 2, "0DA54D04894C"},
    {"setColour_p2", [](auto& m) { m.sendSetLightingEffectsColorData(5); }, 2, "0DA54D058A054C"},
    {"setColour_p6", [](auto& m) { m.sendSetLightingEffectsColorData(5); }, 6, kZero},
    {"hand_p2", [](auto& m) { m.sendGetMouseLeftOrRightHandBehavior(); }, 2, "0DA54D048B4C"},
    {"setHand_p2", [](auto& m) { m.sendSetMouseLeftOrRightHandBehaviorData(1); }, 2, "0DA54D058C014C"},
    {"penDpi_p2", [](auto& m) { m.sendLaserPenDpiData(2); }, 2, "0DA54D05A8024C"},
    {"shake1.5_p2", [](auto& m) { m.sendLaserPenShakeEffectData(1.5); }, 2, "0DA54D06A90F004C"},
    {"shake0.25_p2", [](auto& m) { m.sendLaserPenShakeEffectData(0.25); }, 2, "0DA54D06A902004C"},
    {"shake30_p2", [](auto& m) { m.sendLaserPenShakeEffectData(30); }, 2, "0DA54D06A92C014C"},
    {"penMode_p2", [](auto& m) { m.sendLaserPenModeData(3); }, 2, "0DA54D05AA034C"},
    {"penEnter_p2", [](auto& m) { m.sendLaserPenEnterMouseStatusData(); }, 2, "0DA54D04AB4C"},
    {"penEnter_p6", [](auto& m) { m.sendLaserPenEnterMouseStatusData(); }, 6, "0C4D04B04C"},
    {"penEnter_p7", [](auto& m) { m.sendLaserPenEnterMouseStatusData(); }, 7, kZero},
    {"penQuit_p2", [](auto& m) { m.sendLaserPenQuitMouseStatusData(); }, 2, "0DA54D04AC4C"},
    {"penQuit_p6", [](auto& m) { m.sendLaserPenQuitMouseStatusData(); }, 6, "0C4D04B14C"},
    {"penQuit_p4", [](auto& m) { m.sendLaserPenQuitMouseStatusData(); }, 4, kZero},
    {"reset_p2", [](auto& m) { m.sendResetKeyStatusData(); }, 2, "0DA501"},
    {"reset_p2_pointer", [](auto& m) { m.sendResetKeyStatusData(); }, 2, "0DA5A1", 2},
    {"reset_p1", [](auto& m) { m.sendResetKeyStatusData(); }, 1, "0D14"},
    {"reset_p6", [](auto& m) { m.sendResetKeyStatusData(); }, 6, kZero},
    // Frames that are the same on every plan.
    {"chipInfo_p1", [](auto& m) { m.sendGetXunFeiChipDeviceInfoData(); }, 1, "0C4D04714C"},
    {"chipAuth_p6", [](auto& m) { m.sendGetXunFeiChipAuthData(); }, 6, "0C4DCD72AB89674C", 1, true, 2,
     0x6789ABCD},
    {"rgbOn_p2", [](auto& m) { m.sendOpenRGBData(); }, 2, "0C4D04834C"},
    {"rgbOff_p7", [](auto& m) { m.sendCloseRGBData(); }, 7, "0C4D04844C"},
    {"penInfo_p4", [](auto& m) { m.sendGetTelinkLaserPenInfoData(); }, 4, "0C4D04904C"},
    {"telinkEnter_p6", [](auto& m) { m.sendTelinkLaserPenEnterMouseStatusData(); }, 6, "0C4D04B04C"},
    {"telinkQuit_p2", [](auto& m) { m.sendTelinkLaserPenQuitMouseStatusData(); }, 2, "0C4D04B14C"},
    {"telinkOpenMic_p6", [](auto& m) { m.sendTelinkLaserPenOpenMicData(); }, 6, "0C4D04B24C"},
    {"telinkCloseMic_p6", [](auto& m) { m.sendTelinkLaserPenCloseMicData(); }, 6, "0C4D04B34C"},
    {"hardLaserOn_p6", [](auto& m) { m.sendTelinkLaserPenOpenHardLaserData(); }, 6, "0C4D04B44C", 2},
    {"hardLaserOff_p6", [](auto& m) { m.sendTelinkLaserPenCloseHardLaserData(); }, 6, "0C4D04B54C", 2},
    {"online_p6", [](auto& m) { m.sendTelinkLaserPenOnlineData(); }, 6, "0C4D04B64C"},
    {"offline_p1", [](auto& m) { m.sendTelinkLaserPenOffLineData(); }, 1, "0C4D04B74C"},
    {"time2025_p6", [](auto& m) { m.sendTelinkLaserPenCurrentTimeData(); }, 6, "0C4F576F0D2D1E", 1, true, 2,
     1752558330},
    {"time2033_p6", [](auto& m) { m.sendTelinkLaserPenCurrentTimeData(); }, 6, "0C4FDCFF173B3A", 1, true, 2,
     2019657598},
    {"countdown300_p6", [](auto& m) { m.sendTelinkLaserPenCountdownData(300); }, 6, "0C4D06FF012C4C"},
    {"operation_p2", [](auto& m) { m.sendCommandOperation(); }, 2, "0C4D04104C"},
    // Plan-6 burner settings, nothing elsewhere.
    {"burnerType_p6", [](auto& m) { m.sendSetTelinkBurnerInfoMouseType(7); }, 6, "0C4D126B074C"},
    {"burnerType_p2", [](auto& m) { m.sendSetTelinkBurnerInfoMouseType(7); }, 2, kNothing},
    {"burnerSite_p6", [](auto& m) { m.sendSetTelinkBurnerInfoWebsiteType(1); }, 6, "0C4D126C014C"},
    {"burnerAudio_p6", [](auto& m) { m.sendSetTelinkBurnerInfozAudio_reat(1); }, 6, "0C4D126D014C"},
    {"burnerAudio_p7", [](auto& m) { m.sendSetTelinkBurnerInfozAudio_reat(1); }, 7, kNothing},
    {"burnerDirection_p6", [](auto& m) { m.sendSetTelinkBurnerInfoIC_Direction(2); }, 6, "0C4D126E024C"},
    {"burnerSn_p6", [](auto& m) { m.sendSetTelinkBurnerInfoSN("A1B2C3"); }, 6, "0C4D126A4D4CA1B2C34C"},
    {"burnerSn_p4", [](auto& m) { m.sendSetTelinkBurnerInfoSN("A1B2C3"); }, 4, kNothing},
};

// The time frames carry local hours, so the zone is pinned for the length of a test. POSIX zone
// strings count westwards, which makes CST-8 eight hours ahead of UTC. In time2025_p6 the clock
// 1752558330 is 05:45:30 UTC, hence 13:45:30 local and the closing bytes 0D 2D 1E.
class EachFrame : public testing::TestWithParam<Case> {
protected:
    // Local time is read in a fixed zone, UTC+8.
    platform::ScopedTimeZone zone_{"CST-8"};
};

TEST_P(EachFrame, GoesOutAsExactlyTheseReportBytes) {
    const Case& c = GetParam();
    TestBed bed;
    bed.start();
    auto& receiver = bed.plug({0x25BA, 0x24AB, 0x100, "S", {{0xFF91, 1}}});
    // advance takes a span, so the wanted wall time is turned into the distance from now and must
    // lie ahead of it. The jump comes before the reports are counted, so whatever timers write on
    // the way stays out of the comparison.
    if (c.wall != 0) bed.context.loop.advance(c.wall - bed.context.loop.wallNow());
    bed.user().setChipPlan(c.plan);
    bed.user().setMouseIsConnect(c.connected);
    bed.item().setDeviceType(c.kind);
    bed.item().setIcType(c.icType);
    const std::size_t before = receiver.writtenReports().size();

    c.op(SVHidCommandManager::sharedInstance());
    bed.context.loop.advance(0.5);

    auto reports = bed.written(receiver);
    // written() returns the whole history, so the reports counted before the call are cut off the
    // front.
    reports.erase(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(before));
    if (c.expected == kNothing) {
        EXPECT_TRUE(reports.empty());
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    // Comparing the full length also catches stray bytes behind the frame: info_p4 becomes 0C052F
    // plus 36 zero digits, 42 digits for 21 bytes.
    EXPECT_EQ(reports[0], receivertest::padded(c.expected, reportLength(c.plan, c.kind, c.expected)));
}

INSTANTIATE_TEST_SUITE_P(AllCommands, EachFrame, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores: shake1.5_p2 becomes shake1_5_p2,
    // and row names must still differ after that. The cast matters because isalnum is undefined
    // for negative char values.
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The steps build on each other: the voice flag, the stored DPI step and the chip plan carry over
// from one block to the next, so their order cannot be changed freely.
TEST(SVHidCommandFrames, BuildersKeepTheirStateChanges) {
    TestBed bed;
    // The clock is set before any timer runs, so no poll ticks through the years in between.
    bed.context.loop.advance(0x6789ABCD - bed.context.loop.wallNow());
    bed.start();
    bed.plug({0x3151, 0x10AB, 0x100, "S", {{0xFF91, 1}}}); // chip plan 4
    auto& commands = SVHidCommandManager::sharedInstance();
    std::vector<std::pair<bool, std::size_t>> batches;
    SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
        [&](bool still, const std::vector<std::uint8_t>& audio) {
            batches.emplace_back(still, audio.size());
        });

    // Bytes left from an earlier recording; opening the microphone has to drop them so they do not
    // lead the next one.
    commands.audioData() = {1, 2, 3};
    commands.sendOpenMicData();
    EXPECT_TRUE(commands.isStartVoice());
    EXPECT_TRUE(commands.audioData().empty());
    // On plan 4 closing hands over what is still waiting: the 640 bytes arrive in one call with
    // the flag false, and the buffer is emptied so that they cannot be delivered twice.
    commands.encodeData() = std::vector<std::uint8_t>(640, 7);
    commands.sendCloseMicData();
    EXPECT_FALSE(commands.isStartVoice());
    EXPECT_EQ(batches, (std::vector<std::pair<bool, std::size_t>>{{false, 640}}));
    EXPECT_TRUE(commands.encodeData().empty());

    // Plan 4 stores the step it sends. The same 3 is set again on plan 6, where storing the
    // transmitted value would leave 4.
    commands.sendSetDpiData(3);
    EXPECT_EQ(bed.item().dpi(), 3);
    bed.user().setChipPlan(6);
    commands.sendSetDpiData(3);
    EXPECT_EQ(bed.item().dpi(), 3) << "plan 6 sends the step plus one and stores the step";
    bed.user().setChipPlan(3);
    // With type 1 on plan 3 the item keeps the translated value, so step 4 is stored as 0x3F, not
    // as 4.
    bed.item().setIcType(1);
    commands.sendSetDpiData(4);
    EXPECT_EQ(bed.item().dpi(), 0x3F);

    bed.user().setChipPlan(2);
    // The plan 4 close left the flag down. One close with the flag down and one with it up show
    // that on plan 2 closing leaves it as it is.
    commands.sendCloseMicData();
    EXPECT_FALSE(commands.isStartVoice());
    commands.sendOpenMicData();
    commands.sendCloseMicData();
    EXPECT_TRUE(commands.isStartVoice()) << "on plan 2 the device's end-of-voice event clears the flag";

    // Both values are first set away from the reset state; otherwise a reset that did nothing
    // would pass. The loop does not run before the checks, so the call itself must clear them.
    bed.link().setPressType(33);
    SVAudioMonitorService::sharedInstance().setIsResetKey(true);
    commands.sendResetKeyStatusData();
    EXPECT_EQ(bed.link().pressType(), 0);
    EXPECT_FALSE(SVAudioMonitorService::sharedInstance().isResetKey());

    commands.sendGetXunFeiChipAuthData();
    // The time sent is also stored. It equals the clock set at the top because start, plug and the
    // calls since then let no whole second pass.
    EXPECT_EQ(bed.user().IFlytekChip_time(), 0x6789ABCDu);
}

TEST(SVHidCommandFrames, SerialTextsLongerThanTheReportAreRefusedWithALogLine) {
    struct Case {
        std::int64_t plan;
        std::function<void(SVHidCommandManager&)> op;
        bool sent;
    };
    const std::string hex28(28, 'A'), hex30(30, 'A');
    // The limits follow from the report length less the framing. Plan 2 has 64 bytes and spends 6
    // on 0D A5 4D, the count, 22 and 4C, leaving 58 characters. Plan 4 has 21 and spends 3,
    // leaving 18. Plan 6 has 21 and spends 7, leaving 14 bytes, that is 28 hex digits. Plan 7
    // takes two characters and then hex digits, of which 16 pass and 18 do not. The other refusals
    // are about content: digits that are not hex, an odd number of them, or characters outside
    // ASCII.
    const Case cases[] = {
        {2, [](auto& m) { m.sendSetSNData(std::string(58, 'S')); }, true},
        {2, [](auto& m) { m.sendSetSNData(std::string(59, 'S')); }, false},
        {2, [](auto& m) { m.sendSetSNData(std::string(300, 'S')); }, false},
        {4, [](auto& m) { m.sendSetSNData(std::string(18, 'S')); }, true},
        {4, [](auto& m) { m.sendSetSNData(std::string(19, 'S')); }, false},
        {7, [](auto& m) { m.sendSetSNData("AB" + std::string(16, '1')); }, true},
        {7, [](auto& m) { m.sendSetSNData("AB" + std::string(18, '1')); }, false},
        {7, [](auto& m) { m.sendSetSNData("ABzz"); }, false},
        {2, [](auto& m) { m.sendSetSNData("序列号"); }, false},
        {6, [hex28](auto& m) { m.sendSetTelinkBurnerInfoSN(hex28); }, true},
        {6, [hex30](auto& m) { m.sendSetTelinkBurnerInfoSN(hex30); }, false},
        {6, [](auto& m) { m.sendSetTelinkBurnerInfoSN("XY"); }, false},
        {6, [](auto& m) { m.sendSetTelinkBurnerInfoSN("A1B"); }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new bed per row means no gap is running, so an accepted serial is written during the
        // call and can be counted without advancing the loop.
        TestBed bed;
        bed.start();
        auto& receiver = bed.plug({0x25BA, 0x24AB, 0x100, "S", {{0xFF91, 1}}});
        bed.user().setChipPlan(cases[i].plan);
        bed.logLines.clear();
        cases[i].op(SVHidCommandManager::sharedInstance());
        EXPECT_EQ(receiver.writtenReports().size(), cases[i].sent ? 1u : 0u) << i;
        EXPECT_EQ(bed.logLines.empty(), cases[i].sent) << i;
    }
}

TEST(SVHidCommandFrames, TheConnectionPollAsksByChipPlanAndKeepsQuietDuringVoice) {
    struct Case {
        std::uint16_t vid, pid;
        double interval;
        std::string query;
    };
    // The ids pick the plan, and with it the query and the interval. The first row is plan 4,
    // which polls every 5 s with the serial query of sn_p4; its search_p4 row is an all-zero
    // report. The third row gets the remote form seen in search_p2_remote.
    const Case cases[] = {
        {0x3151, 0x10AB, 5.0, receivertest::padded("0C0538", 21)},
        {0x3151, 0x22AB, 3.0, receivertest::padded("0DA54D04694C", 64)},
        {0x4A4A, 0x5453, 3.0, receivertest::padded("0D53430045", 64)},
        {0x248A, 0x60AB, 3.0, receivertest::padded("0C4D04694C", 21)},
    };
    for (const auto& c : cases) {
        TestBed bed;
        bed.start();
        auto& receiver = bed.plug({c.vid, c.pid, 0x100, "S", {{0xFF91, 1}}});
        bed.context.loop.advance(2.0); // past the open's device-info request, before the first tick
        auto count = [&] { return receiver.writtenReports().size(); };
        const auto before = count();
        // Stops 1 ms short of the first tick, counted from the plug: for a 3 s poll that is 2.0 +
        // 0.999 = 2.999 s. The next 2 ms step carries it to 3.001 s.
        bed.context.loop.advance(c.interval - 2.0 - 0.001);
        EXPECT_EQ(count(), before) << std::hex << c.pid;
        bed.context.loop.advance(0.002);
        ASSERT_EQ(count(), before + 1) << std::hex << c.pid;
        EXPECT_EQ(receivertest::hex(receiver.writtenReports().back().bytes), c.query);
        bed.commands.setIsStartVoice(true);
        // Two intervals pass, so ticks do fall into the silent stretch, at 6 and 9 s for a 3 s
        // poll.
        bed.context.loop.advance(c.interval * 2);
        EXPECT_EQ(count(), before + 1) << "silent while voice flows";
        bed.commands.setIsStartVoice(false);
        // The timer kept running: the next tick, at 12 s in the 3 s case, brings one query, and
        // the ticks passed over during voice are not made up.
        bed.context.loop.advance(c.interval);
        EXPECT_EQ(count(), before + 2);
    }
}

} // namespace
