// The AI assistant window: one page view for the assistant page chosen for the connected model, loaded
// ahead of time and kept while the window is hidden, questions handed to it as script calls, and the
// links, new windows, file inputs and files the page offers. A second page view (PPT) and a bottom bar for
// typed questions are built but never shown.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/WebView.h"
#include "platform/ui/WindowController.h"

#include <memory>
#include <string>

class SVButton;
class SVTextField;
namespace ui {
class Control;
class Slider;
} // namespace ui

class SVAIWebWindowController : public ui::WindowController,
                                public ui::Window::Delegate,
                                public ui::WebView::NavigationDelegate,
                                public ui::WebView::UIDelegate,
                                public ui::WebView::ScriptMessageHandler,
                                public ui::WebDownload::Delegate {
public:
    // The fixed user agent of the assistant page; the partners' pages tell the desktop app by it.
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "Version/14.1 Safari/605.1.15";
    // The writing and presentation tabs at the window's top left.
    static constexpr ui::Size kTabSize{120, 32};

    SVAIWebWindowController() = default;
    ~SVAIWebWindowController() override;

    bool isCompleteLoad() const { return isCompleteLoad_; }
    void setIsCompleteLoad(bool loaded) { isCompleteLoad_ = loaded; }

    // Loads the page for the connected model unless it is loaded already or the model has no AI page.
    void initSubViews();
    // Loads the page again, with the address chosen anew.
    void refresh();
    // Selects the AI page (aiBtn) or the PPT view (pptBtn); any other button does nothing.
    void changeWebBtnClicked(const ui::Control& button);

    // Hands the question to the page through its send function, loaded or not, and empties the field.
    void requestChatGPT(const std::string& question);
    // Runs the script in the AI page; its result and any error are ignored.
    void callJSFuncion(const std::string& script);
    // Offers the file at `location` through a save panel on the AI window; the source goes either way
    // once the user has answered OK.
    void saveFileWithLocation(const std::string& location, const std::string& mimeType,
                              const std::string& fileName);

    // The question escaped for a single-quoted script string: backslashes, quotes, line breaks, carriage
    // returns and the two Unicode line separators.
    static std::string escapedForScript(const std::string& text);
    // Whether a navigation response of that type is fetched by our own download instead of shown.
    static bool isDownloadMimeType(const std::string& mimeType);

    // Views built on first use.
    const std::shared_ptr<ui::WebView>& aiWebView();
    const std::shared_ptr<ui::WebView>& pptWebView();
    const std::shared_ptr<SVButton>& aiBtn();
    const std::shared_ptr<SVButton>& pptBtn();
    const std::shared_ptr<ui::View>& bottomView();
    const std::shared_ptr<SVTextField>& questionTextField();
    const std::string& mimeType() const { return mimeType_; }

protected:
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void makeWebViews();
    void addBottomBarControls();
    void styleTab(SVButton& tab, bool selected);
    void startOwnDownload(const std::string& url);
    void openNewWindowAddress(const std::string& url);

    void windowWillClose(ui::Window& window) override;
    void decidePolicyForNavigationAction(ui::WebView& view, const ui::NavigationAction& action,
                                         std::function<void(ui::NavigationActionPolicy)> decide) override;
    void decidePolicyForNavigationResponse(ui::WebView& view, const ui::NavigationResponse& response,
                                           std::function<void(ui::NavigationResponsePolicy)> decide) override;
    void navigationActionDidBecomeDownload(ui::WebView& view, const ui::NavigationAction& action,
                                           ui::WebDownload& download) override;
    void navigationResponseDidBecomeDownload(ui::WebView& view, const ui::NavigationResponse& response,
                                             ui::WebDownload& download) override;
    void didFinishNavigation(ui::WebView& view, const std::string& url) override;
    void didFailProvisionalNavigation(ui::WebView& view, const std::string& error) override;
    void createWebView(ui::WebView& view, const ui::NavigationAction& action) override;
    void runOpenPanel(ui::WebView& view, const ui::OpenPanelParameters& parameters,
                      std::function<void(std::vector<std::string> paths)> completion) override;
    void didReceiveScriptMessage(ui::WebView& view, const ui::ScriptMessage& message) override;
    void decideDestination(ui::WebDownload& download, const std::string& suggestedFilename,
                           std::function<void(std::string path)> completion) override;
    void downloadDidFinish(ui::WebDownload& download) override;

    bool isCompleteLoad_ = false;
    std::shared_ptr<ui::WebView> aiWebView_;
    std::shared_ptr<ui::WebView> pptWebView_;
    std::shared_ptr<SVButton> aiBtn_;
    std::shared_ptr<SVButton> pptBtn_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<ui::Slider> slider_;
    std::shared_ptr<SVButton> contextBtn_;
    std::shared_ptr<SVTextField> questionTextField_;
    std::shared_ptr<SVButton> sendBtn_;
    std::shared_ptr<SVButton> clearBtn_;
    std::string mimeType_;
    platform::ObserverToken titleObserver_;
    // Set while this controller lives, so a download finishing after it went is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
