// The selected-text search button on the portable path: the four mouse monitors fed as the desktop would,
// the clipboard capture with the in-memory pasteboard, the recorded key poster and device, and the key
// tap's callback called as the tap would.
#include "platform/input/FakeKeyPoster.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/ui/Screen.h"
#include "shell/MainWindowBed.h"
#include "shell/SVClipboardSelectionCapture.h"
#include "shell/widgets/SVButton.h"
#include "support/LogCapture.h"
#include "translate/SVTranslateWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace shelltest;
using platform::EventType;
using platform::InputEvent;
namespace flag = platform::macflag;

constexpr std::uint64_t kLeftControl = flag::Control | flag::LeftControlKey;

InputEvent mouse(EventType type, ui::Point at) {
    return {type, 0, 0, at.x, at.y};
}

InputEvent copyChord(std::uint64_t flags) {
    return {EventType::KeyDown, platform::mackey::C, flags, 0, 0};
}

struct SearchBed : MainWindowBed {
    platform::MemoryPasteboard& pasteboard =
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
    platform::FakeKeyPoster& keys =
        context.setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());

    SearchBed() {
        user.setWordInputSwitch(true);
        user.setCompatibleModeSwitch(false);
        user.setMouseIsConnect(true);
        launch();
        calls.clear();
    }
    // A left drag in another program; `selected` is what that program copies when asked.
    void drag(ui::Point from, ui::Point to, std::optional<std::string> selected = "the selection") {
        monitors.sendGlobal(mouse(EventType::LeftMouseDown, from));
        monitors.sendGlobal(mouse(EventType::LeftMouseDragged, to));
        release(to, std::move(selected));
    }
    void release(ui::Point at, std::optional<std::string> selected) {
        const auto before = pasteboard.changeCount();
        monitors.sendGlobal(mouse(EventType::LeftMouseUp, at));
        // The program copies only when asked, and asking clears the clipboard first.
        if (pasteboard.changeCount() != before && selected) pasteboard.copyFromElsewhere(*selected);
    }
    bool buttonShown() { return app.searchWindow()->isVisible(); }
    void readBack() { ui.advance(SVClipboardSelectionCapture::kReadDelaySeconds); }
};

TEST(SearchButton, FourMonitorsWatchOurWindowsAndOtherPrograms) {
    SearchBed bed;
    EXPECT_EQ(bed.monitors.localCount(), 4u);
    EXPECT_EQ(bed.monitors.globalCount(), 4u);
    auto& window = *bed.app.searchWindow();
    EXPECT_EQ(window.frame().size, (ui::Size{20, 20}));
    EXPECT_EQ(window.level(), ui::Window::Level::Status);
    EXPECT_FALSE(window.canBecomeKeyWindow());
    EXPECT_FALSE(window.isOpaque());
    EXPECT_FALSE(window.hasShadow());
    EXPECT_EQ(bed.ui.imageName(*bed.app.searchBtn()), "sousuo");
    EXPECT_EQ(bed.app.searchBtn()->title(), "");
}

TEST(SearchButton, ADragCapturesTheSelectionAndShowsTheButtonFromFivePoints) {
    struct Case {
        const char* name;
        ui::Point to;
        bool shown;
    };
    const Case cases[] = {
        {"3 pt both ways", {103, 203}, false},
        {"5 pt across", {105, 200}, true},
        {"5 pt down", {100, 195}, true},
        {"far", {400, 50}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchBed bed;
        bed.pasteboard.copyFromElsewhere("what the user had");
        bed.drag({100, 200}, c.to);
        EXPECT_TRUE(bed.user.isManualSendCopy());
        EXPECT_EQ(bed.keys.posts(), (std::vector<platform::FakeKeyPoster::Post>{
                                        {platform::mackey::C, true, flag::Command},
                                        {platform::mackey::C, false, flag::NonCoalesced}}));
        EXPECT_EQ(bed.buttonShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(bed.app.searchWindow()->frame().origin, c.to);
        }
        EXPECT_FALSE(bed.app.isDragging());
        bed.readBack();
        EXPECT_FALSE(bed.user.isManualSendCopy());
        EXPECT_EQ(bed.user.pasteboardContent(), "the selection");
        EXPECT_EQ(bed.pasteboard.firstString(), "what the user had");
        EXPECT_EQ(bed.user.lastPasteboardContent(), "");
    }
}

TEST(SearchButton, NothingIsCapturedWithoutADragTheSwitchOrADevice) {
    struct Case {
        const char* name;
        std::function<void(SearchBed&)> set;
        bool drag;
    };
    const Case cases[] = {
        {"a click without a drag", [](SearchBed&) {}, false},
        {"switch off", [](SearchBed& b) { b.user.setWordInputSwitch(false); }, true},
        {"no device", [](SearchBed& b) { b.user.setMouseIsConnect(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchBed bed;
        c.set(bed);
        bed.pasteboard.copyFromElsewhere("kept");
        const auto before = bed.pasteboard.changeCount();
        bed.monitors.sendGlobal(mouse(EventType::LeftMouseDown, {10, 10}));
        if (c.drag) bed.monitors.sendGlobal(mouse(EventType::LeftMouseDragged, {200, 10}));
        bed.monitors.sendGlobal(mouse(EventType::LeftMouseUp, {200, 10}));
        bed.readBack();
        EXPECT_EQ(bed.pasteboard.changeCount(), before);
        EXPECT_TRUE(bed.keys.posts().empty());
        EXPECT_FALSE(bed.buttonShown());
        EXPECT_FALSE(bed.app.isDragging());
        EXPECT_EQ(bed.user.pasteboardContent(), std::nullopt);
    }
}

TEST(SearchButton, InCompatibleModeTheMouseTypesControlC) {
    SearchBed bed;
    bed.user.setCompatibleModeSwitch(true);
    bed.drag({100, 200}, {300, 200});
    EXPECT_EQ(bed.calls, (Calls{"device key 1 6"}));
    EXPECT_TRUE(bed.keys.posts().empty());
}

// The tap first sees the capture's own Control+C; what follows within the 200 ms is the user's.
TEST(SearchButton, OnlyTheUsersOwnLeftControlCopyKeepsTheClipboard) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> userFlags;
        const char* clipboard;
    };
    const Case cases[] = {
        {"only the capture's own copy", std::nullopt, "before"},
        {"left Control", kLeftControl, "the user's copy"},
        {"right Control", flag::Control | flag::RightControlKey, "before"},
        {"both Control keys", kLeftControl | flag::RightControlKey, "before"},
        {"left Control and Shift", kLeftControl | flag::Shift | flag::LeftShiftKey, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchBed bed;
        bed.pasteboard.copyFromElsewhere("before");
        bed.drag({100, 200}, {300, 200});
        AppDelegate::keyDownTapCallback(copyChord(kLeftControl));
        if (c.userFlags) {
            const InputEvent chord = copyChord(*c.userFlags);
            EXPECT_EQ(AppDelegate::keyDownTapCallback(chord), chord);
            bed.pasteboard.copyFromElsewhere("the user's copy");
        }
        bed.readBack();
        EXPECT_EQ(bed.pasteboard.firstString(), c.clipboard);
    }
}

TEST(SearchButton, TheClipboardComesBackInEveryFormatItHeld) {
    const platform::PasteboardSnapshot imageOnly{{{"image/png", std::string("\x89PNG\r\n", 6)}}};
    const platform::PasteboardSnapshot imageAndText{
        {{"image/png", std::string("\x89PNG\r\n", 6)}, {"text/plain", "a caption"}}};
    for (const auto& held : {imageOnly, imageAndText}) {
        SearchBed bed;
        bed.pasteboard.copyFromElsewhere(held);
        bed.drag({100, 200}, {300, 200});
        bed.readBack();
        EXPECT_EQ(bed.user.pasteboardContent(), "the selection");
        EXPECT_EQ(bed.pasteboard.snapshot().formats, held.formats);
    }
}

TEST(SearchButton, AFailedRestoreKeepsTheSavedTextUntilTheNextCapture) {
    SearchBed bed;
    platform::LogCapture log;
    bed.pasteboard.copyFromElsewhere("secret words");
    bed.drag({100, 200}, {300, 200});
    bed.pasteboard.refuseWrites(true);
    bed.readBack();
    EXPECT_EQ(bed.user.lastPasteboardContent(), "secret words");
    EXPECT_EQ(bed.user.pasteboardContent(), "the selection");
    // Sizes only: the clipboard's text never reaches the log.
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(bed.appLog().find("secret"), std::string::npos);
    EXPECT_NE(bed.appLog().find("12 bytes could not be put back"), std::string::npos);
    bed.pasteboard.refuseWrites(false);
    bed.pasteboard.copyFromElsewhere("newer");
    bed.drag({100, 200}, {300, 200}, "second selection");
    EXPECT_EQ(bed.user.lastPasteboardContent(), "newer");
    bed.readBack();
    EXPECT_EQ(bed.pasteboard.firstString(), "newer");
    EXPECT_EQ(bed.user.lastPasteboardContent(), "");
}

TEST(SearchButton, APressHidesTheButtonAndClosesTheTranslationWindowUnlessOnIt) {
    struct Case {
        const char* name;
        EventType type;
        ui::Point at;
        bool local;
        bool closes;
    };
    // The translation window sits on the second screen, right of the primary one.
    const ui::Rect translation{2000, 300, SVTranslateWindow::kWidth, 200};
    const Case cases[] = {
        {"on the window", EventType::LeftMouseDown, {2100, 400}, false, false},
        {"right press on the window", EventType::RightMouseDown, {2300, 490}, false, false},
        {"near the primary screen's lower-left corner", EventType::LeftMouseDown, {10, 10}, false, true},
        {"beside the window on its screen", EventType::LeftMouseDown, {2330, 400}, false, true},
        {"right press elsewhere", EventType::RightMouseDown, {500, 500}, false, true},
        {"in our main window", EventType::LeftMouseDown, {300, 300}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchBed bed;
        bed.ui.server().setScreens({ui::Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}),
                                    ui::Screen({1440, 0, 1280, 800}, {1440, 0, 1280, 800})});
        bed.drag({100, 200}, {300, 200});
        ASSERT_TRUE(bed.buttonShown());
        auto& window = bed.popup.translateWindow();
        window.showInWindow();
        window.setFrame(translation);
        const InputEvent press = mouse(c.type, c.at);
        if (c.local)
            bed.monitors.sendLocal(press);
        else
            bed.monitors.sendGlobal(press);
        EXPECT_FALSE(bed.buttonShown());
        EXPECT_EQ(bed.app.lastPoint(), c.at);
        EXPECT_EQ(window.isShow(), !c.closes);
    }
}

TEST(SearchButton, TheButtonHidesItselfAndTheMainWindowAndTranslatesTheSelection) {
    SearchBed bed;
    bed.app.window()->makeKeyAndOrderFront();
    // Our windows' events reach the local monitors before the window, as on the desktop.
    bed.ui.app().addLocalMonitorForEvents(ui::kAnyEventMask, [&](const ui::Event& e) {
        const ui::Point at = e.locationInScreen();
        bed.monitors.sendLocal({e.type, e.keyCode, e.modifierFlags, at.x, at.y});
        return std::optional<ui::Event>(e);
    });
    bed.drag({100, 200}, {600, 400});
    bed.readBack();
    ASSERT_TRUE(bed.buttonShown());
    bed.calls.clear();
    // The press hides the button's window; its release still reaches the button.
    bed.ui.click(*bed.app.searchBtn());
    EXPECT_EQ(bed.calls, (Calls{"hyperTranslate the selection"}));
    EXPECT_FALSE(bed.buttonShown());
    EXPECT_FALSE(bed.app.window()->isVisible());
}

} // namespace
