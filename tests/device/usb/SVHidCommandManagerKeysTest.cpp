/*
 * Feeds key frames to the command manager and checks the press codes handed to the voice side,
 * along with the stored press type, tips, pointer effects and answers to the receiver. A table
 * covers the keys of chip plans 6 and 7 and the 4D family; plan 4 has its own test because its
 * codes arrive after a delay. The pointer tests send several frames to one bed and set the mode,
 * recognition and effect flags between them, so their checks build on the earlier steps. Voice
 * codes pile up in one list over such a sequence.
 */
#include "ReceiverTestBed.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using receivertest::TestBed;

struct KeyCase {
    const char* name;
    std::uint16_t vid, pid;
    Bytes frame;
    // Empty when the byte is no key on that chip plan.
    std::vector<std::int64_t> codes;
    bool connects; // the connect step follows the frame
};

// The press code cannot be worked out from the digits of the byte: 0x33 is key 3 pressed once,
// code 51, while 0x31 is a long press of key 4, code 57. The same byte can also differ by family,
// as 0x50 is key 7 on plan 7 but no key in the 4D family.
const KeyCase kKeyCases[] = {
    {"Plan7Key4Double", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x41), {56}, false},
    {"Plan7Key3Single", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x33), {51}, false},
    {"Plan7Key7", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x50), {67}, false},
    {"Plan7Key7Release", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x53), {70}, false},
    {"Plan7NoKeyByte", 0x248A, 0x67AC, DeviceFrames::telink(7, 0x34), {}, false},
    {"Plan6Key4Double", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x41), {56}, true},
    {"Plan6Key5Long", 0x248A, 0x60AB, DeviceFrames::telink(6, 0x44), {61}, true},
    {"FourDKey4Long", 0x3151, 0x22AB, DeviceFrames::fourD(0x31, 0), {57}, false},
    {"FourDKey6Release", 0x3151, 0x22AB, DeviceFrames::fourD(0x49, 0), {66}, false},
    {"FourDHasNoKey7", 0x3151, 0x22AB, DeviceFrames::fourD(0x50, 0), {}, false},
    {"FourDGapInTheKeys", 0x3151, 0x22AB, DeviceFrames::fourD(0x36, 0), {}, false},
};

class EachKeyEvent : public testing::TestWithParam<KeyCase> {};

TEST_P(EachKeyEvent, TheKeyByteBecomesItsPressCode) {
    const KeyCase& c = GetParam();
    TestBed bed;
    bed.open(c.vid, c.pid);
    bed.parse(c.frame);
    EXPECT_EQ(bed.voice.codes, c.codes);
    // The bed starts with the mouse away, so an insert notification shows that the frame also ran
    // the connect step. Of the plans in the table only plan 6 does this for key frames.
    const bool inserted =
        std::count(bed.notifications.begin(), bed.notifications.end(), "kUSBInsertNotification");
    EXPECT_EQ(inserted, c.connects);
}

INSTANTIATE_TEST_SUITE_P(Keys, EachKeyEvent, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FourDKeys, Key3SingleAlsoBecomesTheStoredPressType) {
    TestBed bed;
    bed.open(0x3151, 0x22AB);
    bed.parse(DeviceFrames::fourD(0x33, 0));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{51}));
    EXPECT_EQ(bed.commands.pressType(), 51);
}

// 0x50 is no key in this family and is still acknowledged, so the acknowledgement does not depend
// on finding a press code.
TEST(FourDKeys, EveryKeyFrameIsAcknowledgedFirst) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.parse(DeviceFrames::fourD(0x50, 0));
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0DA54D04104C"}));
}

struct Plan4Case {
    std::uint8_t byte;
    std::vector<std::int64_t> codes;
};

// A fresh bed per byte keeps codes and timers apart. Bytes 0x42 and 0x50 stand for keys that are
// not handed on: they give no code even after the delay.
TEST(Plan4Keys, OnlyKeys3And4AreHandedOnAfter100Milliseconds) {
    const Plan4Case cases[] = {{0x33, {51}}, {0x40, {52}}, {0x37, {53}}, {0x38, {54}}, {0x35, {55}},
                               {0x41, {56}}, {0x31, {57}}, {0x32, {58}}, {0x42, {}},   {0x50, {}}};
    for (const auto& c : cases) {
        TestBed bed;
        auto& receiver = bed.open(0x3151, 0x10AB);
        bed.parse({0x0C, 0x11, c.byte});
        EXPECT_TRUE(bed.voice.codes.empty()) << int(c.byte);
        // The two steps bracket the delay: nothing may arrive by 99 ms, and the code must be there
        // by 101 ms.
        bed.context.loop.advance(0.099);
        EXPECT_TRUE(bed.voice.codes.empty()) << int(c.byte);
        bed.context.loop.advance(0.002);
        EXPECT_EQ(bed.voice.codes, c.codes) << int(c.byte);
        const auto sent = bed.sent(receiver);
        // Counted rather than compared as a whole list, because finding the mouse sends a request
        // of its own.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "0C0529"), c.codes.empty() ? 0 : 1) << int(c.byte);
    }
}

// One key byte, 0x9A, gives three codes. In mode 2 it is 37, or 38 once recognition has started;
// in mode 1 with no recognition running it is 33. The first two also send 0x62 and 0x63 to the
// receiver.
TEST(PointerKeys, TheVoiceKeyFollowsTheModeAndTheRecognition) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.pointer.setVioceMode(2);
    bed.parse(DeviceFrames::fourD(0x9A, 0));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{37}));
    EXPECT_EQ(bed.commands.pressType(), 37);
    auto sent = bed.sent(receiver);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "0DA54D04624C"), sent.end());

    bed.voice.setHadStart(true);
    bed.parse(DeviceFrames::fourD(0x9A, 0));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{37, 38}));
    sent = bed.sent(receiver);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "0DA54D04634C"), sent.end());

    bed.pointer.setVioceMode(1);
    // Cleared so that the press counts as a start again; only the mode then differs from the first
    // press.
    bed.voice.setHadStart(false);
    bed.parse(DeviceFrames::fourD(0x9A, 0));
    EXPECT_EQ(bed.voice.codes.back(), 33);
}

// Three presses pass through translation, casting and typing mode, as the tips say, and end at
// mode 1, the typing mode. Each press also cancels the recognition, hence three cancels.
TEST(PointerKeys, TheModeKeyCyclesThroughTheThreeModes) {
    TestBed bed;
    bed.open(0x3151, 0x22AB);
    for (int k = 0; k < 3; ++k)
        bed.parse(DeviceFrames::fourD(0x9B, 0));
    EXPECT_EQ(bed.pointer.vioceMode(), 1);
    EXPECT_EQ(bed.voice.cancels, 3);
    EXPECT_EQ(bed.tips.tips, (std::vector<std::string>{"切换到翻译模式 [laserPen_icon-7]",
                                                       "切换到投屏模式 [laserPen_icon-2]",
                                                       "切换到打字模式 [laserPen_icon-6]"}));
}

// 0x9C and 0x9D are a pair: the first stores 35 and sends 0x62, the second stores 36 and sends
// 0x63. The frames are collected once after both, so their order is not checked.
TEST(PointerKeys, TheCommandKeyOpensAndClosesTheMicrophone) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.parse(DeviceFrames::fourD(0x9C, 0));
    EXPECT_EQ(bed.commands.pressType(), 35);
    bed.parse(DeviceFrames::fourD(0x9D, 0));
    EXPECT_EQ(bed.commands.pressType(), 36);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{35, 36}));
    const auto sent = bed.sent(receiver);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "0DA54D04624C"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "0DA54D04634C"), sent.end());
}

TEST(PointerKeys, TheEffectKeysShowDismissAndStep) {
    TestBed bed;
    bed.open(0x3151, 0x22AB);
    bed.parse(DeviceFrames::fourD(0x93, 0));
    EXPECT_EQ(bed.pointer.dismissals, 0) << "nothing to dismiss";
    bed.parse(DeviceFrames::fourD(0x92, 0));
    EXPECT_EQ(bed.pointer.shows, 1);
    // Set by hand so that the next press meets a shown effect, whatever the calls before it did to
    // the flag.
    bed.pointer.setHasShowEffecf(true);
    bed.parse(DeviceFrames::fourD(0x92, 0));
    EXPECT_EQ(bed.pointer.dismissals, 1) << "the effect key dismisses a shown effect";
    bed.pointer.setHasShowEffecf(true);
    bed.parse(DeviceFrames::fourD(0x93, 0));
    EXPECT_EQ(bed.pointer.dismissals, 2);
    // Still one: pressing 0x92 over a shown effect only dismissed it and did not show it again.
    EXPECT_EQ(bed.pointer.shows, 1);
    bed.parse(DeviceFrames::fourD(0x90, 0));
    EXPECT_EQ(bed.pointer.steps, 1);
    // These commands must not step the effect, so the count stays at the one from 0x90.
    for (std::uint8_t command : {0x91, 0x94, 0x99})
        bed.parse(DeviceFrames::fourD(command, 0));
    EXPECT_EQ(bed.pointer.steps, 1);
    EXPECT_TRUE(bed.voice.codes.empty());
}

} // namespace
