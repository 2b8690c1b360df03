/*
 * Feeds raw receiver frames to the command manager and checks what follows: the frames sent back,
 * notifications, tips, voice codes and the stored mouse state. Tables of frames drive the
 * parameterised suites, and single tests cover timing, polling and the completion. A test builds a
 * TestBed, opens a receiver by vid and pid, presets the state it needs, parses a frame and
 * compares the results. The order counts: a device kind is set after the open, which brings its
 * own, and records are cleared between steps where only the next step's effect should be seen.
 */
#include "ReceiverTestBed.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using receivertest::TestBed;

// How the mouse behind each kind of receiver comes and goes.
struct Link {
    // Becomes the gtest case name, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* name;
    std::uint16_t vid, pid;
    Bytes connect, disconnect;
    std::vector<std::string> connectPosts; // besides "kUSBInsertNotification", first
    std::vector<std::string> infoQuery;    // what goes out 0.5 s after the mouse was found
    // False only for plan4 in the table: losing that mouse must not start a Bluetooth scan.
    bool scansOnLoss;
    std::uint64_t kind = 0; // the device kind to set after the open (0: the open's)
};

// The fourth byte is the state, 01 for attached, and the next six are the address, which the
// address test expects as 0xa1b2c3d4e5f6.
const Bytes kDirectUp = {0x0D, 0x52, 0x43, 0x01, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x00};
const Bytes kDirectDown = {0x0D, 0x52, 0x43, 0x00};
// The Bluetooth 5.2 mouse's receiver (device kind 5) leaves out one byte: 4D x command status.
const Bytes kKind5Up = {0x4D, 0x05, 0x69, 0x00, 0x4C};
// The status byte runs opposite to the directly attached frames: here 01 means lost and 00 means
// connected.
const Bytes kKind5Down = {0x4D, 0x05, 0x69, 0x01, 0x4C};

// Sent frames are written as uppercase hex. The 0x61 request is the same on three chip plans and
// only its wrapping differs: A6034D614C, 0C4D04614C and 0DA54D04614C. fourD_kind5_onPlan2 pairs
// the kind 5 frame layout with the receiver of fourD, so the incoming frame is read by device kind
// while the answer still follows the receiver.
const Link kLinks[] = {
    {"plan7",
     0x248A,
     0x67AC,
     DeviceFrames::telinkStatus(7, true),
     DeviceFrames::telinkStatus(7, false),
     {"HadElectricInfoNotification"},
     {"A6034D614C"},
     true},
    {"plan6",
     0x248A,
     0x60AB,
     DeviceFrames::telinkStatus(6, true),
     DeviceFrames::telinkStatus(6, false),
     {"HadElectricInfoNotification"},
     {"0C4D04614C"},
     true},
    {"fourD",
     0x3151,
     0x22AB,
     DeviceFrames::fourD(0x69, 0),
     DeviceFrames::fourD(0x69, 1),
     {},
     {"0DA54D04614C"},
     true},
    // This receiver has no chip plan of its own: what it is sent is the all-zero frame.
    {"fourD_kind5", 0x248A, 0x8373, kKind5Up, kKind5Down, {}, {"00"}, true, 5},
    {"fourD_kind5_bare",
     0x248A,
     0x8373,
     {0x4D, 0x05, 0x69, 0x00},
     {0x4D, 0x05, 0x69, 0x01},
     {},
     {"00"},
     true,
     5},
    {"fourD_kind5_onPlan2", 0x3151, 0x22AB, kKind5Up, kKind5Down, {}, {"0DA54D04614C"}, true, 5},
    {"plan4", 0x3151, 0x10AB, {0x0C, 0x10, 0x81}, {0x0C, 0x00}, {}, {"0C052F"}, false},
    {"direct", 0x3151, 0x50AB, kDirectUp, kDirectDown, {}, {}, true},
};

class EachLink : public testing::TestWithParam<Link> {};

// Four steps run on one bed: connect, the same connect again, disconnect, the same disconnect
// again. Only a change of state may announce the mouse or its loss, so the second and fourth steps
// guard against duplicates.
TEST_P(EachLink, TheMouseComesAndGoesOnceEach) {
    const Link& link = GetParam();
    TestBed bed;
    auto& receiver = bed.open(link.vid, link.pid);
    if (link.kind) bed.item().setDeviceType(link.kind);
    // Starts as false so that the true expected below can only come from the connect step.
    bed.user().setIsSupportKeySetting(false);
    ASSERT_FALSE(bed.user().mouseIsConnect());

    bed.parse(link.connect);
    EXPECT_TRUE(bed.user().mouseIsConnect());
    EXPECT_TRUE(bed.user().isSupportKeySetting());
    EXPECT_EQ(bed.bluetooth.cancels, 1);
    // The insert notification must come first, followed by the link's own posts; the whole list is
    // compared, so an additional or reordered post fails.
    auto posts = std::vector<std::string>{"kUSBInsertNotification"};
    posts.insert(posts.end(), link.connectPosts.begin(), link.connectPosts.end());
    EXPECT_EQ(bed.notifications, posts);
    EXPECT_EQ(bed.sent(receiver), link.infoQuery);

    // Clears what was recorded, so the next checks see the repeated report alone.
    bed.forget(receiver);
    bed.parse(link.connect);
    // A repeated Telink status frame still posts HadElectricInfoNotification, which is why this
    // compares with connectPosts and not with an empty list.
    EXPECT_EQ(bed.notifications, link.connectPosts) << "a second report of the same state announces nothing";
    EXPECT_TRUE(bed.sent(receiver).empty());

    bed.forget(receiver);
    bed.parse(link.disconnect);
    EXPECT_FALSE(bed.user().mouseIsConnect());
    EXPECT_EQ(bed.bluetooth.scans, link.scansOnLoss ? 1 : 0);
    // Has to be an ASSERT: calling front() on an empty vector is undefined.
    ASSERT_FALSE(bed.notifications.empty());
    // Only the first post is fixed, which leaves room for others that the same status frame may
    // cause after it.
    EXPECT_EQ(bed.notifications.front(), "kUSBRemoveNotification");

    bed.forget(receiver);
    bed.parse(link.disconnect);
    EXPECT_EQ(std::count(bed.notifications.begin(), bed.notifications.end(), "kUSBRemoveNotification"), 0);
}

INSTANTIATE_TEST_SUITE_P(All, EachLink, testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// The connection poll and the attached state exclude each other: the poll runs after the open,
// stops when the device reports itself and starts again when it goes.
TEST(SVHidCommandManagerFrames, ADirectlyAttachedDeviceGivesItsAddressAndStopsThePoll) {
    TestBed bed;
    bed.open(0x3151, 0x50AB);
    ASSERT_TRUE(bed.commands.isPolling());
    bed.parse(kDirectUp);
    EXPECT_EQ(bed.item().macAddress(), "0xa1b2c3d4e5f6");
    EXPECT_FALSE(bed.commands.isPolling());
    bed.parse(kDirectDown);
    EXPECT_TRUE(bed.commands.isPolling());

    // Six bytes make 12 hex digits, enough for the state byte but short of the 21 the address
    // needs. The mouse therefore counts as connected while its address stays unset.
    TestBed shortFrame;
    shortFrame.open(0x3151, 0x50AB);
    shortFrame.parse({0x0D, 0x52, 0x43, 0x01, 0xA1, 0xB2});
    EXPECT_TRUE(shortFrame.user().mouseIsConnect());
    EXPECT_FALSE(shortFrame.item().macAddress()) << "no address without the 21 digits that carry it";
}

// The mouse is found twice within 0.2 s, with a loss in between. Each finding leads to a request
// half a second later, yet one frame is expected; two would mean the first pending request and the
// second both went out.
TEST(SVHidCommandManagerFrames, ConnectionsWithinHalfASecondAskForTheInformationOnce) {
    TestBed bed;
    auto& receiver = bed.open(0x248A, 0x60AB);
    bed.parse(DeviceFrames::telinkStatus(6, true));
    bed.parse(DeviceFrames::telinkStatus(6, false));
    bed.context.loop.advance(0.2);
    bed.parse(DeviceFrames::telinkStatus(6, true));
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0C4D04614C"}));
}

// What one frame makes the parser send and post, by chip plan and leading bytes.
struct Dispatch {
    const char* name;
    std::uint16_t vid, pid;
    Bytes frame;
    // Compared as a whole list, so the order matters: an acknowledgement stands before the request
    // that follows it.
    std::vector<std::string> sent;
    std::vector<std::string> posts;
    bool connected = false; // the mouse's state before the frame
    // Stored even when empty, so a case without a code does not depend on what the open left
    // there.
    const char* productCode = "";
    std::uint64_t kind = 0; // the device kind to set after the open (0: the open's)
};

const std::vector<std::string> kInsert = {"kUSBInsertNotification"};
const std::vector<std::string> kRemove = {"kUSBRemoveNotification"};

// The same command byte can act differently by plan: 0x6B makes plan 7 send only the 0x61 request,
// while plan 6 sends 0x69, finds the mouse and then sends 0x61. In the 4D family, 0x60 posts the
// removal even when the mouse was already away, as in 4D_gone, whereas a repeated 0x69 loss in
// EachLink posts none. 4D_bare lacks the leading 0D and has its command in the fourth byte, one
// place later than a kind 5 frame.
const Dispatch kDispatches[] = {
    // Chip plan 7: only the information reply and 0x70 find the mouse; a request to be read goes to the
    // facade.
    {"p7_popUp", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x70), {"A6034D674C", "A6034D614C"}, kInsert},
    {"p7_readAgain", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x6B), {"A6034D614C"}, {}},
    {"p7_key", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x41), {}, {}},
    {"p7_gone", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x00), {}, kRemove, true},
    // Chip plan 6: every command but 0x00 and 0x69 finds the mouse.
    {"p6_readAgain", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x6B), {"0C4D04694C", "0C4D04614C"}, kInsert},
    {"p6_key", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x41), {"0C4D04614C"}, kInsert},
    {"p6_key_113",
     0x248A,
     0x60AB,
     DeviceFrames::telink(6, 0x41),
     {"0C4D04104C", "0C4D04614C"},
     kInsert,
     false,
     "113"},
    {"p6_key_112", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x41), {"0C4D04614C"}, kInsert, false, "112"},
    {"p6_gone", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x00), {}, kRemove, true},
    {"p6_other", 0x248A, 0x60AB, {0x0C, 0x4E, 0x09}, {}, {}},
    // The 4D family: each frame but the status report is acknowledged first.
    {"4D_readAgain", 0x3151, 0x22AB, DeviceFrames::fourD(0x68, 0), {"0DA54D04104C", "0DA54D04694C"}, {}},
    {"4D_dongle", 0x3151, 0x22AB, DeviceFrames::fourD(0x21, 0), {"0DA54D04104C", "0DA54D04614C"}, {}, true},
    {"4D_unknown", 0x3151, 0x22AB, DeviceFrames::fourD(0x95, 0), {"0DA54D04104C"}, {}},
    {"4D_gone", 0x3151, 0x22AB, DeviceFrames::fourD(0x60, 0), {"0DA54D04104C"}, kRemove},
    {"4D_bare", 0x3151, 0x22AB, {0x4D, 0x00, 0x00, 0x60, 0x00}, {"0DA54D04104C"}, kRemove},
    // The same commands from device kind 5, whose frames leave out one byte before the command.
    // (its acknowledgement and requests are the all-zero frame of a receiver without a chip plan)
    {"4D5_readAgain", 0x248A, 0x8373, {0x4D, 0x05, 0x68, 0x00, 0x4C}, {"00", "00"}, {}, false, "", 5},
    {"4D5_dongle", 0x248A, 0x8373, {0x4D, 0x05, 0x21, 0x00, 0x4C}, {"00", "00"}, {}, true, "", 5},
    {"4D5_unknown", 0x248A, 0x8373, {0x4D, 0x05, 0x95, 0x00, 0x4C}, {"00"}, {}, false, "", 5},
    {"4D5_gone", 0x248A, 0x8373, {0x4D, 0x05, 0x60, 0x00, 0x4C}, {"00"}, kRemove, false, "", 5},
    {"4D5_onPlan2",
     0x3151,
     0x22AB,
     {0x4D, 0x05, 0x68, 0x00, 0x4C},
     {"0DA54D04104C", "0DA54D04694C"},
     {},
     false,
     "",
     5},
    {"4D5_connected", 0x248A, 0x8373, kKind5Up, {}, {}, true, "", 5},
    {"4D5_lost", 0x248A, 0x8373, kKind5Down, {}, kRemove, true, "", 5},
    {"4D3_connected", 0x3151, 0x22AB, DeviceFrames::fourD(0x69, 0), {}, {}, true, "", 3},
    {"4D3_lost", 0x3151, 0x22AB, DeviceFrames::fourD(0x69, 1), {}, kRemove, true, "", 3},
    {"p2_other", 0x3151, 0x22AB, {0x0D, 0x11, 0x22, 0x33}, {}, {}},
    // Chip plan 4: every frame but "0c00" finds the mouse after its own handling.
    {"p4_askSerial", 0x3151, 0x10AB, {0x0C, 0x10, 0x30}, {"0C0538", "0C052F"}, kInsert},
    {"p4_askInfo", 0x3151, 0x10AB, {0x0C, 0x10, 0x22}, {"0C052F"}, {}, true},
    {"p4_gone", 0x3151, 0x10AB, {0x0C, 0x00, 0x01}, {}, kRemove, true},
    {"p4_rebuilt", 0x3151, 0x12AB, {0x0C, 0x77, 0x10, 0x30}, {"0C0538"}, {}, true},
    // Receivers whose frames no family takes.
    {"p1_ignored", 0x25BA, 0x24AB, DeviceFrames::telinkStatus(6, true), {}, {}},
};

class EachDispatch : public testing::TestWithParam<Dispatch> {};

TEST_P(EachDispatch, TheFrameReachesItsHandler) {
    const Dispatch& d = GetParam();
    TestBed bed;
    auto& receiver = bed.open(d.vid, d.pid);
    if (d.kind) bed.item().setDeviceType(d.kind);
    // Set directly rather than by parsing a connect frame, whose insert post and information
    // request would mix with the result of the frame under test.
    bed.user().setMouseIsConnect(d.connected);
    bed.user().setProductCode(std::string(d.productCode));
    bed.parse(d.frame);
    // An empty expected list is a check too: the frame must cause no answer at all.
    EXPECT_EQ(bed.sent(receiver), d.sent);
    EXPECT_EQ(bed.notifications, d.posts);
}

INSTANTIATE_TEST_SUITE_P(All, EachDispatch, testing::ValuesIn(kDispatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Each 4D command without a payload, from a mouse of device kind 3 (0D 5A 4D command status ... 4C) and
// of device kind 5 (4D x command status 4C) behind the same receiver: both are handled alike. (Frames
// that answer with more than 8 bytes are left out: for kind 5 the writer cuts every report to 8.)
struct FourDCommand {
    // For command 0x69 the status tells found (0) from lost (1), so both values are tried from
    // both starting states.
    std::uint8_t command, status;
    bool connected;
};

class EachFourDCommand : public testing::TestWithParam<FourDCommand> {};

// Holds the effects that are compared between the two device kinds. The order of the fields
// matters, because handle() fills them by position.
struct Outcome {
    std::vector<std::string> sent, notifications, tips;
    std::vector<std::int64_t> voiceCodes;
    bool connected, polling;
};

// Runs one frame on a bed of its own, so nothing carries over between the two kinds. Both use the
// same vid and pid; otherwise the answers would be wrapped differently and the lists could not be
// compared.
Outcome handle(std::uint64_t kind, const Bytes& frame, bool connected) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.item().setDeviceType(kind);
    bed.user().setMouseIsConnect(connected);
    bed.parse(frame, 1.0);
    // A braced list is evaluated from left to right, so the sent frames are collected before the
    // other records are copied.
    return {bed.sent(receiver), bed.notifications,           bed.tips.tips,
            bed.voice.codes,    bed.user().mouseIsConnect(), bed.commands.isPolling()};
}

// Compares the two kinds with each other and not with fixed values, so it proves agreement only.
// The exact results for some of these commands stand in kDispatches.
TEST_P(EachFourDCommand, MeansTheSameFromEitherDeviceKind) {
    const auto& c = GetParam();
    const Outcome kind3 = handle(3, DeviceFrames::fourD(c.command, c.status), c.connected);
    // The same command in the shorter layout: {0x69, 1, true} becomes 4D 05 69 01 4C.
    const Outcome kind5 = handle(5, {0x4D, 0x05, c.command, c.status, 0x4C}, c.connected);
    EXPECT_EQ(kind5.sent, kind3.sent);
    EXPECT_EQ(kind5.notifications, kind3.notifications);
    EXPECT_EQ(kind5.tips, kind3.tips);
    EXPECT_EQ(kind5.voiceCodes, kind3.voiceCodes);
    EXPECT_EQ(kind5.connected, kind3.connected);
    EXPECT_EQ(kind5.polling, kind3.polling);
}

INSTANTIATE_TEST_SUITE_P(
    All, EachFourDCommand,
    testing::Values(FourDCommand{0x69, 0, false}, FourDCommand{0x69, 0, true}, FourDCommand{0x69, 1, true},
                    FourDCommand{0x69, 1, false}, FourDCommand{0x60, 0, true}, FourDCommand{0x21, 0, true},
                    FourDCommand{0x68, 0, true}, FourDCommand{0x81, 0, true}, FourDCommand{0x82, 0, true},
                    FourDCommand{0x5A, 0, true}, FourDCommand{0x00, 0, true}, FourDCommand{0x9A, 0, true},
                    FourDCommand{0x9C, 0, true}, FourDCommand{0x9D, 0, true}, FourDCommand{0x70, 0, true},
                    FourDCommand{0x70, 1, true}, FourDCommand{0x72, 0, true}, FourDCommand{0x72, 1, true},
                    FourDCommand{0x74, 0, true}, FourDCommand{0x84, 0, true}, FourDCommand{0x8C, 0, true},
                    FourDCommand{0x95, 0, true}),
    [](const auto& info) {
        // {0x69, 1, true} becomes "c69_s1_connected". All three parts are needed, since 0x69
        // occurs with both statuses and both states and gtest wants unique names. The longest
        // possible name fits well within 32 characters.
        char name[32];
        std::snprintf(name, sizeof name, "c%02X_s%d_%s", info.param.command, info.param.status,
                      info.param.connected ? "connected" : "away");
        return std::string(name);
    });

// The status reaches the completion as a signed byte, so 0xFF is heard as -1. The direct frame
// starts with 0D 52 43 and belongs to another family, so it adds no third entry.
TEST(SVHidCommandManagerFrames, TheCompletionHearsTheCommandAndSignedStatusOfEach4DFrame) {
    TestBed bed;
    bed.open(0x3151, 0x22AB);
    std::vector<std::pair<std::int64_t, std::int64_t>> heard;
    // Writes into a local vector by reference. The list is compared right after the calls without
    // advancing the loop, so the completion has to run before the parser returns.
    auto hear = [&](std::int64_t command, std::int64_t status) { heard.emplace_back(command, status); };
    auto& commands = SVHidCommandManager::sharedInstance();
    commands.eventTypeConvertDataToHexStr(DeviceFrames::fourD(0x5A, 0xFF), hear);
    commands.eventTypeConvertDataToHexStr(DeviceFrames::fourD(0x69, 0x00), hear);
    commands.eventTypeConvertDataToHexStr(kDirectDown, hear);
    EXPECT_EQ(heard, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0x5A, -1}, {0x69, 0}}));
}

// Frames too short for what their handler reads: each is dropped with one line, and nothing changes.
struct ShortFrame {
    const char* name;
    std::uint16_t vid, pid;
    Bytes frame;
    std::uint64_t kind = 0; // the device kind to set before (0: the open's)
};

// Takes the frame by value and shortens that copy. The length must be below the frame's size,
// because resize would otherwise pad with zeros and the frame would no longer be short.
Bytes cut(Bytes frame, std::size_t length) {
    frame.resize(length);
    return frame;
}

// Must stand above kShortFrames: objects in one source file are initialised in order of
// definition, and the table's entries are built from this one.
const devicesim::SimulatedMouse kMouse;

// Most cases cut a well-formed frame, so its leading bytes still select the right handler and only
// the length is wrong. "direct" stops before its state byte and arrives through a 4D receiver.
// Even an empty frame must leave its one log line.
const ShortFrame kShortFrames[] = {
    {"p7_command", 0x248A, 0x67AC, {0xA6, 0x03, 0x4D}},
    {"p7_status", 0x248A, 0x67AC, cut(DeviceFrames::telinkStatus(7, true), 8)},
    {"p7_info", 0x248A, 0x67AC, cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::plan7, kMouse), 20)},
    {"p6_status", 0x248A, 0x60AB, cut(DeviceFrames::telinkStatus(6, true), 8)},
    {"p6_info", 0x248A, 0x60AB, cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::plan6, kMouse), 21)},
    {"4D_command", 0x3151, 0x22AB, {0x0D, 0x5A, 0x4D, 0x05}},
    {"4D_info", 0x3151, 0x22AB, cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::fourD, kMouse), 45)},
    {"4D_keyboard", 0x3151, 0x22AB,
     cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::fourDKeyboard, kMouse), 42), 3},
    {"4D_bluetooth", 0x248A, 0x8373,
     cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::fourDBluetooth, kMouse), 18), 5},
    {"direct", 0x3151, 0x22AB, {0x0D, 0x52, 0x43}},
    {"p4_info", 0x3151, 0x10AB, cut(DeviceFrames::deviceInfo(devicesim::FrameFamily::plan4, kMouse), 7)},
    {"p4_serial", 0x3151, 0x10AB, cut(DeviceFrames::plan4Serial(kMouse), 8)},
    {"p4_firmware", 0x3151, 0x10AB, cut(DeviceFrames::plan4Firmware(kMouse), 20)},
    {"empty", 0x248A, 0x60AB, {}},
};

class EachShortFrame : public testing::TestWithParam<ShortFrame> {};

TEST_P(EachShortFrame, IsDroppedWithOneLineAndChangesNoRecord) {
    const ShortFrame& f = GetParam();
    TestBed bed;
    bed.open(f.vid, f.pid);
    if (f.kind) bed.item().setDeviceType(f.kind);
    bed.user().setMouseIsConnect(true); // so a frame-level connect step would not show up as a change
    // A marker value: a handler that stored part of a short frame, or cleared the version, would
    // change it.
    bed.item().setFirmwareVersion("old");
    bed.parse(f.frame, 1.0);
    // Counts only lines that start with "dropped ", so other logging does not disturb the result,
    // while reporting the same frame twice does.
    const auto dropped = std::count_if(bed.logLines.begin(), bed.logLines.end(),
                                       [](const std::string& line) { return line.starts_with("dropped "); });
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(bed.item().sn(), "");
    EXPECT_EQ(bed.item().firmwareVersion(), "old");
    EXPECT_EQ(std::count(bed.notifications.begin(), bed.notifications.end(), "HadUSBInfoNotification"), 0);
}

INSTANTIATE_TEST_SUITE_P(All, EachShortFrame, testing::ValuesIn(kShortFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// Two rules in one test: a plan without a query keeps its timer running but sends nothing, and
// starting a running poll again must not add a second timer.
TEST(SVHidCommandManagerFrames, ThePollRunsSilentOnChipPlansWithoutAQueryAndOnceWhenStartedTwice) {
    for (const std::uint16_t pid : {0x67AC, 0x24AB}) {
        TestBed bed;
        // 0x67AC is the chip plan 7 receiver and 0x24AB the plan 1 receiver; each pid needs its
        // own vid to be recognised.
        auto& receiver = bed.open(pid == 0x67AC ? 0x248A : 0x25BA, pid);
        bed.commands.startTimer();
        bed.commands.startTimer();
        bed.context.loop.advance(10);
        EXPECT_TRUE(bed.sent(receiver).empty()) << std::hex << pid;
        EXPECT_TRUE(bed.commands.isPolling());
    }
    TestBed bed;
    auto& receiver = bed.open(0x248A, 0x60AB);
    bed.commands.startTimer();
    bed.commands.startTimer();
    bed.context.loop.advance(3.0);
    // One query is due in these 3 s. Had the second start added a timer of its own, the frame
    // would appear twice.
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0C4D04694C"}));
    bed.commands.invalidateTimer();
    // Stopping a stopped poll must be harmless; the next 6 s, twice the span that gave one query,
    // then stay silent.
    bed.commands.invalidateTimer();
    bed.context.loop.advance(6.0);
    EXPECT_TRUE(bed.sent(receiver).empty());
}

// Two seconds give exactly two acknowledgements although the check was started twice, so the
// second start does not double the rate.
TEST(SVHidCommandManagerFrames, TheVoiceCheckSendsTheAcknowledgementEverySecondUntilStopped) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x10AB);
    bed.commands.invalidateTimer();           // the connection poll would ask in between
    bed.commands.invalidateCheckVoiceTimer(); // none runs: nothing happens
    bed.commands.startCheckVoiceTimer();
    bed.commands.startCheckVoiceTimer();
    bed.context.loop.advance(2.0);
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0C4D04104C", "0C4D04104C"}));
    bed.commands.invalidateCheckVoiceTimer();
    EXPECT_FALSE(bed.commands.isCheckingVoice());
    bed.context.loop.advance(2.0);
    EXPECT_TRUE(bed.sent(receiver).empty());
}

} // namespace
