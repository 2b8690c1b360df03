// The PRIMARY selection read under a private Xvfb: another X client of the test owns it (and the
// clipboard, which must stay as it was), a client that never answers, no owner at all, and an owner
// served by this same run loop, as our own text fields are.
#include "platform/pasteboard/x11/X11PrimarySelectionCapture.h"

#include "platform/pasteboard/x11/X11Pasteboard.h"
#include "support/LogCapture.h"
#include "support/XvfbFixture.h"

#include <X11/Xatom.h>

using namespace platform;

namespace {

class PrimarySelection : public XvfbFixture {
protected:
    // Starts a capture and waits, past the read delay, for its answer; false when none came.
    bool captured(double realWait = 5.0) {
        if (!capture) capture = std::make_unique<X11PrimarySelectionCapture>(*backend, context.loop);
        capture->capture([this](std::optional<std::string> t) {
            done = true;
            text = std::move(t);
        });
        context.loop.advance(X11PrimarySelectionCapture::kReadDelaySeconds);
        return context.loop.pumpUntil([this] { return done; }, realWait);
    }

    std::unique_ptr<X11PrimarySelectionCapture> capture;
    bool done = false;
    std::optional<std::string> text;
};

} // namespace

TEST_F(PrimarySelection, ReadsWhatAnotherClientSelectedAndLeavesTheClipboardAlone) {
    X11Pasteboard selection(*client, 1.0, "PRIMARY");
    X11Pasteboard clipboard(*client);
    ASSERT_TRUE(selection.setString("picked text, é"));
    ASSERT_TRUE(clipboard.setString("the user's clipboard"));
    const auto clipboardChanges = clipboard.changeCount();
    ASSERT_TRUE(captured());
    EXPECT_EQ(text, "picked text, é");
    EXPECT_EQ(clipboard.changeCount(), clipboardChanges);
    EXPECT_EQ(clipboard.firstString(), "the user's clipboard");
}

TEST_F(PrimarySelection, AnOwnerOnThisVeryLoopAnswersToo) {
    X11Pasteboard ours(*backend, 1.0, "PRIMARY");
    ASSERT_TRUE(ours.setString("our own field's text"));
    ASSERT_TRUE(captured());
    EXPECT_EQ(text, "our own field's text");
}

TEST_F(PrimarySelection, WithoutAnOwnerThereIsNoText) {
    XSetSelectionOwner(client->display(), XA_PRIMARY, None, CurrentTime);
    client->flush();
    ASSERT_TRUE(captured());
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(PrimarySelection, AnOwnerThatNeverAnswersIsGivenUpAfterItsTime) {
    LogCapture log;
    const Window silent = XCreateSimpleWindow(client->display(), client->root(), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(client->display(), XA_PRIMARY, silent, CurrentTime);
    XSync(client->display(), False);
    EXPECT_FALSE(captured(0.3));
    context.loop.advance(X11PrimarySelectionCapture::kAnswerSeconds);
    EXPECT_TRUE(done);
    EXPECT_EQ(text, std::nullopt);
    EXPECT_TRUE(log.contains("did not answer"));
}
