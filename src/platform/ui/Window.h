// A top-level window, shaped like AppKit's: a frame in screen coordinates, a style, an integer level that
// sorts it among the other windows, a content view, the key-window rules and a delegate. Mouse events go to
// the view under the pointer (a pressed view gets the drag and the release), key events to the first
// responder. Owned by shared_ptr; the application only keeps weak references.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/FrameAccessors.h"
#include "platform/ui/Path.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Responder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class View;
class WindowController;

class Window : public Responder, public FrameAccessors<Window> {
public:
    enum StyleMask : std::uint32_t {
        Borderless = 0,
        Titled = 1 << 0,
        Closable = 1 << 1,
        Miniaturizable = 1 << 2,
        Resizable = 1 << 3,
    };
    // The levels the app uses; any integer is allowed (the overlay uses 125).
    struct Level {
        static constexpr int Normal = 0;
        static constexpr int Floating = 3;
        static constexpr int ModalPanel = 8;
        static constexpr int MainMenu = 24;
        static constexpr int Status = 25;
        static constexpr int PopUpMenu = 101;
        static constexpr int ScreenSaver = 1000;
    };
    // AppKit's collection-behaviour bits the backends act on.
    struct CollectionBehavior {
        // Shown on whichever desktop is active: on X11, on every desktop.
        static constexpr std::uint32_t MoveToActiveSpace = 1 << 1;
    };
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void windowDidBecomeKey(Window& window) {}
        virtual void windowDidResignKey(Window& window) {}
        virtual void windowWillClose(Window& window) {}
        virtual void windowDidResize(Window& window) {}
    };
    static constexpr double kTitleBarHeight = 28;

    // `contentRect` is the content area in screen coordinates; the frame adds the title bar when titled.
    Window(Rect contentRect, std::uint32_t styleMask);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Rect frame() const { return frame_; }
    // With `display` the window is redrawn at once instead of at the end of the run-loop turn.
    void setFrame(Rect frame, bool display = true);
    void setFrameOrigin(Point origin) { setFrame({origin, frame_.size}); }
    void setContentSize(Size size);
    Rect contentRectForFrameRect(Rect frame) const;
    Rect frameRectForContentRect(Rect content) const;
    // Horizontally centred on the main screen's visible frame, a little above its middle.
    void center();
    Point centerPoint() const { return middle(); }
    void setCenterPoint(Point p) { setMiddle(p); }

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<View> view);

    std::uint32_t styleMask() const { return styleMask_; }
    void setStyleMask(std::uint32_t mask);
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    int level() const { return level_; }
    void setLevel(int level);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    bool hasShadow() const { return hasShadow_; }
    void setHasShadow(bool shadow) { hasShadow_ = shadow; }
    bool ignoresMouseEvents() const { return ignoresMouseEvents_; }
    void setIgnoresMouseEvents(bool ignores) { ignoresMouseEvents_ = ignores; }
    double alphaValue() const { return alpha_; }
    void setAlphaValue(double alpha) { alpha_ = alpha; }
    // The part of the window that shows and takes the mouse, in window coordinates (y up from its
    // bottom-left corner); none: all of it. Overlays cut their clear parts out, so clicks there reach the
    // programs below.
    const std::optional<Path>& shape() const { return shape_; }
    FillRule shapeRule() const { return shapeRule_; }
    void setShape(std::optional<Path> shape, FillRule rule = FillRule::NonZero);
    // Without a compositor the desktop cannot blend a translucent window with what lies below it: a
    // window that asks for a backdrop is then painted over a picture of the screen taken as it shows.
    bool paintsBackdrop() const { return paintsBackdrop_; }
    void setPaintsBackdrop(bool paints) { paintsBackdrop_ = paints; }
    // Stored for the backend: AppKit's collection and animation behaviour numbers.
    std::uint32_t collectionBehavior() const { return collectionBehavior_; }
    void setCollectionBehavior(std::uint32_t behavior) { collectionBehavior_ = behavior; }
    int animationBehavior() const { return animationBehavior_; }
    void setAnimationBehavior(int behavior) { animationBehavior_ = behavior; }

    // Titled windows can become key; borderless ones cannot unless a subclass says so.
    virtual bool canBecomeKeyWindow() const { return (styleMask_ & Titled) != 0; }
    bool isVisible() const { return visible_; }
    bool isKeyWindow() const;
    void orderFront();
    void orderOut();
    void makeKeyWindow();
    void makeKeyAndOrderFront();
    void close();

    Delegate* delegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }
    WindowController* windowController() const { return controller_; }
    void setWindowController(WindowController* controller) { controller_ = controller; }

    Responder* firstResponder() const;
    // Asks the old first responder to resign and the new one to accept; false when either refuses.
    bool makeFirstResponder(Responder* responder);

    virtual void sendEvent(const Event& event);
    Responder* nextResponder() const override { return nullptr; }
    // The end of the chain: an unhandled key beeps, as on the Mac.
    void keyDown(const Event& event) override;

    Point convertPointToScreen(Point p) const { return p + frame_.origin; }
    Point convertPointFromScreen(Point p) const { return p - frame_.origin; }
    Rect convertRectToScreen(Rect r) const { return {convertPointToScreen(r.origin), r.size}; }
    Rect convertRectFromScreen(Rect r) const { return {convertPointFromScreen(r.origin), r.size}; }

    // Seconds until an animation of a view in this window shows something new (see Animator); none while
    // nothing animates. A backend repaints the window then, and only while it is visible.
    std::optional<double> secondsUntilAnimationChange(double displayInterval) const;

    // Brings layout up to date and hands the window to the server for drawing when anything changed.
    void displayIfNeeded();
    // Draws the whole window again.
    void display();
    bool viewsNeedDisplay() const { return needsDisplay_; }
    void setViewsNeedDisplay();
    // Marks a part of the window (in its own coordinates) for drawing; parts gather into the least
    // rectangle holding them, and a mark of the whole window swallows them.
    void setViewsNeedDisplayInRect(Rect rect);
    // What needs drawing: none while the whole window does (or nothing does; see viewsNeedDisplay).
    std::optional<Rect> dirtyRect() const { return dirtyRect_; }
    // Makes changes whose every visible effect the caller knows to lie inside rect: whatever they mark for
    // drawing, only rect is marked. An overlay moving a small figure over a full-screen window repaints
    // just the figure's old and new place this way.
    void changeWithin(Rect rect, const std::function<void()>& changes);
    // While the server repaints the window: the part to repaint, none for all of it.
    std::optional<Rect> repaintRect() const { return repaintRect_; }
    // Queues layout and display for the end of the current run-loop turn (once per turn).
    void scheduleUpdate();

    // Called by the application when the key window changes or the mouse leaves; not for pages.
    void didBecomeKey();
    void didResignKey();
    void mouseLeftWindow(const Event& event);
    void setVisible(bool visible) { visible_ = visible; }

private:
    friend class FrameAccessors<Window>;
    // Screen coordinates always run upward; every accessor setter redraws at once.
    bool accessorsRunDown() const { return false; }
    void applyAccessorFrame(Rect r) { setFrame(r, true); }
    void updateTracking(const Event& event, bool insideWindow);
    void layoutContentView();
    void repaint(std::optional<Rect> part);
    std::shared_ptr<Window> self();

    Rect frame_;
    std::uint32_t styleMask_;
    std::string title_;
    int level_ = Level::Normal;
    bool opaque_ = true;
    std::optional<Color> backgroundColor_ = Color{0.93, 0.93, 0.93, 1};
    bool hasShadow_ = true;
    bool ignoresMouseEvents_ = false;
    double alpha_ = 1;
    std::optional<Path> shape_;
    FillRule shapeRule_ = FillRule::NonZero;
    bool paintsBackdrop_ = false;
    std::uint32_t collectionBehavior_ = 0;
    int animationBehavior_ = 0;
    bool visible_ = false;
    bool needsDisplay_ = true;
    std::optional<Rect> dirtyRect_;
    std::optional<Rect> confinedTo_;
    std::optional<Rect> repaintRect_;
    bool updateScheduled_ = false;
    std::shared_ptr<View> contentView_;
    std::weak_ptr<Responder> firstResponder_;
    std::weak_ptr<View> pressedView_;
    Delegate* delegate_ = nullptr;
    WindowController* controller_ = nullptr;
};

} // namespace ui
