#include "account/MineViewController.h"
#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/StringTables.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "pointer/LaserPenSettingViewController.h"
#include "settings/MouseSettingViewController.h"
#include "settings/PreferencesViewController.h"
#include "settings/SmartDetectionViewController.h"
#include "settings/SmartSettingViewController.h"
#include "shell/AppDelegate.h"
#include "shell/SoftwareManagerViewController.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTabItem.h"
#include "voice/PersonalitySettingViewController.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// The window's content: the sidebar on the left, the page pane on the right. The about pane measures its
// text at 856 pt from a 44-pt inset, so the page pane is 920 pt wide.
constexpr double kContentWidth = 1120;
constexpr double kContentHeight = 720;
constexpr double kLeftWidth = 200;
// The logo sits in the sidebar's top band; the entries start below it.
constexpr double kLogoBandHeight = 80;
constexpr ui::Size kLogoSize{160, 40};
constexpr double kEntryHeight = 48;

constexpr const char* kSetSelectLanguageKey = "setSelectLanguage";
// The preferred-language prefixes of the first run, in the order of the UI languages they choose.
constexpr std::string_view kFirstRunPrefixes[] = {"zh-Hans", "zh-Hant", "en", "ja", "vi", "ru", "ar",
                                                  "de",      "es",      "fr", "id", "it", "ko", "tr"};

enum PageTag {
    kKeyTag = 0,
    kSmartTag = 1,
    kSoftwareTag = 2,
    kCommandTag = 3,
    kMineTag = 4,
    kDetectionTag = 5,
    kPreferencesTag = 6,
    kPointerTag = 7
};

// Every sidebar entry there is: title key, picture, selected picture, page tag.
struct EntryRow {
    const char* nameKey;
    const char* icon;
    const char* selectIcon;
    int viewTag;
};
constexpr EntryRow kEntryRows[] = {
    {"按键功能设置", "mouseSetting_icon", "mouseSetting_icon_td", kKeyTag},
    {"语言翻译设置", "smartSetting_icon", "smartSetting_icon_td", kSmartTag},
    {"软件设置", "softwareManager_icon", "softwareManager_icon_td", kSoftwareTag},
    {"语音指令设置", "personalitySetting_icon", "personalitySetting_icon_td", kCommandTag},
    {"偏好设置", "preferences_icon", "preferences_icon_td", kPreferencesTag},
    {"智笔设置", "laserPenSetting_icon", "laserPenSetting_icon_td", kPointerTag},
};

SVSidebarEntry entryOf(int tag) {
    const auto row = std::find_if(std::begin(kEntryRows), std::end(kEntryRows),
                                  [tag](const EntryRow& r) { return r.viewTag == tag; });
    return {HNLLocalizedString::hnlAppLocalizedString(row->nameKey), row->icon, row->selectIcon,
            row->viewTag};
}

// Mouse types that have lighting and handedness settings.
bool hasPreferences(std::uint64_t mouseType) {
    return mouseType == 56 || mouseType == 72;
}

bool isPointerModel() {
    auto& user = SVUserInfoData::sharedInstance();
    const auto& mouse = user.mouseInfoItem();
    return mouse.mouseType() == 202 || mouse.deviceType() == 2 || user.isLaser();
}

ui::Alert::Style alertStyle(SVAlertContent::Style style) {
    switch (style) {
    case SVAlertContent::Style::Warning:
        return ui::Alert::Style::Warning;
    case SVAlertContent::Style::Critical:
        return ui::Alert::Style::Critical;
    case SVAlertContent::Style::Informational:
        break;
    }
    return ui::Alert::Style::Informational;
}

} // namespace

MouseSettingViewController* AppDelegate::mouseSettingVC() const {
    return dynamic_cast<MouseSettingViewController*>(pages_[kKeyTag].get());
}

MineViewController* AppDelegate::mineVC() const {
    return dynamic_cast<MineViewController*>(pages_[kMineTag].get());
}

// A sheet on the main window while the user sees it; off screen (no device) the alert stands on its own,
// where it can be read.
void AppDelegate::showSheet(const SVAlertContent& content, std::function<void(int response)> completion) {
    if (!window_) {
        SVToolManager::writeLog("alert: " + content.messageText + " (" + content.informativeText + ")");
        return;
    }
    ui::Alert alert;
    alert.setAlertStyle(alertStyle(content.style));
    alert.setMessageText(content.messageText);
    alert.setInformativeText(content.informativeText);
    for (const auto& title : content.buttonTitles)
        alert.addButtonWithTitle(title);
    alert.beginSheetModalForWindow(window_->isVisible() ? window_.get() : nullptr,
                                   [completion = std::move(completion)](int response) {
                                       if (completion) completion(response);
                                   });
}

void AppDelegate::configUI() {
    chooseFirstRunLanguage();
    titleObserver_ = platform::Context::current().notificationCenter().addObserver(
        devicenote::kUpdateTitle, [this](const platform::Notification&) { configTitle(); });
    makeMainWindow();
    showLogo();
    makePages();
    selectIndex_ = kKeyTag;
    configLeftItem();
}

// The first start takes the UI language from the session's first preferred language; the choice is made
// once, whether or not a language matched.
void AppDelegate::chooseFirstRunLanguage() {
    auto& defaults = platform::Context::current().userDefaults();
    if (defaults.boolForKey(kSetSelectLanguageKey)) return;
    const auto& preferred =
        platform::Context::current().shared<platform::StringTables>().preferredLanguages();
    if (!preferred.empty()) {
        const std::string_view first = preferred.front();
        for (std::size_t i = 0; i < std::size(kFirstRunPrefixes); ++i)
            if (first.starts_with(kFirstRunPrefixes[i])) {
                SVLanguageManager::sharedInstance().setUiLanguageIndex(i);
                break;
            }
    }
    defaults.setObjectAndSynchronize(kSetSelectLanguageKey, true);
}

void AppDelegate::makeMainWindow() {
    window_ = std::make_shared<ui::Window>(ui::Rect{0, 0, kContentWidth, kContentHeight},
                                           ui::Window::Titled | ui::Window::Closable);
    window_->setTitle("Sorvane");
    auto content = std::make_shared<ui::View>();
    window_->setContentView(content);
    leftView_ = std::make_shared<ui::View>();
    leftView_->setWantsLayer(true);
    leftView_->layer().setBackgroundColor(svkit::rgb(246, 247, 248));
    rightView_ = std::make_shared<ui::View>();
    rightView_->setWantsLayer(true);
    rightView_->layer().setBackgroundColor(ui::Color::white());
    content->addSubview(leftView_);
    content->addSubview(rightView_);
    leftView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*content);
        m.top().equalTo(*content);
        m.bottom().equalTo(*content);
        m.width().equalTo(kLeftWidth);
    });
    rightView_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(*content);
        m.top().equalTo(*content);
        m.bottom().equalTo(*content);
        m.left().equalTo(leftView_->rightAnchor());
    });
    logoImageView_ = std::make_shared<ui::ImageView>();
    leftView_->addSubview(logoImageView_);
    logoImageView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(kLogoSize);
        m.centerX().equalTo(leftView_->centerXAnchor());
        m.top().equalTo(leftView_->topAnchor()).offset((kLogoBandHeight - kLogoSize.height) / 2);
    });
}

void AppDelegate::showLogo() {
    const bool chinese = SVLanguageManager::sharedInstance().uiLanguageIndex() <= 1;
    logoImageView_->setImage(chinese ? ui::Image::named("1_titleIcon_CN") : ui::Image::named("1_titleIcon"));
}

std::shared_ptr<SVBaseViewController> AppDelegate::makePage(int tag) const {
    switch (tag) {
    case kKeyTag:
        return std::make_shared<MouseSettingViewController>();
    case kSmartTag:
        return std::make_shared<SmartSettingViewController>();
    case kSoftwareTag:
        return std::make_shared<SoftwareManagerViewController>();
    case kCommandTag:
        return std::make_shared<PersonalitySettingViewController>();
    case kMineTag:
        return std::make_shared<MineViewController>();
    case kDetectionTag:
        return std::make_shared<SmartDetectionViewController>();
    case kPreferencesTag:
        return std::make_shared<PreferencesViewController>();
    default:
        return std::make_shared<LaserPenSettingViewController>();
    }
}

// All eight pages are made and loaded now, in tag order, stacked in the page pane.
void AppDelegate::makePages() {
    for (int tag = 0; tag < kPageCount; ++tag) {
        pages_[tag] = makePage(tag);
        const auto& view = pages_[tag]->view();
        rightView_->addSubview(view);
        view->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*rightView_); });
    }
}

void AppDelegate::configLeftItem() {
    if (!leftView_) return;
    for (const auto& item : btnArr_)
        item->removeFromSuperview();
    btnArr_.clear();
    std::vector<SVSidebarEntry> entries = {entryOf(kSmartTag), entryOf(kCommandTag), entryOf(kSoftwareTag)};
    const bool pointer = isPointerModel();
    entries.insert(entries.begin(), entryOf(pointer ? kPointerTag : kKeyTag));
    const auto& mouse = SVUserInfoData::sharedInstance().mouseInfoItem();
    if (mouse.deviceType() == 3) {
        entries.erase(entries.begin());
        selectIndex_ = kSmartTag;
    } else {
        selectIndex_ = pointer ? kPointerTag : kKeyTag;
    }
    if (hasPreferences(mouse.mouseType())) entries.push_back(entryOf(kPreferencesTag));
    btnConfigArr_ = std::move(entries);
    for (std::size_t i = 0; i < btnConfigArr_.size(); ++i) {
        const auto& entry = btnConfigArr_[i];
        auto item = std::make_shared<SVTabItem>();
        item->setTitleName(entry.name);
        item->setImageName(entry.icon);
        item->setWantsLayer(true);
        item->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
        item->setTag(entry.viewTag);
        item->setAction([this](ui::Control& sender) { itemClicked(static_cast<SVTabItem&>(sender)); });
        leftView_->addSubview(item);
        item->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(*leftView_);
            m.right().equalTo(*leftView_);
            m.height().equalTo(kEntryHeight);
            m.top().equalTo(leftView_->topAnchor()).offset(kLogoBandHeight + kEntryHeight * double(i));
        });
        btnArr_.push_back(item);
        if (entry.viewTag == selectIndex_) itemClicked(*item);
    }
}

void AppDelegate::itemClicked(SVTabItem& clicked) {
    for (const auto& item : btnArr_) {
        const auto entry = std::find_if(btnConfigArr_.begin(), btnConfigArr_.end(),
                                        [&](const SVSidebarEntry& e) { return e.viewTag == item->tag(); });
        const bool selected = item.get() == &clicked;
        item->layer().setBackgroundColor(selected ? svkit::kTeal : ui::Color{0, 0, 0, 0});
        item->setTitleColor(selected ? ui::Color::white() : svkit::kPrimaryText);
        // An entry given a tag the sidebar has no description for keeps its picture.
        if (entry != btnConfigArr_.end()) item->setImageName(selected ? entry->selectIcon : entry->icon);
    }
    selectIndex_ = static_cast<int>(clicked.tag());
    if (selectIndex_ < 0 || selectIndex_ >= kPageCount) return;
    for (int tag = 0; tag < kPageCount; ++tag)
        pages_[tag]->view()->setHidden(tag != selectIndex_);
    if (selectIndex_ != kMineTag) return;
    if (auto* mine = mineVC()) mine->getUserInfo();
}

void AppDelegate::manualSelectedItemWithIndex(std::size_t index) {
    if (index >= btnArr_.size()) {
        SVToolManager::writeLog("manualSelectedItemWithIndex: no entry at " + std::to_string(index) + " of " +
                                std::to_string(btnArr_.size()));
        return;
    }
    itemClicked(*btnArr_[index]);
}

void AppDelegate::configTitle() {
    if (!logoImageView_) return;
    showLogo();
    for (std::size_t i = 0; i < btnArr_.size() && i < btnConfigArr_.size(); ++i)
        btnArr_[i]->setTitleName(btnConfigArr_[i].name);
    addStatusItem();
}

// Without a device the window is shown and ordered out in the same turn, so it never reaches the screen.
void AppDelegate::openApp() {
    SVToolManager::writeLog("openApp");
    if (!window_) return;
    ui::Application::shared().activateIgnoringOtherApps(true);
    window_->makeKeyAndOrderFront();
    window_->center();
    if (!SVUserInfoData::sharedInstance().isConnect()) window_->orderOut();
}
