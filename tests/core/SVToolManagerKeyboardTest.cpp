#include "General/QZKit/QZPasteboard.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "core/upperCharacterCode.h"
#include "device/SVMouseCommandManager.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using platform::FakeKeyPoster;
using Posts = std::vector<FakeKeyPoster::Post>;
namespace macflag = platform::macflag;

namespace {

class CommandRecorder : public SVMouseCommandManager {
public:
    std::vector<std::pair<int, int>> keyCommands;
    void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2) override {
        keyCommands.emplace_back(static_cast<int>(keyCode1), static_cast<int>(keyCode2));
    }
};

class Typing : public ::testing::Test {
protected:
    platform::TestContext context;
    FakeKeyPoster& keys = context.setService<platform::KeyPoster>(std::make_unique<FakeKeyPoster>());
    platform::MemoryPasteboard& pasteboard =
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
    CommandRecorder& device = context.setShared<SVMouseCommandManager>(std::make_unique<CommandRecorder>());
};

constexpr std::uint64_t kPlain = macflag::NonCoalesced;

} // namespace

TEST_F(Typing, AKeyIsAlwaysFollowedByItsPlainRelease) {
    struct Case {
        std::uint16_t key;
        bool down;
        std::uint64_t flags;
    };
    const Case cases[] = {{9, true, macflag::Command},
                          {76, true, kPlain},
                          {123, true, macflag::Command},
                          {11, true, macflag::Control},
                          {8, false, macflag::Command}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        keys.clear();
        postKeyboardEvent(c.key, c.down, c.flags);
        EXPECT_EQ(keys.posts(), (Posts{{c.key, c.down, c.flags}, {c.key, false, kPlain}}));
    }
}

TEST_F(Typing, PastingPutsTheTextAloneOnThePasteboardAndTypesCommandV) {
    pasteboard.copyFromElsewhere("older");
    SVToolManager::sharedInstance().copyAndPaste("识别的文字");
    EXPECT_EQ(pasteboard.firstString(), "识别的文字");
    // The release matters on Linux: a press alone leaves V held in the focused application.
    EXPECT_EQ(keys.posts(), (Posts{{9, true, macflag::Command}, {9, false, kPlain}}));
}

TEST_F(Typing, NothingIsTypedWhenThePasteboardRefusesTheText) {
    pasteboard.refuseWrites(true);
    SVToolManager::sharedInstance().copyAndPaste("text");
    EXPECT_TRUE(keys.posts().empty());
}

TEST_F(Typing, AnEmptyTextIsPastedToo) {
    pasteboard.copyFromElsewhere("older");
    SVToolManager::sharedInstance().copyAndPaste("");
    EXPECT_EQ(pasteboard.firstString(), "");
    EXPECT_EQ(keys.posts(), (Posts{{9, true, macflag::Command}, {9, false, kPlain}}));
}

TEST_F(Typing, RecordedShortcutsAreTypedWithTheirModifiers) {
    struct Case {
        const char* json;
        std::uint16_t key;
        std::uint64_t flags;
    };
    const Case cases[] = {
        {R"({"keyCode":35,"modifierFlagsString":"⌃⌘","modifierFlags":1310720})", 35,
         macflag::Control | macflag::Command},
        {R"({"keyCode":35,"modifierFlagsString":"⌘⌃"})", 35, macflag::Control | macflag::Command},
        {R"({"keyCode":35,"modifierFlagsString":"⇧⌥"})", 35, macflag::Shift | macflag::Option},
        {R"({"keyCode":1,"modifierFlagsString":"⌥⇧⌃⌘"})", 1, macflag::Modifiers},
        {R"({"keyCode":9,"modifierFlagsString":"x⌘ é"})", 9, macflag::Command},
        {R"({"keyCode":9,"modifierFlagsString":"⌘⌘"})", 9, macflag::Command},
        {R"({"keyCode":48})", 48, 0},
        {R"({"keyCode":48,"modifierFlagsString":null,"modifierFlags":1048576})", 48, 0},
        {R"({"keyCode":65545,"modifierFlagsString":"⌘"})", 9, macflag::Command},
        {R"({"keyCode":"12","modifierFlagsString":"⌘"})", 12, macflag::Command},
        {R"({"keyCode":12.7})", 12, 0},
        {R"({"keyCode":0})", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        keys.clear();
        SVToolManager::sharedInstance().handleShortcut(c.json);
        EXPECT_EQ(keys.posts(), (Posts{{c.key, true, c.flags}, {c.key, false, kPlain}}));
    }
}

TEST_F(Typing, ATextThatIsNoShortcutTypesNothing) {
    for (const char* json : {"", "not json", "[35]", "35", R"({"modifierFlagsString":"⌘"})",
                             R"({"keyCode":null})", R"({"keyCode":[9]})", R"({"keyCode":1e999})"}) {
        SCOPED_TRACE(json);
        SVToolManager::sharedInstance().handleShortcut(json);
        EXPECT_TRUE(keys.posts().empty());
    }
}

TEST_F(Typing, CopyingTheSelectionHandsOverWhatTheApplicationCopied) {
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
    pasteboard.copyFromElsewhere("older");
    std::vector<std::string> received;
    SVToolManager::getText([&](const std::string& text) { received.push_back(text); });
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
    EXPECT_EQ(keys.posts(), (Posts{{8, true, macflag::Command}, {8, false, kPlain}}));
    EXPECT_TRUE(device.keyCommands.empty());

    pasteboard.copyFromElsewhere("the selection");
    context.loop.advance(0.099);
    EXPECT_TRUE(received.empty());
    context.loop.advance(0.001);
    EXPECT_EQ(received, std::vector<std::string>{"the selection"});
    EXPECT_EQ(pasteboard.firstString(), "the selection");
}

TEST_F(Typing, InCompatibleModeTheReceiverTypesTheDesktopsCopy) {
    ASSERT_TRUE(SVUserInfoData::sharedInstance().compatibleModeSwitch());
    SVToolManager::getText([](const std::string&) {});
    // Control+C: the receiver's left-GUI bit would be Super here.
    EXPECT_EQ(device.keyCommands, (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_TRUE(keys.posts().empty());
}

TEST_F(Typing, WithoutVisibleTextTheEarlierTextComesBack) {
    struct Case {
        std::optional<std::string> before;
        std::optional<std::string> copied;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {"older", std::nullopt, "older"},
        {"older", " \n \n", "older"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", "  ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.value_or("(none)"));
        pasteboard.copyFromElsewhere(c.before);
        bool called = false;
        SVToolManager::getText([&](const std::string&) { called = true; });
        if (c.copied) pasteboard.copyFromElsewhere(c.copied);
        context.loop.advance(0.1);
        EXPECT_FALSE(called);
        EXPECT_EQ(pasteboard.firstString(), c.after);
    }
}

TEST(SVToolManager, KeyNamesGiveTheirHidUsage) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"A", 4},  {"a", 4},  {"z", 29}, {"Z", 29}, {"1", 30}, {"9", 38},
        {"0", 39}, {"-", 45}, {":", 51}, {".", 55}, {"/", 56}, {";", 0},
        {"ab", 0}, {"", 0},   {"aa", 0}, {" ", 0},  {"ä", 0},  {"\xE2\x84\xAA", 14},
    };
    for (const auto& [name, usage] : cases)
        EXPECT_EQ(SVToolManager::keyCodeForString(name), usage) << name;
}

TEST(SVToolManager, TextsBecomeTheirUtf16UnitsAsNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"1A", "49 65 "}, {"AB", "65 66 "}, {"", ""}, {"你", "20320 "}, {"😀", "55357 56832 "}, {" ", "32 "},
    };
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(SVToolManager::convertASCII(text), numbers) << text;
}

TEST(SVToolManager, VisibleText) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {" \n \n ", false},
        {" a ", true},
        {"\t\r\n", false},
        {"a b", true},
        {"\n\t x", true},
        // Unicode's white space at the ends: the ideographic space, no-break spaces, the other spaces and
        // the line and paragraph separators.
        {"\u3000", false},
        {"\u00A0 \u00A0", false},
        {"\u3000\u8BF4\u3000", true},
        {"\u2028\u2029\u0085", false},
        {"\u2003\u202F\u205F\u1680\u200A", false},
        {" \u3000x", true},
        // No white space at all: a zero-width space is a character like any other.
        {"\u200B", true},
    };
    for (const auto& [text, visible] : cases)
        EXPECT_EQ(SVToolManager::isHaveText(text), visible) << text;
}

TEST(upperCharacterCode, OneCharacterInUpperCase) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"a", 65}, {"A", 65}, {"é", 201}, {"1", 49}, {"ab", 0}, {"", 0}, {"ß", 0}, {"😀", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(upperCharacterCode(text), code) << text;
}

TEST_F(Typing, TheKitPutsOnlyNonEmptyTextOnThePasteboard) {
    pasteboard.copyFromElsewhere("older");
    EXPECT_FALSE(QZPasteboard::qz_generalPasteboardSetString(""));
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
    pasteboard.copyFromElsewhere("older");
    EXPECT_FALSE(QZPasteboard::qz_generalPasteboardSetString(std::nullopt));
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
    EXPECT_TRUE(QZPasteboard::qz_generalPasteboardSetString("new"));
    EXPECT_EQ(pasteboard.firstString(), "new");
    pasteboard.refuseWrites(true);
    EXPECT_FALSE(QZPasteboard::qz_generalPasteboardSetString("refused"));
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
}
