// The two translation settings panels on the headless toolkit: their switches and pop-ups store what the
// user picks, the screenshot panel's recorder rebinds the snipping hot key, and each panel follows the
// translation window's picks of its own kind.
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/ui/Window.h"
#include "platform/ui/headless/UiDriver.h"
#include "shell/AppDelegate.h"
#include "support/TestContext.h"
#include "translate/HyperTranslateView.h"
#include "translate/SVTranslateContentView.h"
#include "translate/SVTranslateManager.h"
#include "translate/SnipTranslateView.h"

#include <gtest/gtest.h>

namespace {

// Each test builds a PanelBed first and only then asks for shared instances, creates one or both
// panels, and drives them with clicks, keys or posted notifications. What a panel stored is read
// back from the shared user data and language manager rather than from the panel itself. The
// manager defined here replaces the real snipping entry with a counter, so a hot key press shows
// up as a number and no snipping starts.
struct CountingManager : SVTranslateManager {
    void snipTranslate() override { ++snips; }
    int snips = 0;
};

// Members are built in declaration order: the context must stand first because the initialisers of
// the hot keys and the manager call it. It owns both fakes, and the bed keeps only references.
// Destruction runs in reverse, so the window goes before the driver and the context.
struct PanelBed {
    // Hands the panel back so that a create() call can be wrapped in it. Each call puts a new
    // window in the bed's single slot, and a panel that was shown before may be passed again.
    template <class Panel> std::shared_ptr<Panel> show(std::shared_ptr<Panel> panel) {
        window = std::make_shared<ui::Window>(ui::Rect{40, 40, 700, 300}, ui::Window::Titled);
        panel->setFrame({0, 0, 700, 300});
        window->contentView()->addSubview(panel);
        ui.activate();
        window->makeKeyAndOrderFront();
        ui.settle();
        return panel;
    }
    // Works in two steps, as a user does: the click opens the pop-up, then the item is chosen. The
    // index must be below the item count, so callers check the size first.
    bool pick(SVPopUpButton& popUp, std::size_t index) {
        ui.click(popUp);
        return ui.pick(popUp.itemsArr().at(index));
    }

    platform::TestContext context;
    ui::headless::UiDriver ui;
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    // Registered under the base type, so code that asks for the shared manager reaches the
    // counter, while this reference keeps the derived type for reading snips.
    CountingManager& manager = context.setShared<SVTranslateManager>(std::make_unique<CountingManager>());
    std::shared_ptr<ui::Window> window;
};

TEST(TranslatePanels, SwitchesShowTheirSettingAndStoreEveryClick) {
    PanelBed bed;
    auto& user = SVUserInfoData::sharedInstance();
    auto hyper = bed.show(HyperTranslateView::create());
    auto snip = SnipTranslateView::create();
    EXPECT_EQ(hyper->viewHeight(), 99);
    EXPECT_EQ(snip->viewHeight(), 188);
    struct Row {
        SVButton& button;
        std::function<bool()> stored;
        bool initially;
    };
    // The getters run anew at each check, so they see the value stored by the latest click.
    const Row rows[] = {{hyper->rows().switchBtn(), [&] { return user.wordInputSwitch(); }, false},
                        {snip->rows().switchBtn(), [&] { return user.screenshotsTranslateSwitch(); }, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(bed.ui.imageName(row.button), row.initially ? "2_switch_on_icon" : "2_switch_off_icon");
        // Two clicks per switch, there and back: one that starts off is expected on, then off,
        // which leaves the setting as it was found.
        for (const bool expected : {!row.initially, row.initially}) {
            row.button.performClick();
            EXPECT_EQ(row.stored(), expected);
            EXPECT_EQ(bed.ui.imageName(row.button), expected ? "2_switch_on_icon" : "2_switch_off_icon");
        }
    }
}

TEST(TranslatePanels, PicksStoreTheirIndexAlsoForTheChosenItemAndTheSwapChangesNothing) {
    PanelBed bed;
    auto& languages = SVLanguageManager::sharedInstance();
    // Three entries, so that index 2 exists in the screenshot panel's source pop-up too.
    nlohmann::ordered_json sources = nlohmann::ordered_json::array();
    for (const char* code : {"EN_US", "JA_JP", "ZH_CN"})
        sources.push_back({{"code", code}, {"name", code}, {"nameEn", code}});
    languages.setScreenshotsTranslateFromLanguageArray(sources);
    auto hyper = HyperTranslateView::create();
    auto snip = SnipTranslateView::create();
    struct Row {
        std::shared_ptr<ui::View> panel;
        SVPopUpButton& popUp;
        std::function<std::uint64_t()> stored;
        std::function<void(std::uint64_t)> storeBehind;
    };
    const Row rows[] = {
        {hyper, hyper->rows().fromLanguageBtn(), [&] { return languages.fromWordInputTag(); },
         [&](std::uint64_t i) { languages.setFromWordInputTag(i); }},
        {hyper, hyper->rows().toLanguageBtn(), [&] { return languages.wordInputTag(); },
         [&](std::uint64_t i) { languages.setWordInputTag(i); }},
        {snip, snip->rows().fromLanguageBtn(), [&] { return languages.screenshotsFromTag(); },
         [&](std::uint64_t i) { languages.setScreenshotsFromTag(i); }},
        {snip, snip->rows().toLanguageBtn(), [&] { return languages.screenshotsTag(); },
         [&](std::uint64_t i) { languages.setScreenshotsTag(i); }},
    };
    for (const Row& row : rows) {
        bed.show(row.panel);
        ASSERT_GE(row.popUp.itemsArr().size(), 3u);
        ASSERT_TRUE(bed.pick(row.popUp, 2));
        EXPECT_EQ(row.stored(), 2u);
        // Stored elsewhere meanwhile: picking the item the pop-up still shows stores it again.
        row.storeBehind(0);
        ASSERT_TRUE(bed.pick(row.popUp, 2));
        // A pop-up that ignored the choice of its current item would leave the 0 here.
        EXPECT_EQ(row.stored(), 2u);
    }
    const std::uint64_t from = languages.screenshotsFromTag();
    const std::uint64_t to = languages.screenshotsTag();
    snip->rows().changeLanguageBtn().performClick();
    EXPECT_EQ(languages.screenshotsFromTag(), from);
    EXPECT_EQ(languages.screenshotsTag(), to);
}

TEST(TranslatePanels, ANewlyRecordedShortcutStartsSnippingAndTheOldOneNoLonger) {
    PanelBed bed;
    auto& user = SVUserInfoData::sharedInstance();
    // Without a connected device the hot key is still taken but no snip is counted, so the presses
    // below need this.
    user.setMouseIsConnect(true);
    // The shell's binding at start-up, with the default Option+S.
    platform::ShortcutBinder::sharedBinder().registerDefaultShortcuts(
        {{SnipTranslateView::kShortcutKey,
          platform::Shortcut{platform::mackey::S, platform::macflag::Option}.toJson()}});
    AppDelegate::sharedInstance().bindSnipShortcut();
    // Set before the recorder is given Option+D, whose only modifier is Option.
    platform::ShortcutValidator::sharedValidator().setAllowAnyShortcutWithOptionModifier(true);
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::S, platform::macflag::Option));
    EXPECT_EQ(bed.manager.snips, 1);
    auto snip = bed.show(SnipTranslateView::create());
    ui::ShortcutRecorder& recorder = snip->shortcutsView();
    bed.ui.click(recorder);
    bed.ui.key(platform::mackey::D, platform::macflag::Option);
    // The result of press tells whether the combination is bound, not whether snipping began; the
    // switched-off cases below still expect true.
    EXPECT_FALSE(bed.hotKeys.press(platform::mackey::S, platform::macflag::Option));
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::D, platform::macflag::Option));
    // One snip from Option+S before the rebinding and one from Option+D after it; the refused
    // press added nothing.
    EXPECT_EQ(bed.manager.snips, 2);
    // The switch and the device are read at each press.
    struct Case {
        bool on;
        bool connected;
        int snips;
    };
    // Only the case with both conditions true counts, so the total goes 2, 2, 3.
    for (const Case c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        user.setScreenshotsTranslateSwitch(c.on);
        user.setMouseIsConnect(c.connected);
        const int before = bed.manager.snips;
        EXPECT_TRUE(bed.hotKeys.press(platform::mackey::D, platform::macflag::Option));
        EXPECT_EQ(bed.manager.snips - before, c.snips) << c.on << c.connected;
    }
}

TEST(TranslatePanels, AWindowPickMovesOnlyThePanelOfItsKind) {
    PanelBed bed;
    auto& languages = SVLanguageManager::sharedInstance();
    auto hyper = HyperTranslateView::create();
    auto snip = SnipTranslateView::create();
    // Read before any tag changes, as the value the first notification must leave alone.
    const std::int64_t hyperTarget = hyper->rows().toLanguageBtn().selectIndex();
    languages.setScreenshotsTag(4);
    // Both tags are stored before either notification is posted, so the first post finds a new
    // hyper value waiting and must still not move that pop-up. The posts carry no index; the
    // expected 4 and 3 come from these tags.
    languages.setWordInputTag(3);
    bed.context.notificationCenter().post(SVTranslateContentView::kSnipIndexNotification);
    EXPECT_EQ(snip->rows().toLanguageBtn().selectIndex(), 4);
    EXPECT_EQ(hyper->rows().toLanguageBtn().selectIndex(), hyperTarget);
    bed.context.notificationCenter().post(SVTranslateContentView::kHyperIndexNotification);
    EXPECT_EQ(hyper->rows().toLanguageBtn().selectIndex(), 3);
}

TEST(TranslatePanels, TheFolderChooserStoresTheFolderWithATrailingSlash) {
    PanelBed bed;
    auto snip = SnipTranslateView::create();
    // Calls the button's handler directly, so the panel needs no window. The chooser then stays
    // open until it is answered below.
    snip->moreBtnClicked();
    const auto* panel = bed.ui.dialogs().panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->canChooseDirectories);
    EXPECT_FALSE(panel->canChooseFiles);
    // The answer has no trailing slash, so the one in the stored path is added on the way to the
    // setting.
    ASSERT_TRUE(bed.ui.answerPanel({"/home/user/Pictures"}));
    EXPECT_EQ(SVUserInfoData::sharedInstance().screenshotsPath(), "/home/user/Pictures/");
}

} // namespace
