#include "settings/MouseSettingViewController.h"

#include "General/QZKit/NSImage+QZ.h"
#include "General/QZKit/QZMake.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVResetCustomerKeyScene.h"
#include "device/DeviceNotifications.h"
#include "device/update/SVOTAUpdateManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/SafeFileName.h"
#include "platform/foundation/TextNumber.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVModelInfoFields.h"
#include "settings/SVSettingStyle.h"
#include "settings/SystemLanguageView.h"
#include "shell/AppDelegate.h"
#include "shell/SVAuthorityManagementWindowController.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVScrollPage.h"
#include "translate/SVAIWindowTool.h"

#include <algorithm>

namespace {

constexpr const char* kUpdateMouseSetting = "kUpdateMouseSettingNotification";
constexpr const char* kStoredLayoutKey = "kMouseSettingArrKey";
constexpr const char* kSelectedLanguageKey = "isSelectedLanguage";
constexpr std::uint64_t kEnglish = 2;
constexpr double kButtonFont = 16;
// AppKit's bold weight.
constexpr double kBold = 0.4;
constexpr double kAIBorderWidth = 2;
constexpr double kAICornerRadius = 10;
// The product without a DPI row, the one whose function switch hides the keys, the RGB product.
constexpr const char* kNoDpiProduct = "201";
constexpr std::int64_t kSwitchedProduct = 260;
constexpr const char* kRgbProduct = "41";
constexpr const char* kEnglishProduct = "114";
// The receiver that offers no report rate.
constexpr std::int64_t kNoRateVid = 0x248A;
constexpr std::int64_t kNoRatePid = 0x61AB;

SVUserInfoData& user() {
    return SVUserInfoData::sharedInstance();
}

platform::UserDefaults& defaults() {
    return platform::Context::current().userDefaults();
}

bool showsRgb() {
    return user().productCode() == kRgbProduct || user().isAmbientLightSwitch();
}

MouseSettingModel oneRowGroup(MouseSettingModel group, const char* rowName) {
    group.childs().resize(1);
    group.childs().front().setName(svsetting::text(rowName));
    return group;
}

} // namespace

MouseSettingViewController::MouseSettingViewController()
    : mouseModelSettingModel_(std::make_shared<const MouseModelSettingModel>()),
      auxiliarySetModel_(MouseSettingModel::createMouseAuxiliarySetModel()),
      dpiSource_(oneRowGroup(MouseSettingModel::createMouseDPIModel(), "DPI")),
      rateSource_(oneRowGroup(MouseSettingModel::createMouseAuxiliarySetModel(), "回报率")) {}

MouseSettingViewController::~MouseSettingViewController() = default;

void MouseSettingViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void MouseSettingViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configData();
    configUI();
    configTitle();
}

const std::shared_ptr<MouseSettingList>& MouseSettingViewController::mouseSettingArr() {
    if (mouseSettingArr_) return mouseSettingArr_;
    mouseSettingArr_ = std::make_shared<MouseSettingList>();
    const auto stored = defaults().stringForKey(kStoredLayoutKey);
    if (!stored) return mouseSettingArr_;
    const auto json = nlohmann::ordered_json::parse(*stored, nullptr, false);
    if (json.is_array())
        *mouseSettingArr_ = MouseSettingModel::fieldList().listFromJson(json);
    else
        platform::Log::write("key-function page: the stored key layout is unreadable; starting empty");
    return mouseSettingArr_;
}

void MouseSettingViewController::configData() {
    isScrollTop_ = true;
    getCustomerKey();
    auto& centre = platform::Context::current().notificationCenter();
    const auto observe = [&](const char* name, void (MouseSettingViewController::*handler)()) {
        observers_.add(
            centre.addObserver(name, [this, handler](const platform::Notification&) { (this->*handler)(); }));
    };
    observe(kUpdateMouseSetting, &MouseSettingViewController::updateCustomerKey);
    observe(devicenote::kHadUSBInfo, &MouseSettingViewController::hadUSBInfoNotification);
    observe(devicenote::kUpdateLightingEffects, &MouseSettingViewController::updateLightingEffects);
    observe(devicenote::kUpdateFunction, &MouseSettingViewController::configUI);
    observe(devicenote::kUpdateDPIItem, &MouseSettingViewController::configUI);
    observe(devicenote::kUpdateReportRateItem, &MouseSettingViewController::configUI);
}

std::shared_ptr<SVButton> MouseSettingViewController::makeIconButton(const char* image) {
    auto button = std::make_shared<SVButton>();
    button->setTitle("");
    button->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    button->setImage(ui::Image::named(image));
    view()->addSubview(button);
    return button;
}

std::shared_ptr<SVButton> MouseSettingViewController::makeTitledButton(bool bordered) {
    auto button = std::make_shared<SVButton>();
    button->setFont(ui::Font::systemFont(kButtonFont, kBold));
    button->setTitleColor(svkit::kTeal);
    button->setWantsLayer(true);
    button->layer().setBackgroundColor(ui::Color::white());
    button->layer().setBorderColor(svkit::kTeal);
    if (bordered) {
        button->layer().setBorderWidth(kAIBorderWidth);
        button->layer().setCornerRadius(kAICornerRadius);
    }
    button->setHighlightTitleColor(ui::Color::white());
    button->setHighlightBorderColor(ui::Color::white());
    button->setHighlightBackGroundColor(svkit::kTeal);
    view()->addSubview(button);
    return button;
}

void MouseSettingViewController::makeControls() {
    if (contentView_) return;
    auto page = makeScrollPage(*view(), kTopInset, true, kSideInset);
    scrollView_ = std::move(page.scrollView);
    contentView_ = std::move(page.contentView);
    mouseTypeImageView_ = std::make_shared<ui::ImageView>();
    mouseTypeImageView_->setImageScaling(ui::ImageView::Scaling::ProportionallyDown);
    view()->addSubview(mouseTypeImageView_);
    imageLoader_.emplace(mouseTypeImageView_);
    enterAIBtn_ = makeTitledButton(true);
    enterAIBtn_->setAction([this](ui::Control&) { enterAIBtnClicked(); });
    resetKeyFunctionBtn_ = makeTitledButton(false);
    resetKeyFunctionBtn_->setAction([this](ui::Control&) { resetKeyFunctionBtnClicked(); });
    permissionBtn_ = makeIconButton("1_shezhi");
    permissionBtn_->setAction([this](ui::Control&) { permissionBtnClicked(); });
    refreshBtn_ = makeIconButton("1_shuaxin");
    refreshBtn_->setAction([this](ui::Control&) { refreshBtnClicked(); });
    rgbBtn_ = makeIconButton(svsetting::kSwitchOffImage);
    rgbBtn_->setAction([this](ui::Control&) { rgbBtnClicked(); });
    rgbLabel_ = svsetting::makeLabel(kButtonFont);
    view()->addSubview(rgbLabel_);
    layOutControls();
}

void MouseSettingViewController::layOutControls() {
    const ui::View& page = *view();
    mouseTypeImageView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(kPictureSize);
        m.right().equalTo(page.rightAnchor()).offset(-kPictureRight);
        m.top().equalTo(page.topAnchor()).offset(kPictureTop);
    });
    enterAIBtn_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(mouseTypeImageView_->centerXAnchor());
        m.bottom().equalTo(mouseTypeImageView_->topAnchor()).offset(-kButtonGap);
        m.width().greaterThanOrEqualTo(kButtonMinSize.width);
        m.height().equalTo(kButtonMinSize.height);
    });
    resetKeyFunctionBtn_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(mouseTypeImageView_->centerXAnchor());
        m.top().equalTo(mouseTypeImageView_->bottomAnchor()).offset(kButtonGap);
        m.width().greaterThanOrEqualTo(kButtonMinSize.width);
        m.height().equalTo(kButtonMinSize.height);
    });
    permissionBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(page.rightAnchor()).offset(-kCornerGap);
        m.top().equalTo(page.topAnchor()).offset(kCornerGap);
        m.size().equalTo(kIconButtonSize);
    });
    refreshBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(permissionBtn_->leftAnchor()).offset(-kCornerGap);
        m.top().equalTo(page.topAnchor()).offset(kCornerGap);
        m.size().equalTo(kIconButtonSize);
    });
    rgbBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(refreshBtn_->leftAnchor()).offset(-kCornerGap);
        m.centerY().equalTo(refreshBtn_->centerYAnchor());
        m.size().equalTo(svsetting::kSwitchSize);
    });
    rgbLabel_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rgbBtn_->leftAnchor()).offset(-kRgbLabelGap);
        m.centerY().equalTo(rgbBtn_->centerYAnchor());
        m.height().equalTo(kRgbLabelHeight);
    });
}

void MouseSettingViewController::configTitle() {
    makeControls();
    rgbLabel_->setStringValue(svsetting::text("RGB"));
    enterAIBtn_->setTitle(svsetting::text("进入AI智能创作"));
    const std::string auxiliaryTitle = svsetting::text("辅助设置");
    auxiliarySetModel_.setName(auxiliaryTitle);
    // The list holds the group as the last rebuild appended it.
    for (auto& group : *mouseSettingArr())
        if (group.key() == kAuxiliaryKey) group.setName(auxiliaryTitle);
    resetKeyFunctionBtn_->setTitle(svsetting::text("重置按键功能"));
    showProductImage();
}

void MouseSettingViewController::showsRgbSwitch(bool shown) {
    rgbLabel_->setHidden(!shown);
    rgbBtn_->setHidden(!shown);
}

void MouseSettingViewController::switchToEnglish() {
    auto& languages = SVLanguageManager::sharedInstance();
    languages.setUiLanguageIndex(kEnglish);
    languages.shouldRefreshData();
    platform::Context::current().notificationCenter().post(devicenote::kUpdateTitle);
}

void MouseSettingViewController::forceEnglishOnce() {
    if (defaults().boolForKey(kSelectedLanguageKey)) return;
    defaults().setBool(kSelectedLanguageKey, true);
    defaults().synchronize();
    switchToEnglish();
}

void MouseSettingViewController::takeBackAuxiliaryGroup() {
    auto& list = *mouseSettingArr();
    const auto found = std::find_if(list.begin(), list.end(), [](const MouseSettingModel& group) {
        return group.key() == kAuxiliaryKey;
    });
    if (found == list.end()) return;
    auto& rows = found->childs();
    if (rows.size() == std::size_t(auxiliaryHasDpi_) + std::size_t(auxiliaryHasRate_)) {
        if (auxiliaryHasDpi_) dpiSettingModel() = rows.front();
        if (auxiliaryHasRate_) reportRateSettingModel() = rows.back();
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const MouseSettingModel& group) { return group.key() == kAuxiliaryKey; }),
               list.end());
}

void MouseSettingViewController::fillAuxiliaryGroup() {
    auto& rows = auxiliarySetModel_.childs();
    rows.clear();
    auxiliaryHasDpi_ = user().productCode() != kNoDpiProduct;
    if (auxiliaryHasDpi_) {
        dpiSource_.updateDPIItems();
        rows.push_back(dpiSettingModel());
    }
    const auto& rates = user().reportRateArr();
    const auto& receiver = HIDDevice::sharedManager();
    const bool rateless = receiver.currentVid() == kNoRateVid && receiver.currentPid() == kNoRatePid;
    auxiliaryHasRate_ = rates && rates->is_array() && !rates->empty() && !rateless;
    if (auxiliaryHasRate_) {
        rateSource_.updateAuxiliarySetItems();
        rows.push_back(reportRateSettingModel());
    }
    if (!rows.empty()) mouseSettingArr()->push_back(auxiliarySetModel_);
}

double MouseSettingViewController::buildGroups() {
    const auto& list = mouseSettingArr();
    const bool switchedOff =
        platform::integerValue(user().productCode()) == kSwitchedProduct && !user().funcSwitch();
    groupViews_.clear();
    double offset = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto group = KeySettingView::create();
        group->setMouseModelSettingModel(mouseModelSettingModel_);
        group->setEditorHost(view());
        group->setModel(SVKeyLayoutHandle(list, layoutRevision_, i));
        contentView_->addSubview(group);
        group->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(contentView_->leftAnchor());
            m.right().equalTo(contentView_->rightAnchor()).offset(-kPictureSpace);
            m.top().equalTo(contentView_->topAnchor()).offset(offset);
            m.height().equalTo(group->viewHeight());
        });
        group->setHidden(switchedOff);
        offset += group->viewHeight() + kGroupGap;
        groupViews_.push_back(std::move(group));
    }
    return offset;
}

void MouseSettingViewController::configUI() {
    user().setIsHaveGPT(false);
    makeControls();
    rgbLabel_->setStringValue(svsetting::text("RGB"));
    showsRgbSwitch(showsRgb());
    if (showsRgb()) forceEnglishOnce();
    takeBackAuxiliaryGroup();
    fillAuxiliaryGroup();
    newLayoutRevision();
    for (const auto& subview : std::vector(contentView_->subviews()))
        subview->removeFromSuperview();
    const double stacked = buildGroups();
    contentView_->setFrame(
        {0, 0, contentView_->frame().size.width, std::max(stacked, scrollView_->frame().height())});
    if (isScrollTop_) scrollView_->scrollToTop();
    const bool disabled = user().isDisableDevice();
    contentView_->setHidden(disabled);
    mouseTypeImageView_->setHidden(disabled);
    enterAIBtn_->setHidden(disabled || !user().isHaveGPT());
}

void MouseSettingViewController::hadUSBInfoNotification() {
    isScrollTop_ = true;
    getCustomerKey();
    auto& updates = SVOTAUpdateManager::sharedInstance();
    updates.checkOTAInfo();
    updates.checkDongleOTAInfo();
    if (user().productCode() == kEnglishProduct &&
        !defaults().boolForKey(SystemLanguageView::kManualSelectKey))
        switchToEnglish();
    platform::Context::current().runLoop().runOnMain([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) showsRgbSwitch(showsRgb());
    });
}

void MouseSettingViewController::updateCustomerKey() {
    isScrollTop_ = false;
    getCustomerKey();
}

void MouseSettingViewController::updateLightingEffects() {
    makeControls();
    const bool on = user().rgbSwitch();
    qz_setIsOn(*rgbBtn_, on);
    rgbBtn_->setImage(ui::Image::named(on ? svsetting::kSwitchOnImage : svsetting::kSwitchOffImage));
}

std::string MouseSettingViewController::productImagePath() {
    const std::string name = platform::safeBaseName(user().productCode() + "_" + user().sno().value_or(""));
    if (name.empty()) return {};
    return SVToolManager::getFilePath("/" + name + ".png");
}

void MouseSettingViewController::showProductImage() {
    SVToolManager::writeLog("showProductImage");
    makeControls();
    const std::string code = SVLanguageManager::sharedInstance().readUILanguageCode();
    // A later entry for the language replaces an earlier one, so only the last is fetched.
    std::string address;
    for (const auto& entry : imagesArr_) {
        const auto& pictures = svmodelinfo::field(entry, code.c_str());
        if (pictures.is_array() && !pictures.empty())
            address = svmodelinfo::readText(svmodelinfo::field(pictures.front(), "img"), address);
    }
    if (imagesArr_.empty()) {
        imageLoader_->cancel();
        mouseTypeImageView_->setImage(std::nullopt);
        return;
    }
    if (address.empty()) return;
    imageLoader_->load(address, kPlaceholderImage,
                       [this, alive = std::weak_ptr<bool>(alive_)](bool success, const ui::Image& image) {
                           if (alive.lock()) productImageLoaded(success, image);
                       });
}

void MouseSettingViewController::productImageLoaded(bool success, const ui::Image& image) {
    const std::string path = productImagePath();
    if (success && !path.empty()) {
        NSImageQZ::qz_writeToFileAsPNG(image, path);
    } else if (!success && !path.empty()) {
        bool read = false;
        const std::string data = platform::readWholeFile(path, read);
        if (read)
            if (auto copy = SVURLImageLoader::decode(data, path)) mouseTypeImageView_->setImage(*copy);
    }
    SVToolManager::writeLog("showProductImage---显示产品图片");
}

void MouseSettingViewController::refreshBtnClicked() {
    getCustomerKey();
    SVAIWindowTool::sharedInstance().refresh();
}

void MouseSettingViewController::resetKeyFunctionBtnClicked() {
    auto scene = std::make_shared<SVResetCustomerKeyScene>();
    scene->setSn(user().mouseInfoItem().sn());
    scene->setUserModelId(mouseModelSettingModel_->modelId().value_or(""));
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(scene, [](bool success, const SVHttpResult&) {
        if (success) platform::Context::current().notificationCenter().post(kUpdateMouseSetting);
    });
}

void MouseSettingViewController::permissionBtnClicked() {
    AppDelegate::authorityManagementWindowController().showWindow();
}

void MouseSettingViewController::rgbBtnClicked() {
    const bool on = svsetting::settleSwitch(*rgbBtn_);
    user().setRgbSwitch(on);
    auto& commands = SVHidCommandManager::sharedInstance();
    if (on)
        commands.sendOpenRGBData();
    else
        commands.sendCloseRGBData();
}

void MouseSettingViewController::enterAIBtnClicked() {
    SVAIWindowTool::sharedInstance().showInWindow();
}
