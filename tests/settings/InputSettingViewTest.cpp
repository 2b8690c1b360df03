// The voice-input panel on the page: its switches, the dictation language it shares with the translation
// panel, its texts, and the shortcut recorders that rebind the receiver's voice keys.
#include "SettingsPageBed.h"
#include "core/SVUserInfoData.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/Shortcut.h"
#include "settings/TranslateSettingView.h"

#include <gtest/gtest.h>

namespace settingstest {
namespace {

struct SwitchCase {
    const char* name;
    SVButton& (InputSettingView::*button)();
    bool (SVUserInfoData::*setting)() const;
    const char* defaultsKey;
    bool initially;
};

class InputSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(InputSwitch, BuildingWritesNothingAndEachClickStoresAndFlushesOnce) {
    const auto& row = GetParam();
    PageBed bed;
    // The device record writes its own defaults when it is first made, as it is long before at start-up.
    bed.item();
    const int writes = bed.context.defaults.writeCount();
    auto& page = bed.showPage();
    EXPECT_EQ(bed.context.defaults.writeCount(), writes) << "building rewrote a setting";
    auto& input = *page.inputView();
    SVButton& button = (input.*row.button)();
    auto& user = SVUserInfoData::sharedInstance();
    EXPECT_EQ(bed.ui.imageName(button), row.initially ? "2_switch_on_icon" : "2_switch_off_icon");
    for (int click = 1; click <= 2; ++click) {
        const int flushes = bed.context.defaults.flushCount();
        bed.ui.click(button);
        const bool now = row.initially != (click % 2 == 1);
        EXPECT_EQ((user.*row.setting)(), now) << "click " << click;
        EXPECT_EQ(bed.context.defaults.boolForKey(row.defaultsKey), now);
        EXPECT_EQ(bed.context.defaults.flushCount(), flushes + 1);
        EXPECT_EQ(bed.ui.imageName(button), now ? "2_switch_on_icon" : "2_switch_off_icon");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, InputSwitch,
    ::testing::Values(SwitchCase{"punctuation", &InputSettingView::punctuationBtn,
                                 &SVUserInfoData::punctuationSwitch, "punctuationSwitchKey", false},
                      SwitchCase{"compatible mode", &InputSettingView::compatibleModeBtn,
                                 &SVUserInfoData::compatibleModeSwitch, "compatibleModeSwitchKey", true},
                      SwitchCase{"long voice", &InputSettingView::longVoiceModeBtn,
                                 &SVUserInfoData::longVoiceModeSwitch, "longVoiceModeSwitchKey", true}),
    ui::testing::caseName);

TEST(InputSettingView, RowsStandWhereTheLayoutPutsThem) {
    PageBed bed;
    auto& input = *bed.showPage().inputView();
    bed.ui.settle();
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.functionLabel1(), input), 57);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.functionLabel6(), input), 109);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.functionLabel7(), input), 161);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.functionLabel2(), input), 213);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.languageBtn(), input), 207);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.shortcutsContentView(), input), 271);
    EXPECT_DOUBLE_EQ(PageBed::topIn(input.functionLabel5(), input), 419);
    EXPECT_DOUBLE_EQ(input.punctuationBtn().frame().minX(), input.titleLabel().frame().maxX() + 84);
    EXPECT_TRUE(input.shortcutsContentView().isHidden());
}

TEST(InputSettingView, APickInEitherLanguagePopUpShowsAtOnceInTheOther) {
    PageBed bed;
    auto& page = bed.showPage();
    auto& input = page.inputView()->languageBtn();
    auto& source = bed.panel<TranslateSettingView>(1).fromLanguageBtn();
    int posted = 0;
    auto token = bed.context.notificationCenter().addObserver(
        "kUpdateInputAudioNotification", [&](const platform::Notification&) { ++posted; });
    ASSERT_TRUE(bed.pick(input, 2));
    EXPECT_EQ(SVLanguageManager::sharedInstance().audioLanguageIndex(), 2u);
    EXPECT_EQ(source.selectIndex(), 2);
    EXPECT_EQ(source.titleLabel()->stringValue(), input.itemsArr()[2]);
    ASSERT_TRUE(bed.pick(source, 4));
    EXPECT_EQ(input.selectIndex(), 4);
    EXPECT_EQ(input.titleLabel()->stringValue(), input.itemsArr()[4]);
    EXPECT_EQ(posted, 2);
}

TEST(InputSettingView, AStoredIndexPastTheListSelectsTheFirstLanguage) {
    PageBed bed;
    auto& input = bed.showPage().inputView()->languageBtn();
    SVLanguageManager::sharedInstance().setAudioLanguageIndex(40);
    bed.post("kUpdateInputAudioListNotification");
    EXPECT_EQ(input.selectIndex(), 0);
    EXPECT_EQ(input.titleLabel()->stringValue(), input.itemsArr().at(0));
}

TEST(InputSettingView, AUiLanguageChangeRelocalisesEveryTextAndKeepsTheChoice) {
    PageBed bed;
    auto& input = *bed.showPage().inputView();
    SVLanguageManager::sharedInstance().setAudioLanguageIndex(5);
    bed.post("kUpdateInputAudioNotification");
    EXPECT_EQ(input.titleLabel().stringValue(), "输入设置");
    bed.changeUiLanguage(2);
    const std::vector<std::pair<SVLabel*, std::string>> texts = {
        {&input.titleLabel(), "Input settings"},
        {&input.functionLabel1(), "Punctuation"},
        {&input.functionLabel6(), "Typing compatible mode"},
        {&input.functionLabel7(), "Long voice recognition"},
        {&input.functionLabel2(), "Input language"},
        {&input.functionLabel3(), "Voice typing shortcut"},
        {&input.functionLabel4(), "Translation shortcut"},
        {&input.functionLabel5(), "Voice search shortcut"}};
    for (const auto& [label, text] : texts)
        EXPECT_EQ(label->stringValue(), text);
    EXPECT_EQ(input.languageBtn().selectIndex(), 5);
    EXPECT_EQ(input.languageBtn().titleLabel()->stringValue(), "English (United States)");
}

TEST(InputSettingView, ARecordedChordTakesTheReceiversVoiceTypingKeyAtOnce) {
    PageBed bed;
    auto& input = *bed.showPage().inputView();
    bed.open(0x13BA, 0x12AB);
    bed.ui.settle();
    auto& recorder = input.shortcutsView1();
    ASSERT_TRUE(bed.ui.isShown(recorder));
    EXPECT_EQ(recorder.shortcutValue(), (platform::Shortcut{platform::mackey::F1, 0}));
    EXPECT_EQ(bed.hotKeys.count(), 3u);

    bed.ui.click(recorder);
    ASSERT_TRUE(recorder.isRecording());
    const std::uint64_t chord = platform::macflag::Control | platform::macflag::Option;
    bed.ui.key(platform::mackey::J, chord, "j");
    EXPECT_EQ(bed.context.defaults.objectForKey("WordShortcutKey").value_or(nullptr),
              (platform::Shortcut{platform::mackey::J, chord}.toJson()));
    EXPECT_EQ(bed.hotKeys.count(), 3u) << "the old chord was given back, the new one taken once";
    EXPECT_FALSE(bed.hotKeys.press(platform::mackey::F1, 0));
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::J, chord));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33})) << "voice typing started";
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::F2, 0)) << "the other keys keep theirs";
}

} // namespace
} // namespace settingstest
