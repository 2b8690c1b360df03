// The translation, search-engine and UI-language panels and the two switch panes, each on its own or on
// the page, against their edge cases.
#include "SettingsPageBed.h"
#include "core/SVUserInfoData.h"
#include "settings/ProblemDetectionView.h"
#include "settings/SearchEngineView.h"
#include "settings/SystemLanguageView.h"
#include "settings/TranslateSettingView.h"
#include "settings/VoiceBroadcastView.h"

#include <gtest/gtest.h>

namespace settingstest {
namespace {

// Counts the posts of one notification made while the action runs; a post delivered after this
// returns is not counted. The observer writes to the local count by reference. The token is
// declared after the count, so it is destroyed first.
int countPosts(PageBed& bed, const char* name, const std::function<void()>& action) {
    int posted = 0;
    auto token =
        bed.context.notificationCenter().addObserver(name, [&](const platform::Notification&) { ++posted; });
    action();
    return posted;
}

// Reaches the panel as the second one on the page, so the index passed to panel() has to match the
// page's stacking order; the cast there is unchecked.
TEST(TranslateSettingView, OnlyTheLanguageRowShowsAndTakesTheFirstRowsPlace) {
    PageBed bed;
    bed.showPage();
    auto& panel = bed.panel<TranslateSettingView>(1);
    EXPECT_DOUBLE_EQ(panel.viewHeight(), 152);
    EXPECT_FALSE(bed.ui.isShown(panel.functionLabel1()));
    EXPECT_FALSE(bed.ui.isShown(panel.showSourceTextBtn()));
    // topIn converts through whatever views lie between, so these offsets are from the panel's own
    // top. The label starts at 57 and both language buttons at 109, which is 52 lower.
    EXPECT_DOUBLE_EQ(PageBed::topIn(panel.functionLabel2(), panel), 57);
    EXPECT_DOUBLE_EQ(PageBed::topIn(panel.fromLanguageBtn(), panel), 109);
    EXPECT_DOUBLE_EQ(PageBed::topIn(panel.toLanguageBtn(), panel), 109);
    EXPECT_DOUBLE_EQ(panel.changeLanguageBtn().frame().width(), 56);
    EXPECT_EQ(bed.ui.imageName(panel.changeLanguageBtn()), "2_changeLanguage_icon");
}

TEST(TranslateSettingView, TargetPicksStoreOnlyAndTheOtherControlsChangeNothing) {
    PageBed bed;
    bed.showPage();
    auto& panel = bed.panel<TranslateSettingView>(1);
    auto& languages = SVLanguageManager::sharedInstance();
    const auto source = languages.audioLanguageIndex();
    // Taken once the page is up, so writes made while building it do not count against the pick.
    const int writes = bed.context.defaults.writeCount();

    // ASSERT_TRUE inside the lambda leaves only the lambda. After a failed pick the checks below
    // still run and report as well.
    EXPECT_EQ(countPosts(bed, "kUpdateInputAudioNotification",
                         [&] { ASSERT_TRUE(bed.pick(panel.toLanguageBtn(), 5)); }),
              0);
    EXPECT_EQ(languages.toLanguageIndex(), 5u);
    // One pick costs exactly one write, and the count stays the reference for the rest of the
    // test.
    EXPECT_EQ(bed.context.defaults.writeCount(), writes + 1);

    bed.ui.click(panel.changeLanguageBtn());
    // The button between the two languages neither swaps nor clears them: the target is still 5
    // and the source is still the index read at the start.
    EXPECT_EQ(languages.toLanguageIndex(), 5u);
    EXPECT_EQ(languages.audioLanguageIndex(), source);

    // The hidden switch flips its own picture and stores nothing.
    panel.showSourceTextBtn().performClick();
    EXPECT_EQ(bed.ui.imageName(panel.showSourceTextBtn()), "2_switch_on_icon");
    // Still the single write of the pick, so neither the middle button nor the hidden switch has
    // added one.
    EXPECT_EQ(bed.context.defaults.writeCount(), writes + 1);
}

// Covers two notifications, one with a target inside the list and one with a target beyond it. In
// both the index is changed in the language manager first, and the drop-down is read only after
// the post.
TEST(TranslateSettingView, ReloadsOnItsNotificationsAndATargetPastTheListSelectsNothing) {
    PageBed bed;
    bed.showPage();
    auto& target = bed.panel<TranslateSettingView>(1).toLanguageBtn();
    auto& languages = SVLanguageManager::sharedInstance();
    languages.setToLanguageIndex(2);
    bed.post("kUpdateTranslateListNotification");
    EXPECT_EQ(target.titleLabel()->stringValue(), target.itemsArr().at(2));
    // Kept for comparison, because an index past the list must leave this text in place instead of
    // blanking it.
    const std::string shown = target.titleLabel()->stringValue();
    languages.setToLanguageIndex(99);
    bed.post("kUpdateInputAudioListNotification");
    EXPECT_EQ(target.titleLabel()->stringValue(), shown) << "the text it showed before";
    // The title alone cannot tell a kept selection from a cleared one, so the menu items are
    // checked too: none may be ticked.
    for (const auto& item : target.myMenu()->items())
        EXPECT_NE(item->state(), ui::StateValue::On) << item->title();
}

TEST(SearchEngineView, APickStoresTheEngineAndALanguageChangeRenamesItInPlace) {
    PageBed bed;
    // The shared pointer keeps the panel owned for the whole test; the reference below is only a
    // shorthand for it.
    auto shown = bed.showPanel(SearchEngineView::create());
    auto& panel = *shown;
    EXPECT_DOUBLE_EQ(panel.viewHeight(), 99);
    EXPECT_EQ(panel.titleLabel().stringValue(), "语音搜索引擎");
    ASSERT_TRUE(bed.pick(panel.engineBtn(), 1));
    EXPECT_EQ(SVLanguageManager::sharedInstance().searchEngineTag(), 1u);
    // A missing key becomes null here, which fails the comparison with 1 instead of reading an
    // empty value.
    EXPECT_EQ(bed.context.defaults.objectForKey("SV_Search_Engine_Key").value_or(nullptr), 1);
    SVLanguageManager::sharedInstance().shouldRefreshData();
    // Sets the index and then posts the title notification, which is what makes the open panel
    // rename itself. The picked engine has to survive this as index, as shown text and as stored
    // tag.
    bed.changeUiLanguage(2);
    EXPECT_EQ(panel.titleLabel().stringValue(), "Voice search engine");
    EXPECT_EQ(panel.engineBtn().selectIndex(), 1);
    EXPECT_EQ(panel.engineBtn().titleLabel()->stringValue(), panel.engineBtn().itemsArr().at(1));
    EXPECT_EQ(SVLanguageManager::sharedInstance().searchEngineTag(), 1u);
}

// A pick in the UI-language panel, by the product the device reported.
struct LanguagePickCase {
    const char* name;
    const char* product;
    // The UI language index in use before the panel is made; when it equals the pick, the test
    // chooses the current entry again.
    std::uint64_t before;
    std::size_t pick;
    // How many entries the drop-down must offer for this product; the pick has to lie below it.
    std::size_t items;
    // Whether "isManualSelect_114" must exist in the defaults after the pick.
    bool flagged;
};

class UiLanguagePick : public ::testing::TestWithParam<LanguagePickCase> {};

// A pick of the entry already in use must not be cut short: it still posts the title notification
// and, for product 114, still writes the flag.
TEST_P(UiLanguagePick, RunsAllFourStepsAlsoForTheChosenEntry) {
    const auto& row = GetParam();
    PageBed bed;
    // Product and starting index are set before the panel is created, because its entry count is
    // checked straight after: three for "56", one for "487".
    SVUserInfoData::sharedInstance().setProductCode(std::string(row.product));
    SVLanguageManager::sharedInstance().setUiLanguageIndex(row.before);
    auto panel = bed.showPanel(SystemLanguageView::create());
    ASSERT_EQ(panel->languageSettingBtn().itemsArr().size(), row.items);
    // Read after the setup above, so only writes caused by the pick are counted.
    const int writes = bed.context.defaults.writeCount();
    const int titles = countPosts(bed, "kUpdateTitleNotification",
                                  [&] { ASSERT_TRUE(bed.pick(panel->languageSettingBtn(), row.pick)); });
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(SVLanguageManager::sharedInstance().uiLanguageIndex(), row.pick);
    EXPECT_EQ(bed.context.defaults.hasKey("isManualSelect_114"), row.flagged);
    // The index costs a write only when it changes, and the flag costs one of its own. Product 114
    // going from 0 to 1 gives 2 writes, choosing 2 again gives 1 for the flag alone, and product
    // 487 staying at 0 gives none.
    EXPECT_EQ(bed.context.defaults.writeCount(),
              writes + (row.before != row.pick ? 1 : 0) + (row.flagged ? 1 : 0));
    EXPECT_EQ(panel->languageSettingBtn().selectIndex(), static_cast<std::int64_t>(row.pick));
}

INSTANTIATE_TEST_SUITE_P(Products, UiLanguagePick,
                         ::testing::Values(LanguagePickCase{"other product", "56", 0, 2, 3, false},
                                           LanguagePickCase{"product 114", "114", 0, 1, 3, true},
                                           LanguagePickCase{"chosen entry again", "114", 2, 2, 3, true},
                                           LanguagePickCase{"product 487", "487", 0, 0, 1, false}),
                         ui::testing::caseName);

// What the drop-down shows for a UI language chosen elsewhere.
struct LanguageShownCase {
    const char* name;
    const char* product;
    // May lie past the entries the product offers, in which case no entry can be ticked.
    std::uint64_t index;
    std::int64_t ticked; // -1: none
};

class UiLanguageShown : public ::testing::TestWithParam<LanguageShownCase> {};

TEST_P(UiLanguageShown, FollowsTheIndexInUseAfterEveryRelocalisation) {
    const auto& row = GetParam();
    PageBed bed;
    SVUserInfoData::sharedInstance().setProductCode(std::string(row.product));
    auto panel = bed.showPanel(SystemLanguageView::create());
    auto& drop = panel->languageSettingBtn();
    // Before any change the new panel shows its first entry, so the checks below see the effect of
    // the post.
    EXPECT_EQ(drop.titleLabel()->stringValue(), drop.itemsArr().at(0));
    // Another part of the program changes the language, as the forced-English rules do.
    SVLanguageManager::sharedInstance().setUiLanguageIndex(row.index);
    // The order matters: the new index is in place and the manager refreshed before the post makes
    // the panel read them.
    SVLanguageManager::sharedInstance().shouldRefreshData();
    bed.post("kUpdateTitleNotification");
    const auto& items = drop.myMenu()->items();
    // The position is cast to a signed value so that it can be compared with -1. With -1 no
    // position matches and every item must be unticked; with 2 only the third may be ticked.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->state() == ui::StateValue::On, static_cast<std::int64_t>(i) == row.ticked) << i;
    // With nothing ticked the title goes blank, unlike the target language drop-down, which keeps
    // its old text. The conditional also keeps at() from being called with -1.
    EXPECT_EQ(drop.titleLabel()->stringValue(), row.ticked < 0 ? "" : drop.itemsArr().at(row.ticked));
}

// Product 56 has three entries, so 3 and 4 are past its list. Product 487 has one, so index 1
// already is.
INSTANTIATE_TEST_SUITE_P(Indexes, UiLanguageShown,
                         ::testing::Values(LanguageShownCase{"English", "56", 2, 2},
                                           LanguageShownCase{"past the three", "56", 3, -1},
                                           LanguageShownCase{"Japanese", "56", 4, -1},
                                           LanguageShownCase{"traditional for product 487", "487", 1, -1}),
                         ui::testing::caseName);

// Calls the handler directly with a button that is not in the panel, so only the handler's effect
// on that button is tested.
TEST(SystemLanguageView, ItsUnusedSwitchHandlerShowsTheStateItLeaves) {
    PageBed bed;
    auto panel = bed.showPanel(SystemLanguageView::create());
    SVButton button;
    // Mixed is not On, so it has to give the off picture.
    for (auto [state, image] : {std::pair{ui::StateValue::On, "2_switch_on_icon"},
                                std::pair{ui::StateValue::Mixed, "2_switch_off_icon"}}) {
        button.setState(state);
        panel->switchBtnClicked(button);
        EXPECT_EQ(button.image()->name(), image);
    }
    // Checks the state after the last pass, which went in as Mixed and must come out as Off.
    EXPECT_EQ(button.state(), ui::StateValue::Off);
}

// The two switch panes: what a new pane shows, and that clicks alternate and store.
struct PaneCase {
    const char* name;
    // Function members let one test body drive two unrelated pane types.
    std::function<std::shared_ptr<ui::View>()> create;
    // Casts the view to its concrete pane without a check, so it must belong to the same pane type
    // as this row's create.
    std::function<SVButton&(ui::View&)> button;
    std::function<bool()> setting;
    std::function<void(bool)> setSetting;
    const char* defaultsKey; // "" for a setting held in memory only
};

class SwitchPane : public ::testing::TestWithParam<PaneCase> {};

TEST_P(SwitchPane, ShowsTheSettingWritesNothingWhenMadeAndStoresEachClick) {
    const auto& row = GetParam();
    PageBed bed;
    // Switched on before the baseline is read: this write is left out of the count, and the pane
    // must take its picture from the setting, since a fresh one shows off.
    row.setSetting(true);
    const int writes = bed.context.defaults.writeCount();
    auto pane = bed.showPanel(row.create());
    SVButton& button = row.button(*pane);
    EXPECT_EQ(bed.ui.imageName(button), "2_switch_on_icon");
    EXPECT_EQ(bed.context.defaults.writeCount(), writes) << "creating rewrote the setting";
    // The setting starts on, so three clicks give off, on, off. Setting, picture and stored value
    // are compared after each click, which would expose one of them lagging behind.
    for (bool expected : {false, true, false}) {
        bed.ui.click(button);
        EXPECT_EQ(row.setting(), expected);
        EXPECT_EQ(bed.ui.imageName(button), expected ? "2_switch_on_icon" : "2_switch_off_icon");
        if (*row.defaultsKey) {
            EXPECT_EQ(bed.context.defaults.boolForKey(row.defaultsKey), expected);
        }
    }
    if (!*row.defaultsKey) {
        // All three clicks together must leave the count at the baseline.
        EXPECT_EQ(bed.context.defaults.writeCount(), writes) << "held in memory only";
    }
}

// The first row's setting is expected never to reach the defaults, while the second must appear
// there under its key after each click.
INSTANTIATE_TEST_SUITE_P(
    Panes, SwitchPane,
    ::testing::Values(
        PaneCase{"microphone check",
                 [] { return std::static_pointer_cast<ui::View>(ProblemDetectionView::create()); },
                 [](ui::View& v) -> SVButton& { return static_cast<ProblemDetectionView&>(v).checkMicBtn(); },
                 [] { return SVUserInfoData::sharedInstance().checkMicSwitch(); },
                 [](bool on) { SVUserInfoData::sharedInstance().setCheckMicSwitch(on); }, ""},
        PaneCase{"voice broadcast",
                 [] { return std::static_pointer_cast<ui::View>(VoiceBroadcastView::create()); },
                 [](ui::View& v) -> SVButton& { return static_cast<VoiceBroadcastView&>(v).switchBtn(); },
                 [] { return SVUserInfoData::sharedInstance().voiceBroadcastSwitch(); },
                 [](bool on) { SVUserInfoData::sharedInstance().setVoiceBroadcastSwitch(on); },
                 "voiceBroadcastSwitchKey"}),
    ui::testing::caseName);

// Changes no setting beforehand, so the off pictures are what a fresh context gives.
TEST(SwitchPanes, StartOffAndTakeTheirHeights) {
    PageBed bed;
    auto check = bed.showPanel(ProblemDetectionView::create());
    EXPECT_DOUBLE_EQ(check->viewHeight(), 138);
    EXPECT_EQ(check->titleLabel().stringValue(), "问题检测");
    EXPECT_EQ(check->functionLabel1().stringValue(), "检测麦克风");
    EXPECT_EQ(bed.ui.imageName(check->checkMicBtn()), "2_switch_off_icon");
    // This opens a second window in place of the first; the first pane stays owned by its local
    // pointer.
    auto broadcast = bed.showPanel(VoiceBroadcastView::create());
    EXPECT_DOUBLE_EQ(broadcast->viewHeight(), 55);
    EXPECT_EQ(bed.ui.imageName(broadcast->switchBtn()), "2_switch_off_icon");
}

} // namespace
} // namespace settingstest
