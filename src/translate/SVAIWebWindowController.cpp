#include "translate/SVAIWebWindowController.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SafeFileName.h"
#include "platform/foundation/URLText.h"
#include "platform/ui/OpenPanel.h"
#include "platform/ui/SavePanel.h"
#include "platform/ui/Slider.h"
#include "platform/workspace/Workspace.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTextField.h"
#include "shell/widgets/SVTitleObserver.h"
#include "translate/SVAIDownloadFile.h"
#include "translate/SVAIPageChooser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// The window is ours to choose: a plain titled window the size of a small browser page.
constexpr ui::Size kContentSize{1000, 720};
constexpr const char* kTitle = "AI";
constexpr double kTopStrip = 1;
constexpr double kBottomBarHeight = 60;

// Responses of these types are files the page offers, fetched by our own download instead of shown.
constexpr std::array<const char*, 6> kDownloadTypes = {
    "application/octet-stream", "image/png",       "image/jpeg", "text/markdown",
    "application/zip",          "attachment/file",
};
constexpr const char* kExcelType = "application/vnd.ms-excel";

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

// What the log shows of an address: signatures and the scrambled token live in the query and fragment.
std::string logged(const std::string& url) {
    return platform::URLText::withoutQuery(url);
}

void writeLog(const char* operation, const std::string& subject) {
    SVToolManager::writeLog(std::string(operation) + ":" + subject);
}

void writeLog(const char* operation, const std::string& subject, const ui::WebView& view) {
    SVToolManager::writeLog(std::string(operation) + ":" + subject + ",webView=" + logged(view.url()));
}

std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// The share is worked out in single precision, as the tip has always shown it; with no announced length
// there is no share to show.
void showProgressTip(std::int64_t received, std::int64_t expected) {
    const float percent = 100.0f * static_cast<float>(received) / static_cast<float>(expected);
    char text[64];
    std::snprintf(text, sizeof text, "已下载%.2f%%", static_cast<double>(percent));
    SVPopupWindowTool::sharedInstance().showTipMessage(text, "download");
}

std::shared_ptr<SVButton> imageButton(ui::Size size, const char* image) {
    auto button = std::make_shared<SVButton>(ui::Rect{{0, 0}, size});
    button->setImage(ui::Image::named(image));
    return button;
}

} // namespace

SVAIWebWindowController::~SVAIWebWindowController() {
    *alive_ = false;
    for (auto* view : {aiWebView_.get(), pptWebView_.get()}) {
        if (!view) continue;
        view->setNavigationDelegate(nullptr);
        view->setUIDelegate(nullptr);
        view->setScriptMessageHandler(nullptr);
    }
    if (isWindowLoaded()) window()->setDelegate(nullptr);
}

void SVAIWebWindowController::loadWindow() {
    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, kContentSize},
                                               ui::Window::Titled | ui::Window::Closable |
                                                   ui::Window::Miniaturizable | ui::Window::Resizable);
    window->setTitle(kTitle);
    window->center();
    setWindow(window);
}

void SVAIWebWindowController::windowDidLoad() {
    window()->setDelegate(this);
    bottomView()->setHidden(true);
    titleObserver_ = observeTitleChanges([this] { refresh(); });
}

// Closing by the title bar counts as hiding: later voice results are pasted instead of going to a page
// nobody sees.
void SVAIWebWindowController::windowWillClose(ui::Window&) {
    AppDelegate::sharedInstance().setIsShowAIWindow(false);
}

void SVAIWebWindowController::initSubViews() {
    window();
    if (SVUserInfoData::sharedInstance().isDisableDevice() || isCompleteLoad_) return;
    changeWebBtnClicked(*aiBtn());
    aiBtn_->setHidden(true);
    pptBtn_->setHidden(true);
    const SVAIPage page = SVAIPageChooser::choosePage();
    if (page.kind == SVAIPage::Kind::Address) aiWebView_->load(page.url);
    if (page.kind == SVAIPage::Kind::File) aiWebView_->loadFileURL(page.url, page.readAccessURL);
    addBottomBarControls();
    isCompleteLoad_ = true;
}

void SVAIWebWindowController::refresh() {
    isCompleteLoad_ = false;
    initSubViews();
}

void SVAIWebWindowController::changeWebBtnClicked(const ui::Control& button) {
    const bool ai = &button == aiBtn().get();
    if (!ai && &button != pptBtn().get()) return;
    pptBtn();
    aiWebView()->setHidden(!ai);
    pptWebView()->setHidden(ai);
    styleTab(*aiBtn_, ai);
    styleTab(*pptBtn_, !ai);
}

void SVAIWebWindowController::styleTab(SVButton& tab, bool selected) {
    tab.setWantsLayer(true);
    tab.setTitleColor(selected ? ui::Color::white() : svkit::kPrimaryText);
    tab.layer().setBackgroundColor(selected ? std::optional(svkit::kTeal) : std::nullopt);
}

const std::shared_ptr<ui::WebView>& SVAIWebWindowController::aiWebView() {
    makeWebViews();
    return aiWebView_;
}

const std::shared_ptr<ui::WebView>& SVAIWebWindowController::pptWebView() {
    makeWebViews();
    return pptWebView_;
}

void SVAIWebWindowController::makeWebViews() {
    if (aiWebView_) return;
    auto content = window()->contentView();
    ui::WebViewConfiguration ai{.userAgent = kUserAgent,
                                .scriptMessageNames = {"fileSelected"},
                                .allowFileAccessFromFileURLs = true,
                                .javaScriptCanOpenWindowsAutomatically = true,
                                .persistentDataStore = true};
    ui::WebViewConfiguration ppt = ai;
    ppt.userAgent.clear();
    ppt.scriptMessageNames = {"blobHandler"};
    for (auto [view, configuration] : {std::pair{&aiWebView_, &ai}, std::pair{&pptWebView_, &ppt}}) {
        *view = std::make_shared<ui::WebView>(content->bounds(), *configuration);
        (*view)->setNavigationDelegate(this);
        (*view)->setUIDelegate(this);
        (*view)->setScriptMessageHandler(this);
        content->addSubview(*view);
        (*view)->make([&](ui::ConstraintMaker& make) {
            make.edges().equalTo(*content).insets({kTopStrip, 0, 0, 0});
        });
    }
}

const std::shared_ptr<SVButton>& SVAIWebWindowController::aiBtn() {
    if (!aiBtn_) {
        aiBtn_ = std::make_shared<SVButton>(ui::Rect{{0, 0}, kTabSize});
        aiBtn_->setTitle(text("AI智能写作"));
        aiBtn_->setAction([this](ui::Control& sender) { changeWebBtnClicked(sender); });
        window()->contentView()->addSubview(aiBtn_);
    }
    return aiBtn_;
}

const std::shared_ptr<SVButton>& SVAIWebWindowController::pptBtn() {
    if (!pptBtn_) {
        pptBtn_ = std::make_shared<SVButton>(ui::Rect{{kTabSize.width, 0}, kTabSize});
        pptBtn_->setTitle(text("PPT"));
        pptBtn_->setAction([this](ui::Control& sender) { changeWebBtnClicked(sender); });
        window()->contentView()->addSubview(pptBtn_);
    }
    return pptBtn_;
}

const std::shared_ptr<ui::View>& SVAIWebWindowController::bottomView() {
    if (!bottomView_) {
        auto content = window()->contentView();
        bottomView_ =
            std::make_shared<ui::View>(ui::Rect{0, 0, content->bounds().size.width, kBottomBarHeight});
        content->addSubview(bottomView_);
        auto line = std::make_shared<ui::View>(ui::Rect{});
        line->setWantsLayer(true);
        line->layer().setBackgroundColor(svkit::rgb(211, 211, 211));
        bottomView_->addSubview(line);
        line->make([&](ui::ConstraintMaker& make) {
            make.left().equalTo(*bottomView_);
            make.right().equalTo(*bottomView_);
            make.top().equalTo(*bottomView_);
            make.height().equalTo(1);
        });
        bottomView_->make([&](ui::ConstraintMaker& make) {
            make.left().equalTo(*content);
            make.right().equalTo(*content);
            make.bottom().equalTo(*content);
            make.height().equalTo(kBottomBarHeight);
        });
    }
    return bottomView_;
}

const std::shared_ptr<SVTextField>& SVAIWebWindowController::questionTextField() {
    if (!questionTextField_) {
        questionTextField_ = std::make_shared<SVTextField>(ui::Rect{0, 0, 400, 30});
        questionTextField_->setFont(ui::Font::systemFont(14));
        questionTextField_->setTextColor(svkit::kPrimaryText);
        questionTextField_->setPlaceholderString(text("请输入内容"));
    }
    return questionTextField_;
}

// The bar's controls, left to right; nothing shows the bar, so they only need to be there and wired.
void SVAIWebWindowController::addBottomBarControls() {
    if (slider_) return;
    slider_ = std::make_shared<ui::Slider>(ui::Rect{20, 15, 100, 30});
    slider_->setMinValue(14);
    slider_->setMaxValue(50);
    slider_->setDoubleValue(14);
    slider_->setAction([this](ui::Control&) {
        callJSFuncion("fontSizeChange(" + std::to_string(static_cast<int>(slider_->doubleValue())) + ")");
    });
    auto label = ui::TextField::labelWithString(text("关联上下文"));
    label->setFrame({160, 15, 90, 30});
    label->setFont(ui::Font::systemFont(16));
    label->setTextColor(svkit::kPrimaryText);
    contextBtn_ = imageButton({39, 29}, "2_switch_on_icon");
    contextBtn_->setState(ui::StateValue::On);
    contextBtn_->setAction([this](ui::Control&) {
        const bool on = contextBtn_->state() == ui::StateValue::On;
        contextBtn_->setImage(ui::Image::named(on ? "2_switch_on_icon" : "2_switch_off_icon"));
        callJSFuncion(on ? "switchChange(2)" : "switchChange(1)");
    });
    sendBtn_ = imageButton({40, 40}, "btn_go");
    sendBtn_->setAction([this](ui::Control&) { requestChatGPT(questionTextField()->stringValue()); });
    clearBtn_ = imageButton({40, 40}, "clear");
    clearBtn_->setAction([this](ui::Control&) { callJSFuncion("clearBox()"); });
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             slider_, label, contextBtn_, questionTextField(), sendBtn_, clearBtn_})
        bottomView()->addSubview(view);
}

std::string SVAIWebWindowController::escapedForScript(const std::string& question) {
    std::string out;
    for (std::size_t i = 0; i < question.size(); ++i) {
        const char c = question[i];
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (question.compare(i, 3, "\xE2\x80\xA8") == 0 ||
                   question.compare(i, 3, "\xE2\x80\xA9") == 0) {
            // U+2028 and U+2029 end a line inside a script string too.
            out += question[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void SVAIWebWindowController::requestChatGPT(const std::string& question) {
    callJSFuncion(SVAIPageChooser::sendScript(escapedForScript(question)));
    questionTextField()->setStringValue("");
}

void SVAIWebWindowController::callJSFuncion(const std::string& script) {
    aiWebView()->evaluateJavaScript(script);
}

bool SVAIWebWindowController::isDownloadMimeType(const std::string& mimeType) {
    return mimeType.starts_with("application/vnd") ||
           std::find(kDownloadTypes.begin(), kDownloadTypes.end(), mimeType) != kDownloadTypes.end();
}

void SVAIWebWindowController::decidePolicyForNavigationAction(
    ui::WebView& view, const ui::NavigationAction& action,
    std::function<void(ui::NavigationActionPolicy)> decide) {
    writeLog("decidePolicyForNavigationAction", logged(action.url), view);
    decide(action.type == ui::NavigationType::LinkActivated ? ui::NavigationActionPolicy::Download
                                                            : ui::NavigationActionPolicy::Allow);
}

void SVAIWebWindowController::decidePolicyForNavigationResponse(
    ui::WebView& view, const ui::NavigationResponse& response,
    std::function<void(ui::NavigationResponsePolicy)> decide) {
    writeLog("decidePolicyForNavigationResponse", logged(response.url), view);
    mimeType_ = response.mimeType;
    if (!isDownloadMimeType(response.mimeType)) return decide(ui::NavigationResponsePolicy::Allow);
    decide(ui::NavigationResponsePolicy::Cancel);
    startOwnDownload(response.url);
}

// Our own fetch of a file the page offers: into the Documents folder under a free name, then offered to
// the user, with a progress tip while the length is known and the 100 % tip when the file has arrived.
void SVAIWebWindowController::startOwnDownload(const std::string& url) {
    platform::HttpRequest request;
    request.url = url;
    request.timeout = SVHttpRequestManager::kDefaultTimeout;
    request.onProgress = [alive = alive_](std::int64_t received, std::int64_t expected) {
        if (*alive && expected > 0) showProgressTip(received, expected);
    };
    const std::string mime = mimeType_;
    const std::string documents = platform::Context::current().paths().documents();
    SVHttpRequestManager::sharedInstance().downloadTaskWithRequest(
        std::move(request),
        [mime, url, documents](const std::string& suggested) {
            return SVAIDownloadFile::freePath(documents, SVAIDownloadFile::fileName(suggested, mime, url));
        },
        [this, alive = alive_, mime, url](bool success, const std::variant<std::string, SVError>& result) {
            if (!*alive) return;
            if (!success) return writeLog("downloadTaskWithRequest", "failed " + logged(url));
            SVPopupWindowTool::sharedInstance().showTipMessage("已下载100%", "download");
            const std::string& path = std::get<std::string>(result);
            saveFileWithLocation(path, mime, std::filesystem::path(path).filename().string());
        });
}

void SVAIWebWindowController::navigationActionDidBecomeDownload(ui::WebView&, const ui::NavigationAction&,
                                                                ui::WebDownload& download) {
    writeLog("navigationActionDidBecomeDownload", logged(download.url()));
    download.setDelegate(this);
}

void SVAIWebWindowController::navigationResponseDidBecomeDownload(ui::WebView&, const ui::NavigationResponse&,
                                                                  ui::WebDownload& download) {
    writeLog("navigationResponseDidBecomeDownload", logged(download.url()));
    download.setDelegate(this);
}

void SVAIWebWindowController::decideDestination(ui::WebDownload&, const std::string& suggestedFilename,
                                                std::function<void(std::string path)> completion) {
    std::string name = platform::safeBaseName(suggestedFilename);
    if (name.empty()) name = "download";
    completion(SVAIDownloadFile::freePath(platform::Context::current().paths().temporary(), name));
}

// The engine's download is offered only once it is whole, never as a partial file.
void SVAIWebWindowController::downloadDidFinish(ui::WebDownload& download) {
    const std::string stored = std::filesystem::path(download.destination()).filename().string();
    const std::string name = NSStringQZ::URLDecodedStringWithEncodedStr(stored).value_or(stored);
    saveFileWithLocation(download.destination(), mimeType_, name);
}

void SVAIWebWindowController::saveFileWithLocation(const std::string& location, const std::string& mimeType,
                                                   const std::string& fileName) {
    auto panel = ui::SavePanel::savePanel();
    panel->setNameFieldStringValue(fileName);
    const bool excel = mimeType == kExcelType;
    panel->beginSheetModalForWindow(
        window().get(), [panel, location, excel](ui::SavePanel::Response response) {
            if (response != ui::SavePanel::Response::OK || panel->path().empty()) return;
            const std::string error = SVAIDownloadFile::copyReplacing(location, panel->path());
            auto& tips = SVPopupWindowTool::sharedInstance();
            if (error.empty())
                tips.showTipMessage(excel ? "下载完成" : "导出完成", "success_icon");
            else
                tips.showTipMessage((excel ? "下载失败，error=" : "导出失败，error=") + error, "error_icon");
            SVToolManager::deleteFileWithPath(location);
        });
}

void SVAIWebWindowController::didFinishNavigation(ui::WebView&, const std::string& url) {
    writeLog("didFinishNavigation", logged(url));
}

void SVAIWebWindowController::didFailProvisionalNavigation(ui::WebView&, const std::string& error) {
    writeLog("didFailProvisionalNavigation", error);
}

void SVAIWebWindowController::createWebView(ui::WebView& view, const ui::NavigationAction& action) {
    writeLog("createWebView", logged(action.url), view);
    openNewWindowAddress(action.url);
}

// Only web addresses leave the page: a file:, javascript: or data: address never reaches the desktop.
void SVAIWebWindowController::openNewWindowAddress(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https") return;
    auto& context = platform::Context::current();
    const std::string devicePage = context.config().value("aiDevicePageHost") + "/device";
    if (devicePage.size() > 7 && url.find(devicePage) != std::string::npos) {
        if (!SVUserInfoData::sharedInstance().isConnect())
            SVPopupWindowTool::sharedInstance().showTipMessage(text("设备未连接"), "info_icon");
        auto& app = AppDelegate::sharedInstance();
        app.openApp();
        app.manualSelectedItemWithIndex(0);
        return;
    }
    context.service<platform::Workspace>().openURL(url);
}

void SVAIWebWindowController::runOpenPanel(ui::WebView&, const ui::OpenPanelParameters&,
                                           std::function<void(std::vector<std::string> paths)> completion) {
    auto panel = ui::OpenPanel::openPanel();
    panel->setCanChooseFiles(true);
    panel->setCanChooseDirectories(false);
    panel->setAllowsMultipleSelection(true);
    panel->beginSheetModalForWindow(window().get(), [panel, completion](ui::SavePanel::Response response) {
        completion(response == ui::SavePanel::Response::OK ? panel->paths() : std::vector<std::string>{});
    });
}

void SVAIWebWindowController::didReceiveScriptMessage(ui::WebView&, const ui::ScriptMessage& message) {
    writeLog("didReceiveScriptMessage", message.name);
}
