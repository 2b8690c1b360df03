/*
 * Drives X11StartupNotification::complete against a virtual X server and reads back what reaches
 * the root window. The fixture selects for the messages before a test sends one, then joins their
 * 20-byte chunks into one text to compare.
 */
#include "platform/desktop/x11/X11StartupNotification.h"

#include "support/XvfbFixture.h"

#include <cstring>

using namespace platform;

namespace {

// The test's client listens on the root window as the desktop's launcher does and joins the chunks.
class StartupMessages : public XvfbFixture {
protected:
    void SetUp() override {
        XvfbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        XSelectInput(client->display(), client->root(), PropertyChangeMask);
        // The sync makes the server take the selection before a test sends; events sent earlier
        // would not reach this client.
        XSync(client->display(), False);
    }
    // The next whole message; empty when none came.
    std::string message() {
        const Atom begin = client->atom("_NET_STARTUP_INFO_BEGIN");
        const Atom more = client->atom("_NET_STARTUP_INFO");
        std::string text;
        while (true) {
            const auto event = client->waitForEvent(
                [&](const XEvent& e) {
                    return e.type == ClientMessage && e.xclient.format == 8 &&
                           e.xclient.message_type == (text.empty() ? begin : more);
                },
                5);
            // A timeout in mid-message also returns empty and drops the chunks joined so far.
            if (!event) return {};
            const char* bytes = event->xclient.data.b;
            const std::size_t length = strnlen(bytes, 20);
            text.append(bytes, length);
            // A chunk with no zero byte in its 20 means more follows, so a text of exactly 40
            // bytes needs a third chunk that starts with zero.
            if (length < 20) return text;
        }
    }
};

TEST_F(StartupMessages, ALongIdGoesInChunksAndEndsTheLaunch) {
    // With the 11 bytes of "remove: ID=" this 43-byte id makes 54, sent as chunks of 20, 20 and
    // 14.
    const std::string id = "gnome-shell-2187-host-sorvane-3_TIME1234567";
    X11StartupNotification::complete(*backend, id);
    EXPECT_EQ(message(), "remove: ID=" + id);
}

TEST_F(StartupMessages, AnIdWithBlanksOrQuotesIsQuoted) {
    X11StartupNotification::complete(*backend, "a b\"c\\d");
    EXPECT_EQ(message(), "remove: ID=\"a b\\\"c\\\\d\"");
}

TEST_F(StartupMessages, NoIdSendsNothing) {
    // The second call is a marker: had the empty id sent a message, that one would be read first.
    X11StartupNotification::complete(*backend, "");
    X11StartupNotification::complete(*backend, "next");
    EXPECT_EQ(message(), "remove: ID=next");
}

} // namespace
