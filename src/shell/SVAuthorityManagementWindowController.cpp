#include "shell/SVAuthorityManagementWindowController.h"

#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/URLText.h"
#include "platform/permission/PermissionProbe.h"
#include "platform/ui/Application.h"
#include "platform/workspace/Workspace.h"
#include "shell/AppDelegate.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVTitleObserver.h"

namespace {

using L = HNLLocalizedString;

// The sections of our help page that say how this desktop grants each row's permission.
constexpr const char* kAnchors[SVAuthorityManagementWindowController::kRowCount] = {
    "Privacy_Accessibility", "Privacy_ListenEvent", "Privacy_ScreenCapture"};

struct RowTexts {
    std::string title;
    std::string description;
};

// The rows' texts in the UI language of now.
std::array<RowTexts, SVAuthorityManagementWindowController::kRowCount> localizedRows() {
    return {{{L::hnlAppLocalizedString("辅助功能"),
              L::hnlAppLocalizedString("需要\"辅助功能\"权限用于语音打字文字输入")},
             {L::hnlAppLocalizedString("输入监控"),
              L::hnlAppLocalizedString("需要\"输入监控\"权限检测鼠标\\键盘等HID设备连接状态")},
             {L::hnlAppLocalizedString("屏幕录制"),
              L::hnlAppLocalizedString("需要\"屏幕录制\"权限用于使用截图识别文字和翻译")}}};
}

constexpr const char* kAppName = "Pelmora";
constexpr const char* kHelpPage = "html/permissions.html";
constexpr const char* kGrantedImage = "xuanzhong";

constexpr ui::Color kRowColor = svkit::rgb(240, 240, 240);
constexpr ui::Color kHighlightedRowColor = svkit::rgb(210, 210, 210);

// Sizes in points, measured from the top of their container.
constexpr double kTipTop = 20;
constexpr double kTipHeight = 18;
constexpr double kMargin = 30;
constexpr double kPermissionsHeight = 300;
constexpr double kRowHeight = 70;
constexpr double kRowPitch = 100;
constexpr double kTextLeft = 10;
constexpr double kTitleTop = 15;
constexpr double kLineHeight = 16;
constexpr double kDescriptionGap = 5;
constexpr double kDescriptionWidth = 310;
constexpr ui::Size kAddSize{50, 25};
constexpr double kAddRight = 20;

// A view whose y grows downwards, so rows are placed from the top as they are described.
std::shared_ptr<ui::View> topDownView(ui::Rect frame) {
    auto view = std::make_shared<ui::View>(frame);
    view->setFlipped(true);
    return view;
}

std::shared_ptr<SVLabel> label(ui::Rect frame, double fontSize, ui::Color color) {
    auto text = std::make_shared<SVLabel>(frame);
    text->setFont(ui::Font::systemFont(fontSize));
    text->setTextColor(color);
    return text;
}

} // namespace

SVAuthorityManagementWindowController& SVAuthorityManagementWindowController::sharedInstance() {
    return platform::Context::current().shared<SVAuthorityManagementWindowController>();
}

SVAuthorityManagementWindowController::~SVAuthorityManagementWindowController() {
    if (isWindowLoaded()) window()->setDelegate(nullptr);
    auto& context = platform::Context::current();
    if (keyTap_ && context.hasService<platform::EventMonitorPort>())
        context.service<platform::EventMonitorPort>().removeMonitor(keyTap_);
}

void SVAuthorityManagementWindowController::loadWindow() {
    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, kWindowSize},
                                               ui::Window::Titled | ui::Window::Closable);
    window->center();
    setWindow(std::move(window));
}

void SVAuthorityManagementWindowController::windowDidLoad() {
    window()->setDelegate(this);
    initSubViews();
    titleObserver_ = observeTitleChanges([this] { initSubViews(); });
}

const std::shared_ptr<SVLabel>& SVAuthorityManagementWindowController::tipLabel() {
    if (!tipLabel_) {
        tipLabel_ = label(
            {kMargin, kWindowSize.height - kTipTop - kTipHeight, kWindowSize.width - 2 * kMargin, kTipHeight},
            12, svkit::kSecondaryText);
        tipLabel_->setAlignment(ui::TextAlignment::Center);
    }
    return tipLabel_;
}

const std::shared_ptr<ui::View>& SVAuthorityManagementWindowController::permissionsView() {
    if (!permissionsView_) {
        const double top = kTipTop + kTipHeight + kMargin;
        permissionsView_ = topDownView({kMargin, kWindowSize.height - top - kPermissionsHeight,
                                        kWindowSize.width - 2 * kMargin, kPermissionsHeight});
        permissionsView_->setWantsLayer(true);
        permissionsView_->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
    }
    return permissionsView_;
}

void SVAuthorityManagementWindowController::initSubViews() {
    auto& content = *window()->contentView();
    window()->setTitle(L::hnlAppLocalizedString("权限管理"));
    content.setWantsLayer(true);
    content.layer().setBackgroundColor(ui::Color::white());
    tipLabel()->setStringValue(L::hnlAppLocalizedString("请授权") + " " + kAppName + " " +
                               L::hnlAppLocalizedString("所需要的权限，以使用设备语音功能"));
    if (!tipLabel_->superview()) content.addSubview(tipLabel_);
    if (!permissionsView()->superview()) content.addSubview(permissionsView_);
    // A rebuild starts from no rows at all: a kept background button would still be recoloured by the
    // highlight of the rows that replaced it.
    for (const auto& old : std::vector(permissionsView_->subviews()))
        old->removeFromSuperview();
    btnBgViewArr_.clear();
    const auto texts = localizedRows();
    for (int row = 0; row < kRowCount; ++row)
        buildRow(row, texts[row].title, texts[row].description);
    startMonitorAuxiliaryFunction();
    startMonitorInputMonitoringPermission();
    startMonitorScreenRecordingPermission();
}

void SVAuthorityManagementWindowController::buildRow(int row, const std::string& titleText,
                                                     const std::string& descriptionText) {
    const double width = permissionsView_->bounds().width();
    auto rowView = topDownView({0, kRowPitch * row, width, kRowHeight});
    permissionsView_->addSubview(rowView);

    auto background = std::make_shared<SVButton>(rowView->bounds());
    background->setTag(row);
    background->setTitle("");
    background->setWantsLayer(true);
    background->layer().setCornerRadius(10);
    background->layer().setBackgroundColor(kRowColor);
    background->setAction([this](ui::Control& sender) { itemClicked(static_cast<SVButton&>(sender)); });
    rowView->addSubview(background);
    btnBgViewArr_.push_back(background);

    const double addLeft = width - kAddRight - kAddSize.width;
    auto title =
        label({kTextLeft, kTitleTop, addLeft - 2 * kTextLeft, kLineHeight}, 12, svkit::kSecondaryText);
    title->setStringValue(titleText);
    rowView->addSubview(title);
    auto description =
        label({kTextLeft, kTitleTop + kLineHeight + kDescriptionGap, kDescriptionWidth, kLineHeight}, 10,
              svkit::kPrimaryText);
    description->setLineBreakMode(ui::LineBreakMode::CharWrapping);
    description->setStringValue(kAppName + descriptionText);
    rowView->addSubview(description);

    auto add = std::make_shared<SVButton>(
        ui::Rect{addLeft, (kRowHeight - kAddSize.height) / 2, kAddSize.width, kAddSize.height});
    add->setTag(row);
    add->setWantsLayer(true);
    add->layer().setCornerRadius(5);
    add->setFont(ui::Font::systemFont(10));
    add->setTitleColor(ui::Color::white());
    add->setAction([this](ui::Control& sender) { selectBtnClicked(static_cast<SVButton&>(sender)); });
    rowView->addSubview(add);
    addButtons_[row] = add;
    showState(row, false);
    if (row == 0) itemClicked(*background);
}

void SVAuthorityManagementWindowController::showState(int row, bool granted) {
    if (!granted) isAllOpenAuthority_ = false;
    const auto& button = addButtons_[row];
    if (!button) return;
    button->setImage(granted ? std::optional(ui::Image::named(kGrantedImage)) : std::nullopt);
    button->layer().setBackgroundColor(granted ? ui::Color{0, 0, 0, 0} : svkit::kTeal);
    button->setTitle(granted ? "" : L::hnlAppLocalizedString("添加"));
}

void SVAuthorityManagementWindowController::itemClicked(const SVButton& rowButton) {
    for (const auto& button : btnBgViewArr_)
        button->layer().setBackgroundColor(button.get() == &rowButton ? kHighlightedRowColor : kRowColor);
}

void SVAuthorityManagementWindowController::selectBtnClicked(const SVButton& addButton) {
    selectAuthorityWithIndex(addButton.tag());
}

void SVAuthorityManagementWindowController::selectAuthorityWithIndex(std::int64_t index) {
    if (index < 0 || index >= kRowCount) return;
    auto& context = platform::Context::current();
    if (!context.hasService<platform::Workspace>()) return;
    const std::string page = platform::URLText::fileURL(context.paths().resource(kHelpPage));
    context.service<platform::Workspace>().openURL(page + "#" + kAnchors[index]);
}

namespace {

// Without a probe (a build that installs none) nothing is asked for, as before the window existed.
template <class Question> bool granted(Question question) {
    auto& context = platform::Context::current();
    if (!context.hasService<platform::PermissionProbe>()) return true;
    return (context.service<platform::PermissionProbe>().*question)();
}

} // namespace

void SVAuthorityManagementWindowController::startMonitorAuxiliaryFunction() {
    const bool trusted = granted(&platform::PermissionProbe::isAccessibilityTrusted);
    showState(0, trusted);
    if (trusted && !isAllowAuxiliaryFunction_) installKeyTap();
}

void SVAuthorityManagementWindowController::installKeyTap() {
    isAllowAuxiliaryFunction_ = true;
    auto& context = platform::Context::current();
    if (context.hasService<platform::EventMonitorPort>())
        keyTap_ = context.service<platform::EventMonitorPort>().addGlobalMonitor(
            platform::eventMaskFor(platform::EventType::KeyDown),
            [](const platform::InputEvent& event) { AppDelegate::keyDownTapCallback(event); });
    SVToolManager::writeLog(keyTap_ ? "Success to create event tap" : "Failed to create event tap");
}

void SVAuthorityManagementWindowController::startMonitorInputMonitoringPermission() {
    showState(1, granted(&platform::PermissionProbe::isInputMonitoringGranted));
}

void SVAuthorityManagementWindowController::startMonitorScreenRecordingPermission() {
    showState(2, granted(&platform::PermissionProbe::isScreenRecordingGranted));
}

void SVAuthorityManagementWindowController::checkPermission(bool showWindow) {
    isAllOpenAuthority_ = true;
    startMonitorAuxiliaryFunction();
    startMonitorInputMonitoringPermission();
    startMonitorScreenRecordingPermission();
    if (isAllOpenAuthority_ || !showWindow) return;
    // The first read of the window builds the rows, which checks once more.
    window()->makeKeyAndOrderFront();
    ui::Application::shared().activateIgnoringOtherApps(true);
}

void SVAuthorityManagementWindowController::showWindow() {
    const bool wasKey = isWindowLoaded() && window()->isKeyWindow();
    ui::Application::shared().activateIgnoringOtherApps(true);
    ui::WindowController::showWindow();
    // Becoming key checks again; a window that already was key does not become key again.
    if (wasKey) checkPermission(false);
}

void SVAuthorityManagementWindowController::windowDidBecomeKey(ui::Window&) {
    checkPermission(false);
}
