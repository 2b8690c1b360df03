// The voice and translation page: how its five panels stack, with and without the voice-input panel's
// shortcut area, and how the stack follows simulated receivers.
#include "SettingsPageBed.h"

#include <gtest/gtest.h>

namespace settingstest {
namespace {

// Distances from the document's top. The first panel is 276 high and the next starts at 316, a gap
// of 40; adding the second panel's 152 and another 40 gives 508.
const std::vector<double> kTops{0, 316, 508, 647, 875};
// Each panel below the first starts 207 lower than in kTops, for example 523 instead of 316.
const std::vector<double> kTopsWithShortcuts{0, 523, 715, 854, 1082};

TEST(SmartSettingPage, StacksTheFivePanelsBelowEachOther) {
    PageBed bed;
    auto& page = bed.showPage();
    EXPECT_EQ(bed.panelTops(), kTops);
    EXPECT_DOUBLE_EQ(page.lastInputViewHeight(), 276);
    // The last panel starts at 875, so 99 remain from its top to the end of the document.
    EXPECT_DOUBLE_EQ(page.lastScrollViewHeight(), 974);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().height(), 974);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().width(), page.scrollView()->frame().width());
    EXPECT_DOUBLE_EQ(page.scrollView()->frame().height(), SmartSettingViewController::kPageSize.height - 50);
    EXPECT_TRUE(page.scrollView()->hasVerticalScroller());
    EXPECT_FALSE(page.scrollView()->hasHorizontalScroller());
    for (const auto& panel : bed.panels())
        EXPECT_DOUBLE_EQ(panel->frame().minX(), 44);
}

TEST(SmartSettingPage, AKeyboardStyleReceiverMovesTheLowerPanelsDownBy207) {
    PageBed bed;
    auto& page = bed.showPage();
    const double width = page.contentView()->frame().width();
    // This receiver brings up the shortcut area on arrival, without any change to the page by the
    // test.
    auto& receiver = bed.open(0x13BA, 0x12AB);
    bed.ui.settle();
    EXPECT_EQ(bed.panelTops(), kTopsWithShortcuts);
    // The added 207 appears in both heights: 276 becomes 483, and 974 becomes 1181.
    EXPECT_DOUBLE_EQ(page.lastInputViewHeight(), 483);
    EXPECT_DOUBLE_EQ(page.lastScrollViewHeight(), 1181);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().height(), 1181);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().width(), width) << "the width is never changed";

    // Device type 3 stays after the removal, so the area does too.
    receiver.unplug();
    bed.settle();
    EXPECT_EQ(bed.panelTops(), kTopsWithShortcuts);
}

TEST(SmartSettingPage, ATallerScrollAreaKeepsThePanelsAtTheTopAndTheStackedHeight) {
    PageBed bed;
    auto& page = bed.showPage(1400);
    // Built at the page's own size, then given the taller pane; a refresh fits the document to it.
    bed.post(devicenote::kUSBInsert);
    const double visible = page.scrollView()->frame().height();
    // The checks below mean something only if the visible area is taller than the stacked panels.
    ASSERT_GT(visible, 974);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().height(), visible);
    EXPECT_EQ(bed.panelTops(), kTops);
    // The document is stretched to the visible height, but the remembered height stays the stacked
    // one.
    EXPECT_DOUBLE_EQ(page.lastScrollViewHeight(), 974);

    // The refresh works from the stacked height, not the visible one.
    bed.item().setDeviceType(3);
    bed.post(devicenote::kUSBInsert);
    // 974 plus 207. Starting from the stretched document height would give a larger number.
    EXPECT_DOUBLE_EQ(page.lastScrollViewHeight(), 1181);
    // The document takes the larger of the stacked and visible heights, so it never ends short of
    // the visible area.
    EXPECT_DOUBLE_EQ(page.contentView()->frame().height(), std::max(1181.0, visible));
    EXPECT_EQ(bed.panelTops(), kTopsWithShortcuts);
}

TEST(SmartSettingPage, EveryRefreshScrollsBackToTheTop) {
    PageBed bed;
    auto& page = bed.showPage();
    // The document's vertical axis points up, so the top is reached when the visible part's upper
    // edge equals the document's height, and scrolling to 0 goes to the bottom.
    auto atTop = [&] {
        return page.scrollView()->documentVisibleRect().maxY() == page.contentView()->frame().height();
    };
    EXPECT_TRUE(atTop());
    // Nothing changes between the two passes, so a refresh that leaves the heights alone must
    // scroll back as well.
    for (int unchanged = 0; unchanged < 2; ++unchanged) {
        page.scrollView()->scrollToPoint({0, 0});
        bed.ui.settle();
        // Proves that the view really left the top; otherwise the check after the post would pass
        // without testing anything.
        ASSERT_FALSE(atTop());
        bed.post(devicenote::kUSBInsert);
        EXPECT_TRUE(atTop()) << "refresh " << unchanged;
        EXPECT_DOUBLE_EQ(page.lastInputViewHeight(), 276);
    }
}

// The voice-input panel's height at each "kUSBInsertNotification" of one receiver's arrival.
struct ArrivalCase {
    const char* name;
    std::uint16_t vid, pid;
    // One height per notification, in order, so the comparison also fixes how many are posted.
    std::vector<double> heights;
};

class ShortcutAreaArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ShortcutAreaArrival, FollowsTheReceiverAndItsDeviceType) {
    const auto& row = GetParam();
    PageBed bed;
    auto& page = bed.showPage();
    std::vector<double> heights;
    // Added after the page is built and before the receiver opens, so the list holds only the
    // posts of the arrival.
    auto token = bed.context.notificationCenter().addObserver(
        devicenote::kUSBInsert,
        [&](const platform::Notification&) { heights.push_back(page.inputView()->viewHeight()); });
    bed.open(row.vid, row.pid);
    EXPECT_EQ(heights, row.heights);
    // 276 is the height without the shortcut area, so the area must be hidden exactly when the
    // last height is that.
    EXPECT_EQ(page.inputView()->shortcutsContentView().isHidden(), row.heights.back() == 276);
}

// The listed receivers show the area from the first post. The typed keyboard one starts at 276 and
// reaches 483 only at the second, and the mouse receiver posts once and never shows it.
INSTANTIATE_TEST_SUITE_P(Receivers, ShortcutAreaArrival,
                         ::testing::Values(ArrivalCase{"listed receiver", 0x13BA, 0x12AB, {483, 483}},
                                           ArrivalCase{"other listed receiver", 0x13CA, 0x12AC, {483, 483}},
                                           ArrivalCase{"typed keyboard receiver", 0x3151, 0x20AB, {276, 483}},
                                           ArrivalCase{"mouse receiver", 0x3151, 0x3030, {276}}),
                         ui::testing::caseName);

} // namespace
} // namespace settingstest
