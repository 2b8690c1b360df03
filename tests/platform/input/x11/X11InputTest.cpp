/*
 * Posts Mac key codes and flags through X11KeyPoster and checks what a focused X window receives,
 * then checks that X11GlobalHotKeys and ShortcutBinder take and give up key grabs. Posting goes
 * over the backend connection, while the recorder window lives on the separate client connection,
 * as another application's window would. Events are recorded only while the fixture's loop is
 * pumped, so the tests post first and then pump until the recorder or a counter shows the result.
 */
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/x11/X11GlobalHotKeys.h"
#include "platform/input/x11/X11KeyPoster.h"
#include "support/XvfbFixture.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace platform;

namespace {

// X reports the modifiers as they were just before the event. Pressing Control therefore has state
// 0, and releasing it has ControlMask.
struct KeyEvent {
    bool press;
    KeySym key;
    unsigned state;
    bool operator==(const KeyEvent&) const = default;
};

// Lets a failed comparison print keys by name. The stream is put back to decimal because std::hex
// would otherwise stick.
std::ostream& operator<<(std::ostream& out, const KeyEvent& e) {
    return out << (e.press ? "press " : "release ") << XKeysymToString(e.key) << " state 0x" << std::hex
               << e.state << std::dec;
}

// A small window of the test's own client that takes the keyboard focus and records the keys it gets.
class KeyRecorder {
public:
    explicit KeyRecorder(X11Connection& x) : x_(x) {
        Display* d = x_.display();
        window_ = XCreateSimpleWindow(d, x_.root(), 10, 10, 100, 100, 0, 0, 0);
        // The events must be selected before the window is mapped: the server does not send a
        // MapNotify that nobody had asked for, and focus() waits for it.
        XSelectInput(d, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask);
        listener_ = x_.listen([this](const XEvent& e) { onEvent(e); });
        XMapWindow(d, window_);
        x_.flush();
    }
    ~KeyRecorder() {
        // The listener captures this, so it goes before the window and the recorder do.
        x_.unlisten(listener_);
        XDestroyWindow(x_.display(), window_);
        x_.flush();
    }
    // Once mapped, the window takes the focus, as a window manager would give it on a click.
    bool focus(ManualRunLoop& loop) {
        // Setting the focus on a window that is not yet viewable is a BadMatch error, hence the
        // first wait. The second wait makes sure that keys posted after a true result go to this
        // window.
        if (!loop.pumpUntil([&] { return mapped_; })) return false;
        XSetInputFocus(x_.display(), window_, RevertToParent, CurrentTime);
        x_.flush();
        return loop.pumpUntil([&] { return focused_; });
    }
    const std::vector<KeyEvent>& events() const { return events_; }
    // Asks the server itself, not the recorded events: XQueryKeymap fills 32 bytes with one bit
    // for each of 256 keycodes, so a nonzero byte means some key is still down.
    bool anyKeyDown() const {
        char keys[32];
        XQueryKeymap(x_.display(), keys);
        for (char byte : keys)
            if (byte) return true;
        return false;
    }

private:
    void onEvent(const XEvent& e) {
        if (e.xany.window != window_) return;
        if (e.type == MapNotify) mapped_ = true;
        if (e.type == FocusIn) focused_ = true;
        if (e.type == KeyPress || e.type == KeyRelease)
            events_.push_back(
                {e.type == KeyPress, XkbKeycodeToKeysym(x_.display(), e.xkey.keycode, 0, 0), e.xkey.state});
    }

    X11Connection& x_;
    Window window_;
    X11Connection::ListenerId listener_;
    bool mapped_ = false, focused_ = false;
    std::vector<KeyEvent> events_;
};

class X11Input : public XvfbFixture {
protected:
    void SetUp() override {
        XvfbFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the client connection is used.
        if (IsSkipped() || HasFatalFailure()) return;
        recorder = std::make_unique<KeyRecorder>(*client);
        ASSERT_TRUE(recorder->focus(context.loop)) << "the test window never got the focus";
    }
    // The recorder's destructor uses the client connection, so it must run while that connection
    // is still open.
    void TearDown() override { recorder.reset(); }

    // Waits for at least this many events; a test that needs an exact sequence compares the whole
    // list afterwards.
    bool received(std::size_t count) {
        return context.loop.pumpUntil([&] { return recorder->events().size() >= count; });
    }

    std::unique_ptr<KeyRecorder> recorder;
};

} // namespace

TEST_F(X11Input, CommandVReachesTheFocusedWindowAsControlV) {
    X11KeyPoster poster(*backend);
    poster.post(mackey::V, true, macflag::Command);
    poster.post(mackey::V, false, macflag::NonCoalesced);
    ASSERT_TRUE(received(4));
    // Two posts become four events. V is released with state 0 because Control has already gone up
    // by then.
    const std::vector<KeyEvent> expected{
        {true, XK_Control_L, 0},
        {true, XK_v, ControlMask},
        {false, XK_Control_L, ControlMask},
        {false, XK_v, 0},
    };
    EXPECT_EQ(recorder->events(), expected);
    EXPECT_FALSE(recorder->anyKeyDown());
}

TEST_F(X11Input, EachChordArrivesWithItsModifiersAndLeavesNothingHeld) {
    struct Case {
        std::uint16_t key;
        std::uint64_t flags;
        KeySym expected;
        unsigned state;
    };
    // Command has no single counterpart: with C it becomes Control, with Tab Mod1, with the left
    // arrow a plain Home, and with the down arrow Control+End.
    const Case cases[] = {
        {mackey::C, macflag::Command, XK_c, ControlMask},
        {mackey::Tab, macflag::Command, XK_Tab, Mod1Mask},
        {mackey::LeftArrow, macflag::Command, XK_Home, 0},
        {mackey::DownArrow, macflag::Command, XK_End, ControlMask},
        {mackey::Delete, macflag::NonCoalesced, XK_BackSpace, 0},
        {mackey::KeypadEnter, macflag::NonCoalesced, XK_KP_Enter, 0},
        {mackey::Escape, 0, XK_Escape, 0},
        {mackey::F3, 0, XK_F3, 0},
        {mackey::Seven, macflag::Shift | macflag::Option, XK_7, ShiftMask | Mod1Mask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(XKeysymToString(c.expected));
        // The recorder keeps the events of earlier cases, so both the wait and the search look
        // past this index.
        const std::size_t before = recorder->events().size();
        X11KeyPoster poster(*backend);
        poster.post(c.key, true, c.flags);
        poster.post(c.key, false, macflag::NonCoalesced);
        const KeyEvent press{true, c.expected, c.state};
        // The number of events depends on the modifiers of the case, so the wait is for the last
        // one: the key going up with state 0, after its modifiers were released.
        ASSERT_TRUE(context.loop.pumpUntil([&] {
            const auto& events = recorder->events();
            return events.size() > before && events.back() == KeyEvent{false, c.expected, 0};
        }));
        const auto& events = recorder->events();
        EXPECT_NE(std::find(events.begin() + before, events.end(), press), events.end());
        EXPECT_FALSE(recorder->anyKeyDown());
    }
}

TEST_F(X11Input, APosterGoingAwayReleasesTheKeysLeftDown) {
    {
        X11KeyPoster poster(*backend);
        // Only the press is posted. The second event can come only from the poster's destructor at
        // the end of this block.
        poster.post(mackey::B, true, 0);
    }
    ASSERT_TRUE(received(2));
    EXPECT_EQ(recorder->events().back(), (KeyEvent{false, XK_b, 0}));
    EXPECT_FALSE(recorder->anyKeyDown());
}

TEST_F(X11Input, UnknownKeysAreDropped) {
    X11KeyPoster poster(*backend);
    poster.post(10, true, macflag::Command);
    poster.post(10, false, 0);
    // A known key serves as a marker. Had code 10 produced anything, even the Control for its
    // Command flag, that would have been recorded ahead of A.
    poster.post(mackey::A, true, 0);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(recorder->events().front(), (KeyEvent{true, XK_a, 0}));
    poster.post(mackey::A, false, 0);
}

TEST_F(X11Input, AHotKeyFiresOncePerPressWhereverTheFocusIs) {
    X11GlobalHotKeys hotKeys(*backend);
    int fired = 0;
    // An id of 0 means that the chord was refused.
    const HotKeyId id = hotKeys.registerHotKey(mackey::S, macflag::Option, [&] { ++fired; });
    ASSERT_NE(id, 0u);
    X11KeyPoster poster(*backend);
    poster.post(mackey::S, true, macflag::Option);
    // A held key presses again without a release; that is not a second press of the hot key.
    poster.post(mackey::S, true, macflag::Option);
    poster.post(mackey::S, false, 0);
    poster.post(mackey::S, true, macflag::Option);
    poster.post(mackey::S, false, 0);
    // Five posts make two firings: the first press counts, the repeated press does not, and the
    // press after the release counts again.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return fired == 2; }));

    // The grab is gone once unregistered: the key reaches the focused window again.
    hotKeys.unregisterHotKey(id);
    poster.post(mackey::S, true, macflag::Option);
    poster.post(mackey::S, false, 0);
    ASSERT_TRUE(context.loop.pumpUntil([&] {
        const auto& events = recorder->events();
        return std::find(events.begin(), events.end(), KeyEvent{true, XK_s, Mod1Mask}) != events.end();
    }));
    EXPECT_EQ(fired, 2);
}

TEST_F(X11Input, AHotKeyFiresWithCapsLockOnAndNotWithoutItsModifier) {
    X11GlobalHotKeys hotKeys(*backend);
    int fired = 0;
    ASSERT_NE(hotKeys.registerHotKey(mackey::F2, 0, [&] { ++fired; }), 0u);
    X11KeyPoster poster(*backend);
    const KeyCode capsLock = XKeysymToKeycode(backend->display(), XK_Caps_Lock);
    ASSERT_NE(capsLock, 0);
    // An X key grab matches the exact modifier state, and Caps Lock adds LockMask to it, so a grab
    // for the bare key alone would miss this F2. The second tap below turns the lock off again.
    XTestFakeKeyEvent(backend->display(), capsLock, True, CurrentTime);
    XTestFakeKeyEvent(backend->display(), capsLock, False, CurrentTime);
    poster.post(mackey::F2, true, 0);
    poster.post(mackey::F2, false, 0);
    XTestFakeKeyEvent(backend->display(), capsLock, True, CurrentTime);
    XTestFakeKeyEvent(backend->display(), capsLock, False, CurrentTime);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return fired == 1; }));
}

TEST_F(X11Input, AChordHeldElsewhereOrTwiceIsRefused) {
    X11GlobalHotKeys ours(*backend);
    // Two connections count as two X clients even within one process, so the grab held here stands
    // for another application's.
    X11GlobalHotKeys theirs(*client);
    ASSERT_NE(theirs.registerHotKey(mackey::F1, 0, [] {}), 0u);
    EXPECT_EQ(ours.registerHotKey(mackey::F1, 0, [] {}), 0u);
    ASSERT_NE(ours.registerHotKey(mackey::F3, 0, [] {}), 0u);
    // NonCoalesced is no modifier, so this is the same chord as the line above. X lets a client
    // repeat its own grab, so the refusal has to come from the hot key object.
    EXPECT_EQ(ours.registerHotKey(mackey::F3, macflag::NonCoalesced, [] {}), 0u);
    EXPECT_EQ(ours.registerHotKey(10, 0, [] {}), 0u);
}

TEST_F(X11Input, AKeyBoundTwiceGrabsItsChordOnceAndRunsTheLastAction) {
    // A context of the test's own, so the hot keys go before the connection they were built on.
    TestContext inner;
    inner.setService<GlobalHotKeys>(std::make_unique<X11GlobalHotKeys>(*backend));
    auto& binder = ShortcutBinder::sharedBinder();
    // The default gives the key a chord, so both bindings below resolve to Option+S.
    binder.registerDefaultShortcuts({{"SnipShortcutKey", Shortcut{mackey::S, macflag::Option}.toJson()}});
    int first = 0;
    int last = 0;
    binder.bindShortcutWithDefaultsKey("SnipShortcutKey", [&] { ++first; });
    // X11 would refuse the second grab of the same chord had the first not been given up.
    binder.bindShortcutWithDefaultsKey("SnipShortcutKey", [&] { ++last; });
    ASSERT_TRUE(binder.grabbedShortcut("SnipShortcutKey"));
    X11KeyPoster poster(*backend);
    poster.post(mackey::S, true, macflag::Option);
    poster.post(mackey::S, false, 0);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return last == 1; }));
    EXPECT_EQ(first, 0);

    binder.breakBindingWithDefaultsKey("SnipShortcutKey");
    poster.post(mackey::S, true, macflag::Option);
    poster.post(mackey::S, false, 0);
    // Option+S reaching the recorder shows that the grab is gone; while it was held, the key went
    // to the hot key instead.
    ASSERT_TRUE(context.loop.pumpUntil([&] {
        const auto& events = recorder->events();
        return std::find(events.begin(), events.end(), KeyEvent{true, XK_s, Mod1Mask}) != events.end();
    }));
    EXPECT_EQ(last, 1);
}
