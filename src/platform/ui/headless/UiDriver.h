// Drives the toolkit in tests as a user would: it installs the headless window server, text measurer,
// menus, status bar and dialogs into the current context, sends clicks, drags, hovers, scrolls and typing at
// screen points through the application (so local monitors see them), moves virtual time, and reads back what
// the user would see. Needs a context whose run loop is a ManualRunLoop (platform::TestContext).
#pragma once

#include "platform/runloop/ManualRunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/DraggingInfo.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/ui/headless/HeadlessDialogServer.h"
#include "platform/ui/headless/HeadlessMenuServer.h"
#include "platform/ui/headless/HeadlessStatusBar.h"
#include "platform/ui/headless/HeadlessTextMeasurer.h"
#include "platform/ui/headless/HeadlessWindowServer.h"
#include "platform/ui/headless/RecordingGraphicsContext.h"
#include "platform/ui/headless/ScriptedWebEngine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class StatusItem;
class WebView;
} // namespace ui

namespace ui::headless {

class UiDriver {
public:
    UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    HeadlessWindowServer& server() { return server_; }
    HeadlessMenuServer& menus() { return menus_; }
    HeadlessStatusBar& statusBar() { return statusBar_; }
    HeadlessDialogServer& dialogs() { return dialogs_; }
    // The scripted engine under a web view made while this driver is installed.
    static ScriptedWebEngine& engine(const WebView& view);
    Application& app() { return Application::shared(); }

    // The mouse, at global screen points. A press goes to our frontmost window under the point; the drag
    // and the release go to the same window, even when it was ordered out meanwhile. A press outside our
    // windows is a click in another application: ours stops being active.
    void press(Point screen, std::uint64_t modifiers = 0);
    void release(Point screen, std::uint64_t modifiers = 0);
    void click(Point screen, std::uint64_t modifiers = 0);
    // Clicks the middle of the view's visible frame.
    void click(const View& view, std::uint64_t modifiers = 0);
    void rightClick(Point screen);
    void drag(Point from, Point to, int steps = 4);
    void hover(Point screen);
    void scroll(Point screen, double deltaX, double deltaY);
    // Drags the addresses (a text/uri-list, or the given types) from another application to a screen
    // point and drops them there: the operation the destination offered, and whether it took the drop.
    struct Drop {
        DragOperation offered = DragOperations::None;
        bool accepted = false;
    };
    Drop dropURLs(const std::vector<std::string>& urls, Point screen, DragOperation sourceMask,
                  std::vector<std::string> types = {kFileURLDragType});
    // Another application comes to the front, or ours does.
    void resignActive() { app().setActive(false); }
    void activate() { app().activateIgnoringOtherApps(true); }

    // Keys go to the key window: one key down and up per character (macOS key codes for ASCII, shift for
    // capitals); characters without a key arrive as typed text, as from an input method.
    void type(const std::string& text);
    void key(std::uint16_t keyCode, std::uint64_t modifiers = 0, const std::string& characters = "");

    // Menus, the status area and dialogs. `pick` chooses the open menu's item with that title (false when
    // no menu is open or it has no such item); `dismissMenu` closes it without a pick.
    bool pick(const std::string& title);
    void dismissMenu();
    Menu* openMenu() const { return menus_.openMenu(); }
    void click(StatusItem& item);
    // Answers the waiting alert with its button at `index`, the first added being 0.
    bool answerAlert(std::size_t index);
    bool answerPanel(std::vector<std::string> paths);

    // Moves virtual time (firing timers and running what they post), then the end of the turn's layout.
    void advance(double seconds);
    // Runs what is already due: posted work, pending layout and display.
    void settle();

    // Reading back.
    Window* windowAt(Point screen) const { return Application::shared().windowAt(screen); }
    Window* keyWindow() const { return Application::shared().keyWindow(); }
    // On screen: in a visible window, with no hidden view on the way up.
    bool isShown(const View& view) const;
    Rect screenFrame(const View& view) const { return view.frameInScreen(); }
    Point center(const View& view) const;
    // The picture the view shows at this moment (its layer's, else an image view's or a button's); "" for
    // none.
    std::string imageName(const View& view) const;
    std::optional<Color> backgroundColor(const View& view) const { return view.layer().backgroundColor(); }
    Cursor cursor() const { return server_.cursor(); }
    int beeps() const { return server_.beeps(); }
    RecordingGraphicsContext render(Window& window) const;

private:
    Event mouseEvent(EventType type, Point screen, const std::shared_ptr<Window>& window,
                     std::uint64_t modifiers) const;
    void keyEvent(EventType type, std::uint16_t keyCode, std::uint64_t modifiers,
                  const std::string& characters);
    std::shared_ptr<Window> target(Point screen) const;

    platform::ManualRunLoop& loop_;
    HeadlessWindowServer& server_;
    HeadlessTextMeasurer& measurer_;
    HeadlessMenuServer& menus_;
    HeadlessStatusBar& statusBar_;
    HeadlessDialogServer& dialogs_;
    std::weak_ptr<Window> grab_;
    std::weak_ptr<Window> hovered_;
};

} // namespace ui::headless
