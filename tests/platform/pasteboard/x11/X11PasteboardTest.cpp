/*
 * Exercises X11Pasteboard as owner and as reader of the clipboard, against other clients of the
 * same X server. A selection's text is not stored in the server: the owner sends it on request, so
 * both sides must be handling events at the same time. Peer does so on threads with their own
 * connections, and our side does so while the run loop is pumped. A test therefore fetches a
 * peer's answer through served(), which pumps until the future is ready.
 */
#include "platform/pasteboard/x11/X11Pasteboard.h"

#include "support/XvfbFixture.h"

#include <X11/Xatom.h>
#include <future>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// Another application on the same X server. It runs on its own thread with its own connection, so it can
// wait for our answers while the test's run loop serves them, and serve its own while we wait.
class Peer {
public:
    enum class Mode { Answer, Silent };

    // Takes the clipboard with `text` and serves it (or, Silent, never answers) until destroyed.
    Peer(std::string text, Mode mode) : stop_(::eventfd(0, 0)) {
        std::promise<bool> owned;
        auto ownedFuture = owned.get_future();
        // The lambda is mutable because it owns the promise, which can only be moved in and is
        // changed by set_value.
        thread_ = std::thread([this, text = std::move(text), mode, owned = std::move(owned)]() mutable {
            Display* d = XOpenDisplay(nullptr);
            Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
            XSetSelectionOwner(d, clipboard, w, CurrentTime);
            // XSetSelectionOwner reports no failure, so the owner is read back. That round trip
            // also means the server has handled the claim before the constructor goes on.
            owned.set_value(XGetSelectionOwner(d, clipboard) == w);
            for (;;) {
                pollfd fds[] = {{ConnectionNumber(d), POLLIN, 0}, {stop_, POLLIN, 0}};
                // XPending comes first because Xlib may already have read events into its own
                // queue, where poll would not see them. It also flushes pending requests.
                while (XPending(d) == 0 && ::poll(fds, 2, -1) > 0 && !(fds[1].revents & POLLIN)) {
                }
                if (fds[1].revents & POLLIN) break;
                XEvent e;
                XNextEvent(d, &e);
                // A silent peer takes the request off its queue and sends nothing, not even a
                // refusal, so the reader has to give up by itself.
                if (e.type != SelectionRequest || mode == Mode::Silent) continue;
                const auto& r = e.xselectionrequest;
                XSelectionEvent reply{SelectionNotify, 0,        True,       d,     r.requestor,
                                      r.selection,     r.target, r.property, r.time};
                // The text must be in the requestor's property before the SelectionNotify is sent,
                // as that event tells the requestor to read it. The target is not looked at: every
                // request gets the UTF-8 text.
                XChangeProperty(d, r.requestor, r.property, XInternAtom(d, "UTF8_STRING", False), 8,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
                XSendEvent(d, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
                XFlush(d);
            }
            XCloseDisplay(d);
        });
        // Stays false when the thread does not report within ten seconds or another client holds
        // the clipboard, so tests assert it first.
        ownsClipboard =
            ownedFuture.wait_for(std::chrono::seconds(10)) == std::future_status::ready && ownedFuture.get();
    }
    ~Peer() {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
        // The thread polls this descriptor, so it must have ended before the descriptor is closed.
        thread_.join();
        ::close(stop_);
    }

    // Asks the clipboard's owner for `target`: the text it sends, or the names of the atoms it lists;
    // none when it refuses. The loop is woken when the answer is there.
    static std::future<std::optional<std::vector<std::string>>> request(std::string target, RunLoop& loop) {
        // The async policy is needed: a deferred task would never become ready for the wait in
        // served().
        return std::async(std::launch::async, [target, &loop]() -> std::optional<std::vector<std::string>> {
            Display* d = XOpenDisplay(nullptr);
            Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            const Atom property = XInternAtom(d, "PEER", False);
            XConvertSelection(d, XInternAtom(d, "CLIPBOARD", False), XInternAtom(d, target.c_str(), False),
                              property, w, CurrentTime);
            XFlush(d);
            XEvent e;
            pollfd fd{ConnectionNumber(d), POLLIN, 0};
            bool answered = false;
            // Other events are skipped; ten seconds without a new one end the wait unanswered.
            while (!answered && (XPending(d) > 0 || ::poll(&fd, 1, 10'000) > 0)) {
                XNextEvent(d, &e);
                answered = e.type == SelectionNotify;
            }
            std::optional<std::vector<std::string>> result;
            // A property of None is how X reports a refusal. The result then stays empty, unlike
            // an answer with no text in it.
            if (answered && e.xselection.property != None) {
                Atom type;
                int format;
                unsigned long count, after;
                unsigned char* data = nullptr;
                // The length is counted in 32-bit units, so 1 << 20 allows 4 MiB. True deletes the
                // property once it is read to its end.
                XGetWindowProperty(d, w, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                                   &after, &data);
                result.emplace();
                if (type == XA_ATOM) {
                    for (unsigned long i = 0; i < count; ++i) {
                        // Xlib hands over format 32 data as an array of longs, which is why it can
                        // be read as Atom values.
                        char* name = XGetAtomName(d, reinterpret_cast<Atom*>(data)[i]);
                        result->push_back(name);
                        XFree(name);
                    }
                } else if (data) {
                    result->push_back(std::string(reinterpret_cast<char*>(data), count));
                }
                if (data) XFree(data);
            }
            XCloseDisplay(d);
            loop.post([] {});
            return result;
        });
    }

    bool ownsClipboard = false;

private:
    int stop_;
    std::thread thread_;
};

class X11PasteboardTest : public XvfbFixture {
protected:
    auto request(std::string target) { return Peer::request(std::move(target), context.loop); }
    template <class T> T served(std::future<T> answer) {
        // Calling get() straight away would block the very loop that has to serve the request.
        EXPECT_TRUE(context.loop.pumpUntil(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10.0));
        return answer.get();
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(X11PasteboardTest, OurTextIsServedToOtherApplications) {
    X11Pasteboard pasteboard(*backend);
    const std::string text = "Grüße, 你好 😀";
    ASSERT_TRUE(pasteboard.setString(text));
    EXPECT_EQ(pasteboard.firstString(), text);
    EXPECT_EQ(served(request("UTF8_STRING")), Texts{text});
    EXPECT_EQ(served(request("text/plain;charset=utf-8")), Texts{text});
    EXPECT_EQ(served(request("TARGETS")), (Texts{"TARGETS", "UTF8_STRING", "text/plain;charset=utf-8"}));
    // A target that is not on the list is refused, not answered with text.
    EXPECT_EQ(served(request("image/png")), std::nullopt);
}

TEST_F(X11PasteboardTest, ClearingLeavesNoTextForAnyone) {
    X11Pasteboard pasteboard(*backend);
    ASSERT_TRUE(pasteboard.setString("old"));
    pasteboard.clear();
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
    EXPECT_EQ(served(request("UTF8_STRING")), std::nullopt);
}

TEST_F(X11PasteboardTest, AnotherApplicationsCopyIsReadAndCounted) {
    X11Pasteboard pasteboard(*backend);
    ASSERT_TRUE(pasteboard.setString("ours"));
    // Taken after our own copy, so only the peer's takeover can change it.
    const auto count = pasteboard.changeCount();
    Peer peer("theirs", Peer::Mode::Answer);
    ASSERT_TRUE(peer.ownsClipboard);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return pasteboard.changeCount() != count; }));
    EXPECT_EQ(pasteboard.firstString(), "theirs");
    // Reading does not use the text up; a second read asks again or repeats it.
    EXPECT_EQ(pasteboard.firstString(), "theirs");
}

TEST_F(X11PasteboardTest, AnOwnerThatNeverAnswersGivesNoText) {
    X11Pasteboard pasteboard(*backend, 0.2);
    Peer peer("never sent", Peer::Mode::Silent);
    ASSERT_TRUE(peer.ownsClipboard);
    EXPECT_EQ(pasteboard.firstString(), std::nullopt);
}

TEST_F(X11PasteboardTest, TwoOfOurPasteboardsHandTheClipboardOver) {
    X11Pasteboard first(*backend);
    X11Pasteboard second(*client);
    ASSERT_TRUE(first.setString("one"));
    ASSERT_TRUE(second.setString("two"));
    // The first change is its own setString, the second is losing the clipboard to the other
    // pasteboard, which it notices only while the loop runs.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return first.changeCount() == 2; }));
    EXPECT_EQ(served(request("UTF8_STRING")), Texts{"two"});
}
