#include "voice/SVTextAreaManager.h"

#include "platform/accessibility/FakeAccessibility.h"
#include "platform/input/FixedPointerLocation.h"
#include "platform/ui/headless/HeadlessWindowServer.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

using platform::FakeAccessibleElement;

// The look-up's surroundings: a 1440 x 900 primary screen, the pointer and the accessibility port.
struct TextAreaBed {
    TextAreaBed() {
        context.setService<ui::WindowServer>(std::make_unique<ui::headless::HeadlessWindowServer>());
        pointer.setLocation(ui::Point{100, 200});
    }
    // A text field with that value and caret under the pointer, looked up as a recognition start does.
    FakeAccessibleElement& lookUpField(std::optional<std::string> value, std::optional<std::int64_t> caret) {
        port.underPointer = std::make_shared<FakeAccessibleElement>();
        port.underPointer->textField = true;
        port.underPointer->text = std::move(value);
        port.underPointer->caret = caret;
        manager.startMonitorUIElement();
        return *port.underPointer;
    }

    platform::TestContext context;
    platform::FixedPointerLocation& pointer =
        context.setService<platform::PointerLocation>(std::make_unique<platform::FixedPointerLocation>());
    platform::FakeAccessibility& port =
        context.setService<platform::Accessibility>(std::make_unique<platform::FakeAccessibility>());
    SVTextAreaManager& manager = SVTextAreaManager::sharedInstance();
};

TEST(TextAreaLookUp, AsksForTheElementAtThePointerFromTheTopLeftCorner) {
    TextAreaBed bed;
    bed.lookUpField("abc", 1);
    ASSERT_EQ(bed.port.askedPositions.size(), 1u);
    EXPECT_EQ(bed.port.askedPositions[0], (std::pair<double, double>{100, 700}));
    EXPECT_EQ(bed.manager.lastMousePoint(), (ui::Point{100, 200}));
    EXPECT_FALSE(bed.manager.currentlyInteracting());
    EXPECT_EQ(bed.manager.currentUIElement(), bed.port.underPointer);
    EXPECT_EQ(bed.manager.textElementRefValue(), "abc");
    EXPECT_EQ(bed.manager.insertTextPos(), 1);
}

// The final text lands at the caret of the value from the look-up, and the caret ends right after it.
TEST(TextAreaInsertion, FinalTextGoesAtTheCaretAndTheCaretFollowsIt) {
    struct Case {
        std::optional<std::string> value;
        std::optional<std::int64_t> caret;
        std::string text;
        std::string expected;
        std::int64_t caretAfter;
    };
    const Case cases[] = {
        {"abcdef", 3, "XY", "abcXYdef", 5},
        {"abcdef", 0, "XY", "XYabcdef", 2},
        {"abcdef", 6, "XY", "abcdefXY", 8},
        // A caret past the end appends.
        {"abcdef", 9, "XY", "abcdefXY", 8},
        // Positions count UTF-16 units: the emoji is two of them.
        {"a😀b", 3, "中", "a😀中b", 4},
        // Without a caret (or a value) the text goes at the end.
        {"abc", std::nullopt, "d", "abcd", 4},
        {std::nullopt, std::nullopt, "你好", "你好", 2},
    };
    for (const Case& c : cases) {
        TextAreaBed bed;
        SVPopupWindowTool::sharedInstance().setIsLast(true);
        auto& field = bed.lookUpField(c.value, c.caret);
        bed.manager.showTextToCurrentTextArea(c.text);
        const std::string label = c.value.value_or("(none)") + " + " + c.text;
        EXPECT_EQ(field.writtenValues, std::vector<std::string>{c.expected}) << label;
        EXPECT_EQ(field.writtenCarets, std::vector<std::int64_t>{c.caretAfter}) << label;
    }
}

TEST(TextAreaInsertion, RunningTextsReplaceEachOtherAndOnlyTheLastMovesTheCaret) {
    TextAreaBed bed;
    auto& field = bed.lookUpField("[]", 1);
    auto& popup = SVPopupWindowTool::sharedInstance();
    popup.setIsLast(false);
    bed.manager.showTextToCurrentTextArea("你");
    bed.manager.showTextToCurrentTextArea("你好");
    popup.setIsLast(true);
    bed.manager.showTextToCurrentTextArea("你好吗");
    EXPECT_EQ(field.writtenValues, (std::vector<std::string>{"[你]", "[你好]", "[你好吗]"}));
    EXPECT_EQ(field.writtenCarets, std::vector<std::int64_t>{4});
}

TEST(TextAreaInsertion, ARefusedWriteIsLoggedAndTheCaretStays) {
    TextAreaBed bed;
    SVPopupWindowTool::sharedInstance().setIsLast(true);
    auto& field = bed.lookUpField("abc", 0);
    field.writable = false;
    platform::LogCapture log;
    bed.manager.showTextToCurrentTextArea("x");
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_TRUE(field.writtenCarets.empty());
}

TEST(TextAreaInsertion, WithoutAccessibilityNothingIsLookedUpOrInserted) {
    TextAreaBed bed;
    bed.port.trusted = false;
    platform::LogCapture log;
    auto& field = bed.lookUpField("abc", 1);
    bed.manager.showTextToCurrentTextArea("x");
    EXPECT_TRUE(bed.port.askedPositions.empty());
    EXPECT_TRUE(field.writtenValues.empty());
    EXPECT_EQ(bed.manager.textElementRef(), nullptr);
    EXPECT_TRUE(log.contains("accessibility is off")) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains("not inserted"));
}

TEST(TextAreaLookUp, AnElementWithoutAttributesIsPassedOver) {
    TextAreaBed bed;
    bed.port.underPointer = std::make_shared<FakeAccessibleElement>();
    bed.port.underPointer->attributes = false;
    bed.port.underPointer->textField = true;
    bed.manager.startMonitorUIElement();
    EXPECT_EQ(bed.manager.textElementRef(), nullptr);
}

// The last text field in depth-first order receives the text; a field's own parts are not searched.
TEST(TextAreaLookUp, TheLastTextFieldInDepthFirstOrderWins) {
    TextAreaBed bed;
    auto window = std::make_shared<FakeAccessibleElement>();
    auto& group = window->addChild();
    auto& first = group.addChild();
    first.textField = true;
    first.text = "first";
    auto& second = window->addChild();
    second.textField = true;
    second.text = "second";
    second.addChild().textField = true;
    window->addChild();
    bed.port.underPointer = window;
    bed.manager.startMonitorUIElement();
    EXPECT_EQ(bed.manager.textElementRef().get(), &second);
    EXPECT_EQ(bed.manager.textElementRefValue(), "second");
}

// Without a text field below it the element itself is taken, but only while no field was ever found.
TEST(TextAreaLookUp, AFieldFoundOnceStaysWhenALaterLookUpFindsNone) {
    {
        TextAreaBed bed;
        auto plain = std::make_shared<FakeAccessibleElement>();
        plain->text = "label";
        bed.port.underPointer = plain;
        bed.manager.startMonitorUIElement();
        EXPECT_EQ(bed.manager.textElementRef(), plain);
        EXPECT_EQ(bed.manager.textElementRefValue(), "label");
    }
    TextAreaBed bed;
    auto& field = bed.lookUpField("field", 5);
    bed.port.underPointer = std::make_shared<FakeAccessibleElement>();
    bed.manager.startMonitorUIElement();
    EXPECT_EQ(bed.manager.textElementRef().get(), &field);
}

TEST(TextAreaLookUp, OnlyRegisteredObserversLookUpAtTheRecognitionStart) {
    TextAreaBed bed;
    auto& center = bed.context.notificationCenter();
    center.post("ASRStartNotification");
    EXPECT_TRUE(bed.port.askedPositions.empty());
    bed.manager.registerNotification();
    center.post("ASRStartNotification");
    center.post("ASRFinishNotification");
    EXPECT_EQ(bed.port.askedPositions.size(), 1u);
}

} // namespace
