// The voice-command page on the headless toolkit with the store on a local server: what shows at start,
// the underline under the command tab, re-localising while hidden, and the tips pinned to the bottom.
#include "voice/PersonalitySettingViewController.h"

#include "core/SVLanguageManager.h"
#include "voice/CommandPanelFixture.h"

namespace {

using Page = PersonalitySettingViewController;

// Each test starts with the page placed in the window and both of its first fetches answered with
// empty lists.
class PersonalitySettingViewControllerTest : public CommandPanelFixture {
protected:
    PersonalitySettingViewControllerTest() {
        // Both replies are registered before the page exists, since it fetches the common and the
        // device commands as it starts.
        answer("POST", "/commonCmd", R"({"rc":0,"data":[]})");
        answer("GET", "/deviceCmd", R"({"rc":0,"data":[]})");
        page = std::make_shared<Page>();
        place(page->view());
        // One reply for each list. It is an EXPECT because a fatal ASSERT cannot be used in a
        // constructor.
        EXPECT_TRUE(awaitReplies(2));
        ui.settle();
    }
    // A frame in screen points, y up.
    ui::Rect at(const ui::View& view) const { return ui.screenFrame(view); }

    std::shared_ptr<Page> page;
};

TEST_F(PersonalitySettingViewControllerTest, StartsOnTheUnderlinedAccentColouredCommandTab) {
    EXPECT_EQ(requestsTo("/commonCmd"), 1u);
    EXPECT_EQ(page->commandWordBtn()->titleColor(), Page::kSelectedColor);
    EXPECT_EQ(page->commandWordBtn()->title(), "指令词");
    // The hot-word tab and its two panels exist but stay hidden, so only the command side of the
    // page shows.
    EXPECT_FALSE(ui.isShown(*page->hotWordBtn()));
    EXPECT_TRUE(ui.isShown(*page->commandWordView()));
    EXPECT_FALSE(ui.isShown(*page->hotWordView()));
    EXPECT_FALSE(ui.isShown(*page->addHotWordView()));

    const ui::Rect tab = at(*page->commandWordBtn());
    const ui::Rect line = at(*page->lineImageView());
    EXPECT_EQ(line.width(), tab.width());
    EXPECT_DOUBLE_EQ(line.x() + line.width() / 2, tab.x() + tab.width() / 2);
    // With y pointing up, the underline's top edge lies 6 points below the tab's bottom edge. For
    // a tab whose bottom is at 500, the line covers 492 to 494.
    EXPECT_DOUBLE_EQ(line.y() + line.height(), tab.y() - 6);
    EXPECT_EQ(line.height(), 2);
    EXPECT_EQ(ui.backgroundColor(*page->lineImageView()), Page::kSelectedColor);
    // The list hangs from the underline.
    EXPECT_DOUBLE_EQ(at(*page->commandWordView()).y() + at(*page->commandWordView()).height(), line.y());

    // Clicking the tab that is already selected must change neither its colour nor the underline's
    // place.
    ui.click(*page->commandWordBtn());
    EXPECT_EQ(page->commandWordBtn()->titleColor(), Page::kSelectedColor);
    EXPECT_EQ(at(*page->lineImageView()), line);
}

TEST_F(PersonalitySettingViewControllerTest, ALanguageSwitchWhileHiddenRelocalisesThePage) {
    page->view()->setHidden(true);
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    // The index is set before the notification goes out, because the page picks its texts again
    // when it hears the notification.
    context.notificationCenter().post("kUpdateTitleNotification");
    EXPECT_EQ(page->commandWordBtn()->title(), "Command word");
    // The hot-word tab is translated too, although it is hidden even when the page shows.
    EXPECT_EQ(page->hotWordBtn()->title(), "Hot words");
    EXPECT_EQ(page->tipLabels()[0]->stringValue(), "Step 1: add and create a command");
    EXPECT_EQ(page->tipLabels()[2]->stringValue(), "Step 3: the matching file, folder, website etc. opens");
}

TEST_F(PersonalitySettingViewControllerTest, TheTipsStand35ApartInTheAreaPinnedToTheBottom) {
    // The second, taller window shows that the area follows the bottom edge and keeps its own
    // height. Frames are compared with the page's own frame, not with the window's numbers.
    for (double height : {600.0, 760.0}) {
        window->setFrame({0, 0, 900, height}, true);
        ui.settle();
        const ui::Rect area = at(*page->bottomTipView());
        const ui::Rect pane = at(*page->view());
        EXPECT_EQ(area.height(), Page::kTipsHeight);
        EXPECT_EQ(area.y(), pane.y());
        EXPECT_EQ(area.width(), pane.width());
        for (std::size_t n = 0; n < page->tipLabels().size(); ++n) {
            const ui::Rect tip = at(*page->tipLabels()[n]);
            // Measures from the area's top down to each tip's top: 0, 35, 70 and so on. As a tip
            // is 30 high, 5 points stay free between neighbours.
            EXPECT_DOUBLE_EQ(area.y() + area.height() - (tip.y() + tip.height()), Page::kTipSpacing * n) << n;
            EXPECT_DOUBLE_EQ(tip.x() - area.x(), 15);
            EXPECT_EQ(tip.height(), 30);
        }
    }
}

} // namespace
