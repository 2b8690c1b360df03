/*
 * Shows the voice and translation page with a stored shortcut and chosen languages, and saves a
 * picture of it. The settings go into the shared managers and the defaults before the page is
 * made. The test then checks the shortcut's text and reads single pixels of the grabbed window to
 * tell an on switch from an off one.
 */
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "platform/input/x11/X11KeyChordNames.h"
#include "platform/ui/qt/QtFixture.h"
#include "settings/SmartSettingViewController.h"
#include "support/qt/TestOutput.h"

#include <tuple>

namespace ui::qt::testing {
namespace {

// Accepts a range, not one exact colour, so smoothing and style changes pass. Red 0, green 175,
// blue 204 is accepted, while a light grey of 200 each fails on red.
bool tealish(QColor c) {
    return c.red() < 60 && c.green() > 140 && c.blue() > 170;
}

// The order matters, because the test chooses by position: audio index 1 is the second row, EN_US.
nlohmann::ordered_json dictationLanguages() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [code, name, english] :
         {std::tuple{"ZH_CN", "中文简体", "Chinese (Simplified)"},
          std::tuple{"EN_US", "英语（美国）", "English (United States)"},
          std::tuple{"ZH_GD", "粤语", "Cantonese (China)"}, std::tuple{"JA_JP", "日语", "Japanese"},
          std::tuple{"KO_KR", "韩语", "Korean"}})
        list.push_back({{"code", code}, {"name", name}, {"nameEn", english}});
    return list;
}

class SmartSettingScreenshot : public QtTest {};

// The voice and translation page for a keyboard-style receiver, in Chinese, for a person to look at.
TEST_F(SmartSettingScreenshot, ShowsTheShortcutAreaAndTheChosenLanguages) {
    // Supplies the key names in their X11 form, which the expected text Ctrl+Alt+J relies on.
    context.setService<platform::KeyChordNames>(std::make_unique<platform::X11KeyChordNames>());
    SVUserInfoData::sharedInstance().mouseInfoItem().setDeviceType(3);
    auto& languages = SVLanguageManager::sharedInstance();
    languages.setAudioLanguageArr(dictationLanguages());
    languages.setAudioLanguageIndex(1);
    languages.setToLanguageIndex(2);
    languages.setSearchEngineTag(1);
    // Key code 38 with these two modifier bits is the stored form of the shortcut that is expected
    // as Ctrl+Alt+J below.
    context.defaults.setObject("WordShortcutKey", {{"keyCode", 38}, {"modifierFlags", 0x40000 | 0x80000}});

    const Size size = SmartSettingViewController::kPageSize;
    auto page = std::make_shared<SmartSettingViewController>();
    const ShownView shown = showOnWhite(page->view(), size);
    ASSERT_NE(shown.native, nullptr);
    ASSERT_DOUBLE_EQ(page->inputView()->viewHeight(), 483);
    EXPECT_EQ(page->inputView()->shortcutsView1().displayText(), "Ctrl+Alt+J");

    // The punctuation switch is off (grey) and the compatible-mode switch on (teal), at their rows.
    auto& on = page->inputView()->compatibleModeBtn();
    auto centre = [&](const View& v) {
        // Views measure y from the bottom and images from the top, so the row is flipped: a middle
        // at 100 on a page 600 high is read at 500. No scale is applied.
        const Rect r = v.convertRectTo(v.bounds(), nullptr);
        // Left of the centre: the pill's colour, beside the knob of an on switch.
        return QPoint(int(r.midX() - 8), int(size.height - r.midY()));
    };
    QImage shot;
    // Grabs again on each try until the on switch has its colour, and keeps the last grab in
    // `shot`.
    const bool drawn = pumpUntil([&] {
        shot = shown.native->grab().toImage();
        return !shot.isNull() && tealish(shot.pixelColor(centre(on)));
    });
    // Saved before the assertion, so a failed run also leaves its picture to look at.
    EXPECT_TRUE(saveToTestOutput(shot, "voice-and-translation-page.png"));
    ASSERT_TRUE(drawn) << shot.pixelColor(centre(on)).name().toStdString();
    EXPECT_FALSE(tealish(shot.pixelColor(centre(page->inputView()->punctuationBtn()))));
}

} // namespace
} // namespace ui::qt::testing
