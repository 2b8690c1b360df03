#include "settings/InputSettingView.h"

#include "General/QZKit/QZMake.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVAudioLanguageChoice.h"
#include "settings/SVSettingStyle.h"
#include "settings/SettingsNotifications.h"

#include <algorithm>
#include <cstdint>

namespace {

// The switch rows, top to bottom, with the setting each one reads and stores.
struct SwitchRow {
    const char* title;
    bool (*read)();
    void (*store)(bool);
};
SVUserInfoData& user() {
    return SVUserInfoData::sharedInstance();
}
constexpr SwitchRow kSwitchRows[InputSettingView::kSwitchCount] = {
    {"识别带标点", [] { return user().punctuationSwitch(); },
     [](bool on) { user().setPunctuationSwitch(on); }},
    {"打字兼容模式", [] { return user().compatibleModeSwitch(); },
     [](bool on) { user().setCompatibleModeSwitch(on); }},
    {"长语音识别", [] { return user().longVoiceModeSwitch(); },
     [](bool on) { user().setLongVoiceModeSwitch(on); }},
};
constexpr const char* kLanguageRowTitle = "输入语种";

// The shortcut rows: voice typing, voice translation, voice search.
struct ShortcutRow {
    const char* title;
    const char* defaultsKey;
};
constexpr ShortcutRow kShortcutRows[InputSettingView::kShortcutCount] = {
    {"语音打字快捷键", "WordShortcutKey"},
    {"语音翻译快捷键", "TranslateShortcutKey"},
    {"语音搜索快捷键", "SearchShortcutKey"},
};

// The receivers that always bring the shortcut area; other keyboard-style receivers bring it through the
// device type the link gives them.
struct Receiver {
    std::int64_t vid, pid;
};
constexpr Receiver kShortcutReceivers[] = {{0x13BA, 0x12AB}, {0x13CA, 0x12AC}};
constexpr std::uint64_t kKeyboardDeviceType = 3;

constexpr ui::Color kClear{0, 0, 0, 0};

bool keyboardStyleReceiver() {
    const auto& link = HIDDevice::sharedManager();
    const bool listed =
        std::any_of(std::begin(kShortcutReceivers), std::end(kShortcutReceivers), [&](const Receiver& r) {
            return r.vid == link.currentVid() && r.pid == link.currentPid();
        });
    return listed || SVUserInfoData::sharedInstance().mouseInfoItem().deviceType() == kKeyboardDeviceType;
}

} // namespace

std::shared_ptr<InputSettingView> InputSettingView::create() {
    auto view = std::make_shared<InputSettingView>();
    view->configData();
    view->configUI();
    view->configTitle();
    return view;
}

void InputSettingView::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    const auto reload = [this](const platform::Notification&) { updateInputAudioNotification(); };
    observers_.add(centre.addObserver(settingsnote::kUpdateInputAudioList, reload));
    observers_.add(centre.addObserver(devicenote::kUSBInsert, [this](const platform::Notification&) {
        vantrelUSBConnectDeviceNotification();
    }));
    observers_.add(centre.addObserver(devicenote::kUSBRemove, [this](const platform::Notification&) {
        vantrelUSBRomveDeviceNotification();
    }));
    observers_.add(centre.addObserver(settingsnote::kUpdateInputAudio, reload));
}

void InputSettingView::configUI() {
    titleLabel_ = svsetting::addTitleLabel(*this);
    for (int i = 0; i <= kSwitchCount; ++i) {
        // Each control is centred on its row's label, so the label comes first.
        auto& label = rowLabels_[i] = svsetting::addRowLabel(*this, *titleLabel_, *titleLabel_,
                                                             svsetting::kRowTop + svsetting::kRowPitch * i);
        label->setStringValue(svsetting::text(i < kSwitchCount ? kSwitchRows[i].title : kLanguageRowTitle));
        if (i < kSwitchCount) {
            auto& button = switches_[i] = svsetting::addSwitch(*this, *titleLabel_, *label);
            button->setAction(
                [this, i](ui::Control& sender) { switchClicked(i, static_cast<ui::Button&>(sender)); });
            qz_setIsOn(*button, kSwitchRows[i].read());
            // Shows the matching picture; the value written back is the one stored, so nothing changes.
            switchClicked(i, *button);
            continue;
        }
        languageBtn_ = std::make_shared<SVPopUpButton>();
        addSubview(languageBtn_);
        languageBtn_->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(titleLabel_->rightAnchor()).offset(kPopUpLeft);
            m.centerY().equalTo(label->centerYAnchor());
            m.size().equalTo(svsetting::kPopUpSize);
        });
        languageBtn_->setSelectBlock([](std::int64_t index) { svsetting::pickAudioLanguage(index); });
    }
    viewHeight_ = kViewHeight;
    showShortcutsView();
}

void InputSettingView::configTitle() {
    titleLabel_->setStringValue(svsetting::text("输入设置"));
    for (int i = 0; i < kSwitchCount; ++i)
        rowLabels_[i]->setStringValue(svsetting::text(kSwitchRows[i].title));
    rowLabels_[kSwitchCount]->setStringValue(svsetting::text(kLanguageRowTitle));
    for (int j = 0; j < kShortcutCount; ++j)
        shortcutLabels_[j]->setStringValue(svsetting::text(kShortcutRows[j].title));
    updateInputAudioNotification();
}

void InputSettingView::switchClicked(int row, ui::Button& sender) {
    kSwitchRows[row].store(svsetting::settleSwitch(sender));
}

void InputSettingView::updateInputAudioNotification() {
    svsetting::reloadAudioLanguages(*languageBtn_);
}

void InputSettingView::showShortcutsView() {
    const bool shown = keyboardStyleReceiver();
    shortcutsContentView().setHidden(!shown);
    viewHeight_ = shown ? kShortcutsViewHeight : kViewHeight;
    if (refreshUIBlock_) refreshUIBlock_();
}

ui::View& InputSettingView::shortcutsContentView() {
    if (shortcutsContentView_) return *shortcutsContentView_;
    shortcutsContentView_ = std::make_shared<ui::View>();
    shortcutsContentView_->setWantsLayer(true);
    shortcutsContentView_->layer().setBackgroundColor(kClear);
    addSubview(shortcutsContentView_);
    shortcutsContentView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor());
        m.top().equalTo(languageBtn_->bottomAnchor()).offset(kAreaTop);
        m.height().equalTo(kAreaHeight);
    });
    for (int j = 0; j < kShortcutCount; ++j)
        makeShortcutRow(j);
    return *shortcutsContentView_;
}

void InputSettingView::makeShortcutRow(int row) {
    ui::View& area = *shortcutsContentView_;
    auto label = svsetting::makeLabel(svsetting::kRowFont);
    label->setStringValue(svsetting::text(kShortcutRows[row].title));
    area.addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(area.leftAnchor()).offset(svsetting::kRowIndent);
        m.top().equalTo(area.topAnchor()).offset(kShortcutRowTop + kShortcutRowPitch * row);
        m.height().equalTo(svsetting::kRowHeight);
    });
    // Plain names, not a structured binding, which the fuzz builds' clang cannot capture in the blocks.
    const svsetting::ShortcutBox made = svsetting::addShortcutBox(area, kShortcutRows[row].defaultsKey);
    const auto& box = made.box;
    box->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(area.leftAnchor()).offset(kBoxLeft);
        m.centerY().equalTo(label->centerYAnchor());
        m.size().equalTo(svsetting::kPopUpSize);
    });
    shortcutLabels_[row] = std::move(label);
    recorders_[row] = made.recorder;
}
