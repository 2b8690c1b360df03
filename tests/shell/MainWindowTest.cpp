#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "device/DeviceNotifications.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Popover.h"
#include "platform/ui/StatusItem.h"
#include "shell/MainWindowBed.h"
#include "shell/SoftwareManagerViewController.h"
#include "shell/widgets/SVKitColors.h"

#include <gtest/gtest.h>

namespace {

using namespace shelltest;

struct Device {
    const char* name;
    std::uint64_t mouseType;
    std::uint64_t deviceType;
    bool laser;
    std::vector<int> entries;
    int page;
};

TEST(MainWindow, TheSidebarFollowsTheDevice) {
    const Device devices[] = {
        {"ordinary mouse", 0, 1, false, {0, 1, 3, 2}, 0},
        {"mouse type 56", 56, 1, false, {0, 1, 3, 2, 6}, 0},
        {"mouse type 72", 72, 1, false, {0, 1, 3, 2, 6}, 0},
        {"pointer by mouse type", 202, 1, false, {7, 1, 3, 2}, 7},
        {"pointer by device type", 0, 2, false, {7, 1, 3, 2}, 7},
        {"pointer by the laser flag", 0, 1, true, {7, 1, 3, 2}, 7},
        {"device type 3", 0, 3, false, {1, 3, 2}, 1},
        {"device type 3 of type 72", 72, 3, false, {1, 3, 2, 6}, 1},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(d.name);
        MainWindowBed bed;
        bed.user.mouseInfoItem().setMouseType(d.mouseType);
        bed.user.mouseInfoItem().setDeviceType(d.deviceType);
        bed.user.setIsLaser(d.laser);
        bed.launch();
        EXPECT_EQ(bed.entryTags(), d.entries);
        EXPECT_EQ(bed.app.selectIndex(), d.page);
        EXPECT_EQ(bed.shownPage(), d.page);
        EXPECT_EQ(bed.app.btnConfigArr().size(), d.entries.size());
    }
}

TEST(MainWindow, EntriesStackBelowTheLogoAndTheSelectedOneIsTeal) {
    MainWindowBed bed;
    bed.user.mouseInfoItem().setMouseType(72);
    bed.launchOnScreen();
    const auto& left = *bed.app.leftView();
    const auto& last = bed.entry(6);
    // 80 + 48 x 4 below the sidebar's top.
    EXPECT_DOUBLE_EQ(left.frameInScreen().maxY() - last.frameInScreen().maxY(), 272);
    EXPECT_DOUBLE_EQ(last.frame().size.height, 48);
    EXPECT_DOUBLE_EQ(last.frame().size.width, 200);

    bed.ui.click(bed.entry(3));
    EXPECT_EQ(bed.app.selectIndex(), 3);
    EXPECT_EQ(bed.shownPage(), 3);
    for (const auto& item : bed.app.btnArr()) {
        const bool selected = item->tag() == 3;
        SCOPED_TRACE(item->tag());
        EXPECT_EQ(bed.ui.backgroundColor(*item), selected ? svkit::kTeal : (ui::Color{0, 0, 0, 0}));
        EXPECT_EQ(item->titleLabel()->textColor(), selected ? ui::Color::white() : svkit::kPrimaryText);
        EXPECT_EQ(bed.ui.imageName(*item->imageView()).ends_with("_td"), selected);
    }
    EXPECT_EQ(bed.ui.imageName(*bed.entry(3).imageView()), "personalitySetting_icon_td");
    EXPECT_EQ(bed.ui.imageName(*bed.entry(0).imageView()), "mouseSetting_icon");
}

TEST(MainWindow, TheAccountPageFetchesTheUserWhenShown) {
    MainWindowBed bed;
    bed.launch();
    auto& item = bed.entry(1);
    item.setTag(4);
    bed.calls.clear();
    bed.app.itemClicked(item);
    EXPECT_EQ(bed.shownPage(), 4);
    EXPECT_EQ(bed.calls, Calls{"getUserInfo"});
}

TEST(MainWindow, APositionPastTheEntriesIsLoggedAndIgnored) {
    MainWindowBed bed;
    bed.launchOnScreen();
    bed.ui.click(bed.entry(2));
    bed.app.manualSelectedItemWithIndex(4);
    EXPECT_EQ(bed.app.selectIndex(), 2);
    EXPECT_NE(bed.appLog().find("manualSelectedItemWithIndex: no entry at 4 of 4"), std::string::npos);
    bed.app.manualSelectedItemWithIndex(1);
    EXPECT_EQ(bed.app.selectIndex(), 1);
}

TEST(MainWindow, ALanguageChangeRetitlesTheEntriesAndRebuildsTheMenu) {
    MainWindowBed bed;
    bed.launchOnScreen();
    bed.user.setMouseIsConnect(true);
    bed.ui.click(bed.entry(2));
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    bed.post(devicenote::kUpdateTitle);
    EXPECT_EQ(bed.entry(0).titleName(), "Key Functions");
    EXPECT_EQ(bed.entry(2).titleName(), "Software");
    // The rebuild returns to the default page.
    EXPECT_EQ(bed.app.selectIndex(), 0);
    EXPECT_EQ(bed.ui.imageName(*bed.app.logoImageView()), "1_titleIcon");
    const auto& menu = bed.app.statusItem()->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->items().at(0)->title(), "Open Sorvane");
    EXPECT_EQ(menu->items().at(1)->title(), "Quit Sorvane");
}

TEST(MainWindow, TheFirstRunTakesTheSessionsLanguage) {
    struct Case {
        const char* preferred;
        std::uint64_t index;
        const char* logo;
    };
    const Case cases[] = {
        {"zh-Hant-TW", 1, "1_titleIcon_CN"},
        {"en-US", 2, "1_titleIcon"},
        {"pt-BR", 5, "1_titleIcon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        MainWindowBed bed;
        bed.preferLanguage(c.preferred);
        // pt-BR matches nothing: the stored language stays.
        SVLanguageManager::sharedInstance().setUiLanguageIndex(5);
        bed.launch();
        EXPECT_EQ(SVLanguageManager::sharedInstance().uiLanguageIndex(), c.index);
        EXPECT_EQ(bed.ui.imageName(*bed.app.logoImageView()), c.logo);
        EXPECT_TRUE(bed.context.userDefaults().boolForKey("setSelectLanguage"));
    }
}

TEST(MainWindow, ALaterRunKeepsTheChosenLanguage) {
    MainWindowBed bed;
    bed.context.userDefaults().setBool("setSelectLanguage", true);
    bed.preferLanguage("ja");
    bed.launch();
    EXPECT_EQ(SVLanguageManager::sharedInstance().uiLanguageIndex(), 0u);
    EXPECT_EQ(bed.ui.imageName(*bed.app.logoImageView()), "1_titleIcon_CN");
}

TEST(MainWindow, OpenAppWithoutADeviceNeverLeavesTheWindowOnScreen) {
    MainWindowBed bed;
    bed.launch();
    bed.app.openApp();
    EXPECT_FALSE(bed.app.window()->isVisible());
    bed.user.setMouseIsConnect(true);
    bed.app.openApp();
    EXPECT_TRUE(bed.app.window()->isVisible());
    EXPECT_TRUE(bed.app.window()->isKeyWindow());
    // Closing only orders the window out; it opens again.
    bed.app.window()->close();
    EXPECT_FALSE(bed.app.window()->isVisible());
    bed.app.openApp();
    EXPECT_TRUE(bed.app.window()->isVisible());
}

TEST(MainWindow, WithoutATrayTheWindowOpensAtStartUp) {
    MainWindowBed bed;
    bed.ui.statusBar().setAvailable(false);
    bed.app.applicationDidFinishLaunching();
    bed.ui.settle();
    EXPECT_TRUE(bed.app.window()->isVisible());
    EXPECT_NE(bed.appLog().find("no status area"), std::string::npos);
}

TEST(MainWindow, TheSoftwarePageIsAtLeast650HighAndStartsAtItsTop) {
    MainWindowBed bed;
    bed.launch();
    auto& page = static_cast<SoftwareManagerViewController&>(*bed.app.page(2));
    EXPECT_DOUBLE_EQ(page.contentView()->frame().size.height, 650);
    EXPECT_DOUBLE_EQ(page.contentView()->frame().size.width, 920);
    EXPECT_EQ(page.contentView()->subviews().size(), 2u);
    // The document's top edge is in view.
    EXPECT_GE(page.scrollView()->documentVisibleRect().maxY(), 650);
}

TEST(MainWindow, AnAlertIsASheetOnTheShownWindowAndStandsAloneOtherwise) {
    MainWindowBed bed;
    bed.launch();
    SVAlertContent alert{SVAlertContent::Style::Warning, "message", "detail", {"OK", "Cancel"}};
    int answer = 0;
    bed.app.showSheet(alert, [&](int response) { answer = response; });
    ASSERT_TRUE(bed.ui.dialogs().alert());
    EXPECT_EQ(bed.ui.dialogs().alert()->parent, nullptr);
    EXPECT_TRUE(bed.ui.answerAlert(1));
    EXPECT_EQ(answer, 1001);

    bed.user.setMouseIsConnect(true);
    bed.app.openApp();
    bed.app.showSheet(alert, {});
    ASSERT_TRUE(bed.ui.dialogs().alert());
    EXPECT_EQ(bed.ui.dialogs().alert()->parent, bed.app.window().get());
}

} // namespace
