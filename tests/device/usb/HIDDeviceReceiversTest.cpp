/*
 * Holds the table of supported receivers and checks what opening each one writes into the shared
 * state. The table is compared with the link's own matching list and then drives one test per row,
 * which first fills the state with recognisable values to tell a field that was set from one left
 * alone. Two further tests cover what depends on the version number: the text shown for it, and
 * whether reports are 33 or 21 bytes long. A new receiver needs its row at the same position as in
 * the matching list.
 */
#include "ReceiverTestBed.h"

#include <gtest/gtest.h>

namespace {

using receivertest::TestBed;

constexpr int kKept = -1; // the open leaves the value as it was

// One receiver and the state expected after its open. Edition, chip plan and key setting may hold
// kKept; key setting is otherwise 0 or 1. Identity tells whether the vendor number, product number
// and serial are stored in the item at the open, and poll whether polling starts with it.
struct Row {
    std::uint16_t vid, pid;
    int kind;
    int edition;
    int chipPlan;
    int keySetting;
    bool connected, identity, pointerStart, poll, microphone;
    std::vector<std::string> notifications;
};

// GoogleTest finds this by the argument's type and prints a failing row as its two hex numbers
// instead of raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << std::hex << row.vid << ":" << row.pid;
}

const std::vector<std::string> kInsert = {"kUSBInsertNotification"};
// The order counts, since the whole lists are compared: here the device information is announced
// between the two insertions, while the hot-key receivers announce it last.
const std::vector<std::string> kEarly = {"kUSBInsertNotification", "HadUSBInfoNotification",
                                         "kUSBInsertNotification"};
const std::vector<std::string> kHotKeys = {"kUSBInsertNotification", "kUSBInsertNotification",
                                           "HadUSBInfoNotification"};

// What opening each receiver sets. The keyboard-style receivers (13BA:12AB, 13CA:12AC, 3151:20AB, 248A:64AB)
// get kind 3, their own chip plan and the connection from the hot-key registration at the end of the open.
const Row kRows[] = {
    //  vid    pid   kind edition chip keys  conn   ident  ptr    poll   mic
    {0x25BA, 0x24AB, 1, 0, 1, kKept, false, true, false, false, false, kInsert},
    {0x25AA, 0x24BB, 1, 1, 1, kKept, false, true, false, false, false, kInsert},
    {0xAC21, 0xAC22, 1, 2, 1, kKept, false, true, false, false, false, kInsert},
    {0x27BA, 0x26AB, 2, kKept, 1, kKept, false, true, true, false, false, kInsert},
    {0x13BA, 0x12AB, 3, kKept, 1, kKept, true, true, false, false, false, kHotKeys},
    {0x25CA, 0x24AC, 1, kKept, 1, kKept, false, true, false, false, false, kInsert},
    {0x13CA, 0x12AC, 3, kKept, 1, kKept, true, true, false, false, false, kHotKeys},
    {0x3151, 0x23AB, 2, 0, 2, 0, false, true, true, false, false, kInsert},
    {0x3151, 0x22AB, 1, 0, 2, 1, false, false, false, true, false, kInsert},
    {0x3151, 0x50AB, 1, 0, 2, 1, false, false, false, true, false, kInsert},
    {0x25A7, 0x1043, 1, kKept, 1, kKept, false, true, false, false, false, kInsert},
    {0x3151, 0x20AB, 3, kKept, 2, 1, true, true, false, false, false, kHotKeys},
    {0x4A4A, 0x5453, 4, 0, 2, 1, false, false, false, true, false, kInsert},
    {0x10D6, 0xB010, 1, kKept, 1, kKept, false, true, false, false, false, kInsert},
    {0x248A, 0x8373, 5, 0, kKept, 1, false, false, false, true, true, kEarly},
    {0x3151, 0x3030, 1, kKept, 1, kKept, false, true, false, false, false, kInsert},
    {0x3151, 0x10AB, 1, 0, 4, 1, false, false, false, true, false, kInsert},
    {0x3151, 0x11AB, 1, 0, 4, 1, true, false, false, true, false, kInsert},
    {0x3151, 0x12AB, 1, 0, 4, 1, false, false, false, true, false, kInsert},
    {0x3151, 0x13AB, 1, 0, 4, 1, true, false, false, true, false, kInsert},
    {0x248A, 0x60AB, 1, 0, 6, 1, false, false, false, true, false, kInsert},
    {0x248A, 0x61AB, 1, 0, 6, 1, true, false, false, true, false, kInsert},
    {0x248A, 0x62AB, 2, 0, 6, 1, false, false, true, true, false, kInsert},
    {0x248A, 0x63AB, 2, 0, 6, 1, true, false, true, true, false, kInsert},
    {0x248A, 0x64AB, 3, kKept, 6, 1, true, true, false, false, false, kHotKeys},
    {0x248A, 0x65AB, 1, 0, 6, 1, false, false, false, true, false, kInsert},
    {0x248A, 0x67AC, 1, kKept, 7, 1, false, false, false, false, false, kInsert},
    {0x248A, 0x68AC, 1, kKept, 7, 1, false, false, false, false, false, kInsert},
    {0x248A, 0x69AC, 1, kKept, 7, 1, false, false, false, false, false, kInsert},
};

TEST(HIDDeviceReceivers, TheMatchingListIsTheTwentyNineReceiversInOrder) {
    const auto matching = HIDDevice::registerDevice();
    // The sizes must agree before the loop, which indexes the table by the position in the
    // matching list.
    ASSERT_EQ(matching.size(), std::size(kRows));
    for (std::size_t i = 0; i < matching.size(); ++i) {
        EXPECT_EQ(matching[i].vendorId, kRows[i].vid) << i;
        EXPECT_EQ(matching[i].productId, kRows[i].pid) << i;
    }
}

class EachReceiver : public testing::TestWithParam<Row> {};

TEST_P(EachReceiver, OpeningItsVendorInterfaceClassifiesAndAnnouncesIt) {
    const Row& row = GetParam();
    TestBed bed;
    // Values an earlier receiver or the start-up left behind, to tell "kept" from "set".
    bed.user().setIsSupportKeySetting(true);
    // No row has 9 as chip plan or edition, so reading 9 after the open means the field was left
    // alone. For 248A:8373 the chip plan has to stay 9, while its edition becomes 0.
    bed.user().setChipPlan(9);
    bed.item().setMouseSource(9);
    bed.start();
    bed.plug({row.vid, row.pid, 0x0100, "SER-1", {{0xFF91, 0x07}}});

    auto& link = bed.link();
    ASSERT_TRUE(link.deviceRef());
    EXPECT_EQ(link.currentVid(), row.vid);
    EXPECT_EQ(link.currentPid(), row.pid);
    EXPECT_EQ(bed.item().deviceType(), static_cast<std::uint64_t>(row.kind));
    EXPECT_EQ(bed.item().mouseSource(), row.edition == kKept ? 9u : static_cast<std::uint64_t>(row.edition));
    EXPECT_EQ(bed.user().chipPlan(), row.chipPlan == kKept ? 9 : row.chipPlan);
    // A kept value reads back the true set above. The one row that ends false is 3151:23AB, whose
    // open sets it to 0.
    EXPECT_EQ(bed.user().isSupportKeySetting(), row.keySetting == kKept ? true : row.keySetting == 1);
    EXPECT_EQ(bed.user().mouseIsConnect(), row.connected);
    EXPECT_TRUE(bed.user().usbInsert());
    EXPECT_TRUE(bed.user().usbConnect());
    // The hot-key registration counts as the first report of a keyboard-style receiver.
    EXPECT_EQ(bed.user().isNeedMouseInfo(), row.kind == 3);
    // Without identity the item keeps 0, 0 and an empty serial even though the link itself already
    // knows both numbers, as checked above.
    EXPECT_EQ(bed.item().vid(), row.identity ? row.vid : 0);
    EXPECT_EQ(bed.item().pid(), row.identity ? row.pid : 0);
    EXPECT_EQ(bed.item().sn(), row.identity ? "SER-1" : "");
    // The pointer starts for the rows of kind 2 and for no others.
    EXPECT_EQ(bed.pointer.starts, row.pointerStart ? 1 : 0);
    EXPECT_EQ(bed.commands.pollStarts, row.poll ? 1 : 0);
    // This overwrites the value the open left, so it has to stay below the check of the key
    // setting.
    bed.user().setIsSupportKeySetting(true); // the stored flag shows through only with key setting
    EXPECT_EQ(SVMouseCommandManager::sharedInstance().isFromMicData(), row.microphone);
    EXPECT_EQ(bed.notifications, row.notifications);
    EXPECT_EQ(bed.item().dongleVersion(), "1.00");
    EXPECT_FALSE(link.isLength33());
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
    // Two 16-bit numbers take four digits each, which with the underscore and the final zero makes
    // 10 of the 16 characters. GoogleTest needs unique names made of letters, digits and
    // underscores, and the number pair is unique in the table.
    char name[16];
    std::snprintf(name, sizeof name, "%04X_%04X", info.param.vid, info.param.pid);
    return name;
}

INSTANTIATE_TEST_SUITE_P(All, EachReceiver, testing::ValuesIn(kRows), rowName);

TEST(HIDDeviceReceivers, VersionTextsOfTheReceiver) {
    // The number is written in hex with at least three digits and a point after the first: 0x5
    // becomes 005 and then "0.05", and 0x1234 becomes "1.234", not "12.34".
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x300, "3.00"}, {0x105, "1.05"}, {0x12, "0.12"}, {0x5, "0.05"}, {0, "0.00"}, {0x1234, "1.234"}};
    for (const auto& [number, text] : cases) {
        TestBed bed;
        bed.start();
        bed.plug(
            {0x25BA, 0x24AB, number, "S", {{0x01, 0x06}}}); // ignored interface: the version still counts
        EXPECT_EQ(bed.item().dongleVersion(), text) << number;
        EXPECT_FALSE(bed.link().deviceRef());
    }
}

TEST(HIDDeviceReceivers, TheThirtyThreeByteRuleByReceiverAndVersion) {
    struct Case {
        std::uint16_t pid, version;
        bool length33;
    };
    // The rule is not a plain minimum version. Both 60AB and 65AB qualify at 0x300 but not at
    // 0x301, and again at the 0x4xx versions listed. At 0x600 they part: 65AB still qualifies,
    // 60AB no longer does. 61AB does not qualify even at 0x400.
    const Case cases[] = {{0x60AB, 0x300, true},  {0x60AB, 0x410, true},  {0x60AB, 0x500, true},
                          {0x60AB, 0x600, false}, {0x60AB, 0x301, false}, {0x65AB, 0x300, true},
                          {0x65AB, 0x400, true},  {0x65AB, 0x600, true},  {0x65AB, 0x301, false},
                          {0x61AB, 0x400, false}};
    for (const auto& c : cases) {
        TestBed bed;
        bed.start();
        auto& receiver = bed.plug({0x248A, c.pid, c.version, "S", {{0xFF91, 1}}});
        EXPECT_EQ(bed.link().isLength33(), c.length33) << std::hex << c.pid << " " << c.version;
        // Sending a request shows that the flag really changes the length of what is written, and
        // it makes sure the last report read below belongs to this command.
        SVHidCommandManager::sharedInstance().sendGetXunFeiChipDeviceInfoData();
        EXPECT_EQ(receiver.writtenReports().back().bytes.size(), c.length33 ? 33u : 21u);
    }
}

} // namespace
