#include "platform/accessibility/atspi/AtspiAccessibility.h"
#include "platform/input/x11/X11PointerLocation.h"
#include "platform/ui/headless/HeadlessWindowServer.h"
#include "platform/x11/X11Connection.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "support/spawnProgram.h"
#include "voice/SVTextAreaManager.h"
#include "voice/atspi/AccessibilityDesktop.h"

#include <atspi/atspi.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using voicetest::AccessibilityDesktop;

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// The pointer stands inside the text window, whose frame the window itself fixes.
constexpr int kPointerX = 200;
constexpr int kPointerY = 150;

// The text insertion on a real desktop: one accessibility desktop for the suite, and for each test a text
// window under the real X pointer, looked up through AT-SPI as a recognition start looks it up.
class TextAreaOverAtspi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop = new AccessibilityDesktop();
        // A loaded machine may keep the text window from answering within the library's usual 0.8 s.
        atspi_set_timeout(10'000, 20'000);
    }
    static void TearDownTestSuite() {
        delete desktop;
        desktop = nullptr;
    }

    void SetUp() override {
        if (!desktop->missing().empty()) GTEST_SKIP() << desktop->missing();
        ASSERT_TRUE(desktop->error().empty()) << desktop->error();
        // The headless screens stand in for the Xvfb's one 640 x 480 screen.
        auto& server =
            context.setService<ui::WindowServer>(std::make_unique<ui::headless::HeadlessWindowServer>());
        server.setScreens({ui::Screen({0, 0, 640, 480}, {0, 0, 640, 480})});
        auto connection = platform::X11Connection::open(context.loop);
        ASSERT_TRUE(connection) << "cannot connect to the private X server";
        auto& x = context.setService<platform::X11Connection>(std::move(connection));
        context.setService<platform::PointerLocation>(std::make_unique<platform::X11PointerLocation>(x));
        XWarpPointer(x.display(), None, x.root(), 0, 0, 0, 0, kPointerX, kPointerY);
        XSync(x.display(), False);
        context.setService<platform::Accessibility>(std::make_unique<platform::AtspiAccessibility>());
        textFile = context.paths().temporary() + "/field.txt";
    }
    void TearDown() override { test::stopProgram(window); }

    // Opens the window and waits until it reports its text and the accessibility bus shows it.
    void openWindow(const std::string& text, int caret, bool password = false) {
        window = desktop->openTextWindow(textFile, text, caret, password);
        ASSERT_GT(window, 0);
        auto& port = context.service<platform::Accessibility>();
        ASSERT_TRUE(AccessibilityDesktop::waitUntil([&] {
            if (readText(textFile + ".caret") != std::to_string(caret)) return false;
            auto element = port.elementAtPosition(kPointerX, kPointerY);
            if (password) return element && element->hasAttributes();
            return element && element->isTextField() && element->value() == text;
        })) << "the text window did not show up on the accessibility bus";
    }

    // Waits until the window holds that text with the caret there.
    void expectWindow(const std::string& text, int caret) {
        EXPECT_TRUE(AccessibilityDesktop::waitUntil([&] {
            return readText(textFile) == text && readText(textFile + ".caret") == std::to_string(caret);
        })) << "the window holds \""
            << readText(textFile) << "\" with the caret at " << readText(textFile + ".caret");
    }

    static AccessibilityDesktop* desktop;
    platform::TestContext context;
    std::string textFile;
    pid_t window = -1;
};

AccessibilityDesktop* TextAreaOverAtspi::desktop = nullptr;

TEST_F(TextAreaOverAtspi, AFinalTextGoesAtTheCaretWhichEndsRightAfterIt) {
    struct Case {
        const char* value;
        int caret;
        const char* text;
        const char* expected;
        int caretAfter;
    };
    // The caret after the third of six characters, at the end (a real field holds no caret past it), and
    // text beyond ASCII. (Qt's bridge counts UTF-16 units where AT-SPI counts characters, so characters
    // beyond the basic plane, which the two count apart, are left to the unit tests of the conversion.)
    for (const Case& c : {Case{"abcdef", 3, "XY", "abcXYdef", 5}, Case{"abcdef", 6, "XY", "abcdefXY", 8},
                          Case{"一二三四五六", 3, "你好", "一二三你好四五六", 5}}) {
        SCOPED_TRACE(c.value);
        openWindow(c.value, c.caret);
        auto& manager = SVTextAreaManager::sharedInstance();
        manager.startMonitorUIElement();
        EXPECT_EQ(manager.insertTextPos(), c.caret);
        SVPopupWindowTool::sharedInstance().setIsLast(true);
        manager.showTextToCurrentTextArea(c.text);
        expectWindow(c.expected, c.caretAfter);
        test::stopProgram(window);
        window = -1;
    }
}

TEST_F(TextAreaOverAtspi, RunningTextsReplaceEachOther) {
    openWindow("abcdef", 3);
    auto& manager = SVTextAreaManager::sharedInstance();
    manager.startMonitorUIElement();
    auto& popup = SVPopupWindowTool::sharedInstance();
    popup.setIsLast(false);
    manager.showTextToCurrentTextArea("你");
    EXPECT_TRUE(AccessibilityDesktop::waitUntil([&] { return readText(textFile) == "abc你def"; }));
    manager.showTextToCurrentTextArea("你好");
    EXPECT_TRUE(AccessibilityDesktop::waitUntil([&] { return readText(textFile) == "abc你好def"; }));
    popup.setIsLast(true);
    manager.showTextToCurrentTextArea("你好吗");
    expectWindow("abc你好吗def", 6);
}

// A password field is no text field, and as the element under the pointer it is neither read nor written.
TEST_F(TextAreaOverAtspi, APasswordFieldIsNeitherReadNorWritten) {
    openWindow("secret", 3, true);
    platform::LogCapture log;
    auto& manager = SVTextAreaManager::sharedInstance();
    manager.startMonitorUIElement();
    ASSERT_TRUE(manager.textElementRef());
    EXPECT_FALSE(manager.textElementRef()->isTextField());
    EXPECT_EQ(manager.textElementRefValue(), "");
    SVPopupWindowTool::sharedInstance().setIsLast(true);
    manager.showTextToCurrentTextArea("XY");
    EXPECT_TRUE(log.contains("password field")) << testing::PrintToString(log.lines);
    EXPECT_EQ(readText(textFile), "secret");
    EXPECT_EQ(readText(textFile + ".caret"), "3");
}

TEST_F(TextAreaOverAtspi, WithAccessibilitySwitchedOffNothingIsInserted) {
    openWindow("abcdef", 3);
    ASSERT_TRUE(desktop->setEnabled(false));
    platform::LogCapture log;
    auto& manager = SVTextAreaManager::sharedInstance();
    manager.startMonitorUIElement();
    manager.showTextToCurrentTextArea("XY");
    EXPECT_TRUE(desktop->setEnabled(true));
    EXPECT_EQ(manager.textElementRef(), nullptr);
    EXPECT_TRUE(log.contains("accessibility is off")) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains("not inserted"));
    EXPECT_EQ(readText(textFile), "abcdef");
}

TEST_F(TextAreaOverAtspi, WithoutTheBusNothingIsInserted) {
    openWindow("abcdef", 3);
    platform::LogCapture log;
    {
        // A session bus that no longer runs: the launcher and its switch cannot be reached.
        test::PrivateBus gone;
        gone.stop();
        test::SessionBusOverride unreachable(gone.address());
        auto& manager = SVTextAreaManager::sharedInstance();
        manager.startMonitorUIElement();
        manager.showTextToCurrentTextArea("XY");
        EXPECT_EQ(manager.textElementRef(), nullptr);
    }
    EXPECT_TRUE(log.contains("accessibility is off")) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains("not inserted"));
    EXPECT_EQ(readText(textFile), "abcdef");
}

} // namespace
