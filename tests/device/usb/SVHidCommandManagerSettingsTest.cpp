// Setting replies the receiver sends: the status frame's report rate, RGB light and function switch, the
// lighting and handedness replies of the 4D family, the speech chip's identity and the acknowledgements.
#include "ReceiverTestBed.h"
#include "core/net/SVHttpRequestManager.h"
#include "translate/SVAIWindowTool.h"

#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using receivertest::TestBed;

// Records four setting notifications in a list of their own, so tests can compare it exactly
// without the insert and battery posts. The observers capture this, so a bed must stay where it
// was built and not be copied or moved.
struct SettingsBed : TestBed {
    std::vector<std::string> posts;
    SettingsBed() {
        for (const char* name :
             {devicenote::kUpdateReportRateItem, devicenote::kUpdateLightingEffects,
              devicenote::kUpdateFunction, devicenote::kUpdateMouseLeftOrRightHandBehavior})
            observers.add(context.notificationCenter().addObserver(
                name, [this](const platform::Notification& n) { posts.push_back(n.name); }));
    }
};

struct StatusCase {
    const char* name;
    int plan;
    // The interval becomes a rate by whole division of 1000: 1 gives 1000, 3 gives 333, 8 gives
    // 125. Zero leaves the stored rate alone, which also avoids dividing by it.
    std::uint8_t interval, rgb, function;
    std::int64_t rateBefore;
    bool funcBefore;
    std::int64_t rate;
    bool rgbOn, funcOn;
    std::vector<std::string> posts;
};

// A rate or function post appears only when the stored value changes: interval 4 over a stored 250
// posts no rate item. In the rgb byte 1 is on and 2 is off, while the function byte is reversed, 0
// for on and 1 for off. Plan 7 does not read the function byte, so its 1 leaves the switch on.
const StatusCase kStatusCases[] = {
    {"interval1",
     6,
     1,
     1,
     0,
     0,
     true,
     1000,
     true,
     true,
     {"kUpdateReportRateItemNotification", "kUpdateLightingEffectsNotification"}},
    {"interval2",
     7,
     2,
     1,
     0,
     0,
     true,
     500,
     true,
     true,
     {"kUpdateReportRateItemNotification", "kUpdateLightingEffectsNotification"}},
    {"interval3",
     6,
     3,
     1,
     0,
     0,
     true,
     333,
     true,
     true,
     {"kUpdateReportRateItemNotification", "kUpdateLightingEffectsNotification"}},
    {"interval8",
     6,
     8,
     1,
     0,
     0,
     true,
     125,
     true,
     true,
     {"kUpdateReportRateItemNotification", "kUpdateLightingEffectsNotification"}},
    {"sameRate", 6, 4, 1, 0, 250, true, 250, true, true, {"kUpdateLightingEffectsNotification"}},
    {"intervalZero", 6, 0, 1, 0, 500, true, 500, true, true, {"kUpdateLightingEffectsNotification"}},
    {"rgbTwoIsOff", 6, 0, 2, 0, 0, true, 0, false, true, {"kUpdateLightingEffectsNotification"}},
    {"functionOff",
     6,
     0,
     1,
     1,
     0,
     true,
     0,
     true,
     false,
     {"kUpdateLightingEffectsNotification", "kUpdateFunctionNotification"}},
    {"functionBackOn",
     6,
     0,
     1,
     0,
     0,
     false,
     0,
     true,
     true,
     {"kUpdateLightingEffectsNotification", "kUpdateFunctionNotification"}},
    {"functionUnreadOnPlan7", 7, 0, 1, 1, 0, true, 0, true, true, {"kUpdateLightingEffectsNotification"}},
};

class StatusSettings : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusSettings, StatusFrameUpdatesTheStore) {
    const auto& c = GetParam();
    SettingsBed bed;
    bed.open(0x248A, c.plan == 7 ? 0x67AC : 0x60AB);
    bed.user().setReportRate(c.rateBefore);
    bed.user().setFuncSwitch(c.funcBefore);
    // Stores the opposite of what the frame carries, so the expected value can only come from the
    // frame.
    bed.user().setRgbSwitch(!(c.rgb == 1));
    bed.parse(DeviceFrames::telinkStatus(c.plan, true, 80, c.interval, c.rgb, c.function));
    EXPECT_EQ(bed.user().reportRate(), c.rate);
    EXPECT_EQ(bed.user().rgbSwitch(), c.rgbOn);
    EXPECT_EQ(bed.user().funcSwitch(), c.funcOn);
    EXPECT_EQ(bed.posts, c.posts);
}

INSTANTIATE_TEST_SUITE_P(Frames, StatusSettings, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first frame switches the function off and posts; the second finds it already off and must
// stay quiet.
TEST(StatusSettings, TheSameFunctionSwitchAgainPostsNothingMore) {
    SettingsBed bed;
    bed.open(0x248A, 0x60AB);
    bed.parse(DeviceFrames::telinkStatus(6, true, 80, 0, 1, 1));
    bed.parse(DeviceFrames::telinkStatus(6, true, 80, 0, 1, 1));
    EXPECT_EQ(std::count(bed.posts.begin(), bed.posts.end(), "kUpdateFunctionNotification"), 1);
}

struct LightingCase {
    std::uint8_t command;
    std::vector<std::string> queries;
    // The getter that shows the stored value, or null for commands that only acknowledge a
    // setting.
    std::int64_t (SVMouseInfoItem::*field)() const;
    std::vector<std::string> posts;
};

// Odd commands carry a value and store it; the even command after each acknowledges a set and
// makes the parser read the setting back, so 0x86 asks for 0x85. The mode also involves the
// colour: 0x83 asks for 0x89 after storing, and 0x84 asks for both 0x83 and 0x89.
const std::vector<LightingCase> kLightingCases = {
    {0x83, {"0DA54D04894C"}, &SVMouseInfoItem::lightingEffectsMode, {"kUpdateLightingEffectsNotification"}},
    {0x84, {"0DA54D04834C", "0DA54D04894C"}, nullptr, {}},
    {0x85, {}, &SVMouseInfoItem::lightingEffectsBrightness, {"kUpdateLightingEffectsNotification"}},
    {0x86, {"0DA54D04854C"}, nullptr, {}},
    {0x87, {}, &SVMouseInfoItem::lightingEffectsSpeed, {"kUpdateLightingEffectsNotification"}},
    {0x88, {"0DA54D04874C"}, nullptr, {}},
    {0x89, {}, &SVMouseInfoItem::lightingEffectsColor, {"kUpdateLightingEffectsNotification"}},
    {0x8A, {"0DA54D04894C"}, nullptr, {}},
    {0x8B,
     {},
     &SVMouseInfoItem::mouseLeftOrRightHandBehavior,
     {"kUpdateMouseLeftOrRightHandBehaviorNotification"}},
    {0x8C, {"0DA54D048B4C"}, nullptr, {}},
};

TEST(LightingReplies, EachReplyStoresItsValueOrReadsTheSettingBack) {
    for (const auto& c : kLightingCases) {
        SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << int(c.command));
        SettingsBed bed;
        auto& receiver = bed.open(0x3151, 0x22AB);
        bed.user().setIsSupportKeySetting(true);
        bed.parse(DeviceFrames::fourD(c.command, 0, {0x07}));
        auto queries = bed.sent(receiver);
        ASSERT_FALSE(queries.empty());
        EXPECT_EQ(queries.front(), "0DA54D04104C") << "the receive acknowledgement goes first";
        // Takes the acknowledgement off the front, leaving just the read-back requests that the
        // table lists.
        queries.erase(queries.begin());
        EXPECT_EQ(queries, c.queries);
        if (c.field) {
            EXPECT_EQ((bed.item().*c.field)(), 7);
        }
        EXPECT_EQ(bed.posts, c.posts);
    }
}

// The payload 7 differs from both stored values, so a handler that took the acknowledgement for a
// reply would show up at once.
TEST(LightingReplies, ASetAcknowledgementStoresNothing) {
    SettingsBed bed;
    bed.open(0x3151, 0x22AB);
    bed.item().setLightingEffectsMode(2);
    bed.item().setLightingEffectsColor(3);
    bed.parse(DeviceFrames::fourD(0x84, 0, {0x07}));
    EXPECT_EQ(bed.item().lightingEffectsMode(), 2);
    EXPECT_EQ(bed.item().lightingEffectsColor(), 3);
}

// Stands in for the token request: it counts the call and answers at once with a failure, so no
// network is needed and the failing path is the one under test.
class RecordingHttp : public SVHttpRequestManager {
public:
    void getIFlytekTokenWithCallback(SVHttpCallback callback) override {
        ++tokenRequests;
        callback(false, SVError{"offline", -1});
    }
    int tokenRequests = 0;
};

class RecordingAIWindow : public SVAIWindowTool {
public:
    void initSubViews() override { ++reloads; }
    int reloads = 0;
};

// The members are initialised in the order written, after the base class. Both replacements are
// therefore in the context before the last initialiser opens the receiver. The references stay
// valid only as long as the context keeps those objects.
struct ChipBed : SettingsBed {
    RecordingHttp& http = context.setShared<SVHttpRequestManager>(std::make_unique<RecordingHttp>());
    RecordingAIWindow& window = context.setShared<SVAIWindowTool>(std::make_unique<RecordingAIWindow>());
    devicesim::SimulatedReceiver& receiver = open(0x248A, 0x60AB);

    // Builds 0C 4E, sub-command, data length, data, then zeros up to 33 bytes. chip(1, {01, AB})
    // gives 0C 4E 01 02 01 AB and 27 zeros, so the length byte alone tells data from padding.
    // Longer data is not cut, but its size must fit in one byte.
    static Bytes chip(std::uint8_t sub, const Bytes& data, std::size_t length = 33) {
        Bytes frame{0x0C, 0x4E, sub, static_cast<std::uint8_t>(data.size())};
        frame.insert(frame.end(), data.begin(), data.end());
        frame.resize(std::max(frame.size(), length), 0);
        return frame;
    }
};

// Replies 1 and 2 are stored as lowercase hex and reply 3 as plain text. Only the third leads to a
// request, which is why the sent list is checked as empty before it.
TEST(SpeechChip, IdentityRepliesFillTheStore) {
    ChipBed bed;
    bed.parse(ChipBed::chip(1, {0x01, 0xAB}));
    bed.parse(ChipBed::chip(2, {0xDE, 0xAD, 0xBE, 0xEF}));
    EXPECT_EQ(bed.user().IFlytekChip_FirmwareVersion(), std::optional<std::string>("01ab"));
    EXPECT_EQ(bed.user().IFlytekChip_ID(), std::optional<std::string>("deadbeef"));
    EXPECT_TRUE(bed.sent(bed.receiver).empty());

    bed.parse(ChipBed::chip(3, {'D', 'E', 'V', '4', '2'}));
    EXPECT_EQ(bed.user().IFlytekChip_DeviceID(), std::optional<std::string>("DEV42"));
    const auto sent = bed.sent(bed.receiver);
    ASSERT_EQ(sent.size(), 1u) << "the authorisation data is asked for";
    // 0C 4D, the time's low byte, 72, three more bytes of the time, 4C.
    EXPECT_EQ(sent[0].size(), 16u) << sent[0];
    // Only the fixed bytes are compared, since the ones taken from the time change from run to
    // run.
    EXPECT_TRUE(sent[0].starts_with("0C4D") && sent[0].substr(6, 2) == "72" && sent[0].ends_with("4C"))
        << sent[0];
}

// Part 4 replaces what an earlier part 4 left, so "old" gives way to "AB"; part 5 adds "CD" and
// completes the text. The token is requested only then, and the page reloads although the request
// fails.
TEST(SpeechChip, TheAuthorisationIsTheLastFirstPartAndTheLastPart) {
    ChipBed bed;
    bed.parse(ChipBed::chip(4, {'o', 'l', 'd'}));
    bed.parse(ChipBed::chip(4, {'A', 'B'}));
    EXPECT_EQ(bed.http.tokenRequests, 0);
    bed.parse(ChipBed::chip(5, {'C', 'D'}));
    EXPECT_EQ(bed.user().IFlytekChip_AuthDataStr(), std::optional<std::string>("ABCD"));
    EXPECT_EQ(bed.http.tokenRequests, 1);
    EXPECT_EQ(bed.window.reloads, 1) << "the page reloads whatever the token request gave";
}

TEST(SpeechChip, ALengthPastTheFrameIsIgnoredWithALogLine) {
    ChipBed bed;
    // Announces 0x20, that is 32, data bytes but carries two. Reading by the length byte alone
    // would run past the end of the frame.
    Bytes frame{0x0C, 0x4E, 0x02, 0x20, 0x11, 0x22};
    bed.parse(frame);
    EXPECT_EQ(bed.user().IFlytekChip_ID(), std::nullopt);
    // A frame of full size can lie as well: it announces 40 bytes where 29 follow. It is the last
    // part, so accepting it would have started a token request.
    Bytes last{0x0C, 0x4E, 0x05, 0x28};
    last.resize(33, 'x');
    bed.parse(last);
    EXPECT_EQ(bed.http.tokenRequests, 0);
    ASSERT_EQ(bed.logLines.size(), 2u);
    EXPECT_NE(bed.logLines[0].find("speech-chip reply 2"), std::string::npos) << bed.logLines[0];
}

// An unknown sub-command is passed over without a log line, unlike a known one with a bad length.
TEST(SpeechChip, OtherSubCommandsAreIgnored) {
    ChipBed bed;
    bed.parse(ChipBed::chip(6, {0x01}));
    bed.parse(ChipBed::chip(0, {0x01}));
    EXPECT_TRUE(bed.sent(bed.receiver).empty());
    EXPECT_TRUE(bed.logLines.empty());
}

struct AckCase {
    const char* name;
    const char* productCode;
    bool acknowledged;
};

class Plan6Acknowledgement : public testing::TestWithParam<AckCase> {};

TEST_P(Plan6Acknowledgement, OnlyProduct113AcknowledgesAKeyFrameBeforeItIsHandled) {
    const auto& c = GetParam();
    SettingsBed bed;
    auto& receiver = bed.open(0x248A, 0x60AB);
    bed.user().setProductCode(std::string(c.productCode));
    // With the mouse already connected, the key frame does not set off the connect step and its
    // information request.
    bed.user().setMouseIsConnect(true);
    bed.parse(DeviceFrames::telink(6, 0x41));
    const auto sent = bed.sent(receiver);
    // The emptiness test comes first because front() needs an element. For product 112 the first
    // frame, if there is one, must not be the acknowledgement.
    EXPECT_EQ(!sent.empty() && sent.front() == "0C4D04104C", c.acknowledged);
    // The key is handed on for both products; the code decides only about the acknowledgement.
    EXPECT_EQ(bed.voice.codes, std::vector<std::int64_t>{56});
}

INSTANTIATE_TEST_SUITE_P(Products, Plan6Acknowledgement,
                         testing::Values(AckCase{"product113", "113", true},
                                         AckCase{"product112", "112", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
