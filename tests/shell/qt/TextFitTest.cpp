// Every text that a control of fixed size shows fits that control in every UI language: each translation
// is measured with Qt's font engine, at the control's font, against the room the control leaves for its
// text. A translation that fails here is shortened in its table; the layout stays as it is.
#include "account/MineContentView.h"
#include "account/SVAccountPanels.h"
#include "account/SVLoginView.h"
#include "account/SVModifyPasswordView.h"
#include "account/SVPersonCenterView.h"
#include "account/SVRechargeView.h"
#include "core/SVLanguageManager.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtTextMeasurer.h"
#include "settings/AboutMouseView.h"
#include "settings/InputSettingView.h"
#include "settings/PreferencesViewController.h"
#include "settings/SVSettingStyle.h"
#include "settings/SmartDetectionViewController.h"
#include "shell/widgets/SVPopUpButton.h"
#include "shell/widgets/SVTabItem.h"
#include "support/ShippedStrings.h"
#include "translate/SVAIWebWindowController.h"

#include <string>
#include <vector>

namespace ui::qt::testing {
namespace {

constexpr double kBold = 0.4;
// What a button with a background keeps clear at each side of its title.
constexpr double kButtonPadding = 2;
// The room between a row's label and the control beside it.
constexpr double kRowGap = 8;
// The main window's sidebar and the command dialog's sizes.
constexpr double kSidebarWidth = 200;
constexpr double kCommandKindMenuWidth = 172, kCommandButtonWidth = 85, kCommandButtonFont = 13;
constexpr double kPopUpArrow = 24;
// A button's own font when the page sets none, and the gap it keeps between its picture and its title.
constexpr double kButtonFont = 13;
constexpr double kImageTitleGap = 4;

// One kind of fixed control: where it shows, the keys of the texts it can show, its font and the width
// its text may take (the control's width less its insets, pictures and padding).
struct FixedControl {
    const char* where;
    std::vector<std::string> keys;
    Font font;
    double room;
};

double buttonRoom(double width) {
    return width - 2 * kButtonPadding;
}
double popUpRoom(double width) {
    return width - SVPopUpButton::kLabelInset - kPopUpArrow;
}

std::vector<std::string> dropDownKeys() {
    std::vector<std::string> keys{"自动检测", "百度", "谷歌", "雅虎"};
    for (const auto& language : SVLanguageManager::translatorLanguages())
        keys.emplace_back(language.nameKey);
    for (const auto& entry : SVLanguageManager::builtInLanguageEntries())
        keys.push_back(entry.at("name").get<std::string>());
    return keys;
}

const std::vector<FixedControl>& fixedControls() {
    static const std::vector<FixedControl> controls{
        {"sidebar entry",
         {"按键功能设置", "语言翻译设置", "软件设置", "语音指令设置", "偏好设置", "智笔设置"},
         Font::systemFont(14),
         kSidebarWidth - SVTabItem::kIconInset - SVTabItem::kIconSize - SVTabItem::kTitleGap},
        {"settings drop-down", dropDownKeys(), Font::systemFont(12), popUpRoom(svsetting::kPopUpSize.width)},
        {"command kind drop-down",
         {"文件", "文件夹", "网页", "快捷键", "固定文本"},
         Font::systemFont(12),
         popUpRoom(kCommandKindMenuWidth)},
        {"command dialog button",
         {"取消", "保存", "创建"},
         Font::systemFont(kCommandButtonFont),
         buttonRoom(kCommandButtonWidth)},
        {"account action button",
         {"登录", "注册", "找回秘密"},
         Font::systemFont(svaccount::kActionFont),
         buttonRoom(svaccount::kActionSize.width)},
        {"get-code button", {"获取验证码"}, Font::systemFont(13, kBold), SVLoginView::kCodeButtonSize.width},
        {"password dialog button",
         {"取消", "保存"},
         Font::systemFont(12),
         buttonRoom(SVModifyPasswordView::kButtonSize.width)},
        {"top-up button",
         {"取消", "确定"},
         Font::systemFont(10),
         buttonRoom(SVRechargeView::kButtonSize.width)},
        {"personal centre menu",
         {"转写音频", "转写记录", "个人词库", "充值记录"},
         Font::systemFont(SVPersonCenterView::kMenuFont),
         SVPersonCenterView::kContentLeft - SVPersonCenterView::kMenuLeft - kRowGap / 2},
        {"device information caption",
         {"电量:", "固件版本:", "设备序列号:"},
         Font::systemFont(MineContentView::kRowFont),
         MineContentView::kValueLeft - MineContentView::kLeft - kRowGap / 2},
        // The status line grows with its text and pushes the two buttons after it, which must stay on the
        // page.
        {"diagnostics status line",
         {SmartDetectionViewController::kAllClearText, SmartDetectionViewController::kFaultText},
         Font::systemFont(svsetting::kRowFont),
         SmartDetectionViewController::kPageSize.width - 3 * SmartDetectionViewController::kEdge -
             2 * SmartDetectionViewController::kButtonSize.width - SmartDetectionViewController::kButtonGap},
        {"diagnostics button",
         {"一键检测", "重置驱动"},
         Font::systemFont(kButtonFont),
         buttonRoom(SmartDetectionViewController::kButtonSize.width)},
        // The update buttons round only their corners, so at mid-height their fill runs to the frame.
        {"update button",
         {"升级设备固件", "升级接收器固件", "取消升级"},
         Font::systemFont(kButtonFont),
         AboutMouseView::kButtonSize.width},
        {"assistant window tab",
         {"AI智能写作", "PPT"},
         Font::systemFont(kButtonFont),
         buttonRoom(SVAIWebWindowController::kTabSize.width)},
        {"shortcut row",
         {"语音打字快捷键", "语音翻译快捷键", "语音搜索快捷键"},
         Font::systemFont(svsetting::kRowFont),
         InputSettingView::kBoxLeft - svsetting::kRowIndent - kRowGap},
    };
    return controls;
}

// A settings panel's rows whose switch or drop-down hangs off the right edge of the panel's title, so
// the room of a row's label grows with the title's width in the language.
struct TitledRows {
    const char* titleKey;
    std::vector<std::string> rowKeys;
    double controlLeft;
};

const std::vector<TitledRows>& titledRows() {
    static const std::vector<TitledRows> panels{
        {"输入设置", {"识别带标点", "打字兼容模式", "长语音识别"}, svsetting::kSwitchLeft},
        {"输入设置", {"输入语种"}, InputSettingView::kPopUpLeft},
        {"翻译设置", {"显示原文"}, svsetting::kSwitchLeft},
        {"问题检测", {"检测麦克风"}, svsetting::kSwitchLeft},
    };
    return panels;
}

// The radio rows of the lighting page, their titles in the order the row shows them.
const std::vector<std::vector<std::string>>& radioRows() {
    static const std::vector<std::vector<std::string>> rows{{"关闭", "常亮", "呼吸", "跑马灯"},
                                                            {"左手", "右手"}};
    return rows;
}

class TextFit : public QtTest {
protected:
    double width(const std::string& text, const Font& font) const {
        return measurer.measure(text, font, 0, 0).width;
    }
    const QtTextMeasurer measurer;
};

TEST_F(TextFit, EveryFixedControlTextFitsInEveryLanguage) {
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto table = shippedTable(language.folder);
        ASSERT_TRUE(table);
        for (const auto& control : fixedControls()) {
            for (const auto& key : control.keys) {
                const auto& text = table->at(key);
                EXPECT_LE(width(text, control.font), control.room)
                    << control.where << ": " << key << " = " << text;
            }
        }
    }
}

TEST_F(TextFit, SettingsRowsEndBeforeTheControlBesideTheirTitle) {
    const auto title = Font::systemFont(svsetting::kTitleFont);
    const auto row = Font::systemFont(svsetting::kRowFont);
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto table = shippedTable(language.folder);
        ASSERT_TRUE(table);
        for (const auto& panel : titledRows()) {
            const double room =
                width(table->at(panel.titleKey), title) + panel.controlLeft - svsetting::kRowIndent - kRowGap;
            for (const auto& key : panel.rowKeys)
                EXPECT_LE(width(table->at(key), row), room)
                    << panel.titleKey << " / " << key << " = " << table->at(key);
        }
    }
}

// A radio's picture (scaled down to the button's height) and title stand centred on the button and may
// spread past its frame; two radios side by side keep a gap between the first one's title and the second
// one's picture.
TEST_F(TextFit, LightingRadiosLeaveRoomBetweenEachOther) {
    const auto font = Font::systemFont(PreferencesViewController::kButtonFont);
    const double picture = PreferencesViewController::kRadioSize.height + kImageTitleGap;
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto table = shippedTable(language.folder);
        ASSERT_TRUE(table);
        for (const auto& row : radioRows()) {
            for (std::size_t at = 0; at + 1 < row.size(); ++at) {
                const auto& left = table->at(row[at]);
                const auto& right = table->at(row[at + 1]);
                const double halves = (picture + width(left, font)) / 2 + (picture + width(right, font)) / 2;
                EXPECT_LE(halves + kRowGap, PreferencesViewController::kRadioPitch) << left << " | " << right;
            }
        }
    }
}

} // namespace
} // namespace ui::qt::testing
