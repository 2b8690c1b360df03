/*
 * Follows mouse and key events along the responder chain from an inner view to its panel and on to
 * the window. Each test first builds the two nested recording views, choosing which of them take
 * events, and then compares the order of log entries. Focus, the beep for an unhandled key and the
 * release of a pressed view are checked on the same tree.
 */
#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

class Responders : public UiTest {
protected:
    std::shared_ptr<Window> w = window({0, 0, 300, 200}, Window::Titled);
    std::shared_ptr<RecordingView> panel;
    std::shared_ptr<RecordingView> inner;
    // The inner view covers 10 to 60 on both axes inside the panel, so a press at (20, 20) hits it
    // first. The flags decide whether a view keeps an event or passes it on.
    void build(bool panelTakes, bool innerTakes) {
        panel = recording({0, 0, 200, 200}, "panel", panelTakes);
        inner = recording({10, 10, 50, 50}, "inner", innerTakes);
        panel->addSubview(inner);
        w->contentView()->addSubview(panel);
        w->makeKeyAndOrderFront();
    }
};

TEST_F(Responders, AnEventNotTakenGoesToTheSuperview) {
    build(true, false);
    ui.press({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"inner down", "panel down"}));
}

TEST_F(Responders, AViewThatSwallowsMouseDownStopsTheClick) {
    build(true, true);
    ui.press({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"inner down"}));
}

TEST_F(Responders, TheChainEndsAtTheWindow) {
    build(false, false);
    EXPECT_EQ(inner->nextResponder(), panel.get());
    EXPECT_EQ(panel->nextResponder(), w->contentView().get());
    EXPECT_EQ(w->contentView()->nextResponder(), w.get());
    ui.press({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"inner down", "panel down"}));
}

TEST_F(Responders, KeysGoToTheFirstResponderAndBeepAtTheEnd) {
    build(true, false);
    // Focus does not depend on taking the click: this view passes mouse events on and still
    // becomes first responder.
    inner->acceptsFocus = true;
    ui.click({20, 20});
    EXPECT_EQ(w->firstResponder(), inner.get()) << "a click focuses a view that accepts focus";
    // The click has logged mouse entries of its own, which would spoil the comparison of keys.
    log.clear();
    ui.type("a");
    EXPECT_EQ(log, (std::vector<std::string>{"inner key:a", "panel key:a"}));
    EXPECT_EQ(ui.beeps(), 0);

    // With no view focused, the key has no view to try and ends in a beep.
    w->makeFirstResponder(nullptr);
    ui.type("b");
    EXPECT_EQ(ui.beeps(), 1) << "the window itself does not handle keys";
}

TEST_F(Responders, APressedViewGetsTheReleaseWherever) {
    build(true, true);
    ui.press({20, 20});
    // The point lies right of the 200-point-wide panel, so only the earlier press ties the release
    // to the inner view.
    ui.release({250, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"inner down", "inner up"}));
}

} // namespace
} // namespace ui::testing
