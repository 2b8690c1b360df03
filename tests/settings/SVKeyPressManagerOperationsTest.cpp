#include "KeyActionTestBed.h"

#include <gtest/gtest.h>

namespace {

using keyactiontest::Log;
using keyactiontest::TestBed;

// What one press runs, for each operation: a single press and a long press (both at the long threshold and
// while still held, 0.45 s later) and the release after a long press, without and with compatible mode.
struct OperationCase {
    std::uint64_t op;
    const char* cmd;
    const char* attr0;
    Log pressOff, pressOn;         // press kinds 1 and 3
    Log releaseOff, releaseOn;     // press kind 4
    Log longOff = {}, longOn = {}; // press kind 3 where it differs from a single press
    bool longDiffers = false;
};

const Log kNothing = {};
const Log kTyping = {"open mic", "voice 33"};
const Log kTypingEnd = {"close mic", "voice 34"};
const Log kCopyPosted = {"post 8 0x100000"};
const Log kCopyReported = {"report 1 0x06"};
const Log kDeleteRepeated = {"post 51 0x100", "post 51 0x100", "post 51 0x100", "post 51 0x100"};
const Log kBackspaceRepeated = {"report 0 0x2A", "report 0 0x2A", "report 0 0x2A", "report 0 0x2A"};

const OperationCase kOperations[] = {
    // Without a chosen action only the default voice key could run, and this device is not one.
    {0, "Action_unknown", "", kNothing, kNothing, kNothing, kNothing},
    {1, "Action_IT", "", kNothing, kNothing, kNothing, kNothing},
    {2, "Action_VI", "", kTyping, kTyping, kTypingEnd, kTypingEnd},
    {3,
     "Action_VS",
     "",
     {"open mic", "voice 35"},
     {"open mic", "voice 35"},
     {"close mic", "voice 36"},
     {"close mic", "voice 36"}},
    {4,
     "Action_VT",
     "",
     {"open mic", "voice 37"},
     {"open mic", "voice 37"},
     {"close mic", "voice 38"},
     {"close mic", "voice 38"}},
    {5,
     "Action_SK",
     R"({"keyCode": 35, "modifierFlagsString": "⌘"})",
     {"post 35 0x100000"},
     {"post 35 0x100000"},
     kNothing,
     kNothing},
    {6,
     "Action_OW",
     "example.org/page",
     {"url http://example.org/page"},
     {"url http://example.org/page"},
     kNothing,
     kNothing},
    {7,
     "Action_OF",
     "report",
     {"file /home/me/report.pdf"},
     {"file /home/me/report.pdf"},
     kNothing,
     kNothing},
    {8, "Action_OFJ", "music", {"file /home/me/Music"}, {"file /home/me/Music"}, kNothing, kNothing},
    {9, "Action_ST", "", {"snip"}, {"snip"}, kNothing, kNothing},
    {10,
     "Action_FT",
     "Regards, Ann",
     {"post 9 0x100000", "pasteboard Regards, Ann"},
     {"report 1 0x19", "pasteboard Regards, Ann"},
     kNothing,
     kNothing},
    {11, "GO_HOME", "", {"show desktop"}, {"show desktop"}, kNothing, kNothing},
    {12,
     "DEL_OPT",
     "",
     {"post 51 0x100"},
     {"report 0 0x2A"},
     kNothing,
     kNothing,
     kDeleteRepeated,
     kBackspaceRepeated,
     true},
    {13, "Action_ENTER", "", {"voice 50"}, {"voice 50"}, kNothing, kNothing},
    {14, "Action_VI_VT", "", kTyping, kTyping, kTypingEnd, kTypingEnd},
    {15,
     "Action_VI_VT_CHANGE",
     "",
     {"tip 切换到翻译模式 laserPen_icon-7"},
     {"tip 切换到翻译模式 laserPen_icon-7"},
     {"tip 切换到翻译模式 laserPen_icon-7"},
     {"tip 切换到翻译模式 laserPen_icon-7"}},
    {16, "Action_W_TAB", "", {"post 48 0x100000"}, {"report 4 0x2B"}, kNothing, kNothing},
    {17, "Action_DPI", "", {"dpi 1"}, {"dpi 1"}, kNothing, kNothing},
    {18,
     "Action_GPT",
     "",
     {"ai window", "open mic", "voice 33"},
     {"ai window", "open mic", "voice 33"},
     {"ai window", "close mic", "voice 34"},
     {"ai window", "close mic", "voice 34"}},
    {19, "Action_copy", "", kCopyPosted, kCopyReported, kCopyPosted, kCopyReported},
    {20, "Action_paste", "", {"post 9 0x100000"}, {"report 1 0x19"}, {"post 9 0x100000"}, {"report 1 0x19"}},
    {21,
     "Action_forward",
     "",
     {"post 124 0x80000"},
     {"report 4 0x4F"},
     {"post 124 0x80000"},
     {"report 4 0x4F"}},
    {22, "Action_back", "", {"post 123 0x80000"}, {"report 4 0x50"}, {"post 123 0x80000"}, {"report 4 0x50"}},
    {23, "Action_LockScreen", "", {"sleep"}, {"sleep"}, {"sleep"}, {"sleep"}},
    {24,
     "Action_GetWord_Trans",
     "",
     {"hyper", "post 8 0x100000", "pasteboard (empty)"},
     {"report 1 0x06", "hyper", "pasteboard (empty)"},
     {"hyper", "post 8 0x100000", "pasteboard (empty)"},
     {"report 1 0x06", "hyper", "pasteboard (empty)"}},
    {25, "Action_ReportRate", "", kNothing, kNothing, kNothing, kNothing},
    {26, "Action_OM_AI", "", {"ai window"}, {"ai window"}, {"ai window"}, {"ai window"}},
};

class EachOperation : public testing::TestWithParam<OperationCase> {};

Log runOnce(const OperationCase& c, std::int64_t pressKind, bool compatible) {
    TestBed bed({{"report", "/home/me/report.pdf"}, {"music", "/home/me/Music"}});
    bed.user().setCompatibleModeSwitch(compatible);
    bed.user().setMouseIsConnect(true);
    bed.setLayout({{"center_key", "sk", c.cmd, c.attr0}, {"center_key", "lk", c.cmd, c.attr0}});
    bed.runner().handlePressKeyEvent(pressKind, 2);
    EXPECT_EQ(bed.user().keyAction(), c.op);
    // Long enough for what follows a press (the selection's translation), short of a fifth deletion.
    bed.context.loop.advance(0.45);
    return bed.everything();
}

TEST_P(EachOperation, RunsWhatItsActionSends) {
    const OperationCase& c = GetParam();
    for (const bool compatible : {false, true}) {
        SCOPED_TRACE(compatible ? "compatible mode" : "synthetic keys");
        const Log& press = compatible ? c.pressOn : c.pressOff;
        EXPECT_EQ(runOnce(c, 1, compatible), press) << "single press";
        EXPECT_EQ(runOnce(c, 3, compatible), c.longDiffers ? (compatible ? c.longOn : c.longOff) : press)
            << "long press";
        EXPECT_EQ(runOnce(c, 4, compatible), compatible ? c.releaseOn : c.releaseOff) << "long release";
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, EachOperation, testing::ValuesIn(kOperations),
                         [](const auto& info) { return "Op" + std::to_string(info.param.op); });

} // namespace
