/*
 * Stands between an engine and the view's delegates. Commands go straight to the engine; its
 * reports come back through the private client methods, which pass them on or, where an answer is
 * due and no delegate is set, give a default: navigation is allowed and a file request gets no
 * paths. Script results and messages are parsed from JSON text on the way. Downloads are kept by
 * id from downloadDidBegin until downloadDidEnd, so later reports can find their object.
 */
#include "platform/ui/WebView.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace ui {

WebView::WebView(Rect frame, WebViewConfiguration configuration)
    : View(frame), configuration_(std::move(configuration)) {
    engine_ = platform::Context::current().service<WebEngineFactory>().makeEngine(*this, configuration_);
}

// Downloads still running stop with the view; the engine goes first, while the view can still hear it.
WebView::~WebView() {
    // Moved out first, so an end reported during a cancel finds no entry and cannot erase from the
    // map being walked.
    auto running = std::move(downloads_);
    for (auto& [id, download] : running)
        engine_->cancelDownload(id);
    engine_.reset();
}

void WebView::load(const std::string& url) {
    engine_->load(url);
}

void WebView::loadFileURL(const std::string& url, const std::string& readAccessURL) {
    engine_->loadFileURL(url, readAccessURL);
}

void WebView::evaluateJavaScript(const std::string& script, ScriptCompletion completion) {
    engine_->evaluateJavaScript(script,
                                [completion = std::move(completion)](std::string result, std::string error) {
                                    // A script may be run without a completion; its result and
                                    // error are then dropped.
                                    if (!completion) return;
                                    if (!error.empty()) {
                                        completion(std::nullopt, error);
                                        return;
                                    }
                                    // With exceptions off, bad text gives a discarded value
                                    // instead of a throw. The text "null" is valid, so undefined
                                    // arrives as a JSON null inside the optional, while nullopt
                                    // means failure.
                                    auto value = nlohmann::json::parse(result, nullptr, false);
                                    if (value.is_discarded()) {
                                        completion(std::nullopt, "the script's result is no JSON value");
                                        return;
                                    }
                                    completion(std::move(value), {});
                                });
}

void WebView::decidePolicyForNavigationAction(const NavigationAction& action,
                                              std::function<void(NavigationActionPolicy)> decide) {
    // Wraps the engine's callback so that a Download answer is noted under its address before the
    // engine hears it; the engine may start the download from inside decide. The weak pointer
    // keeps a late answer from touching the map of a view that is gone.
    auto remember = [this, weak = weakSelf(), action, decide = std::move(decide)](NavigationActionPolicy p) {
        if (p == NavigationActionPolicy::Download && !weak.expired())
            downloadingActions_[action.url] = action;
        decide(p);
    };
    if (!navigationDelegate_) {
        remember(NavigationActionPolicy::Allow);
        return;
    }
    navigationDelegate_->decidePolicyForNavigationAction(*this, action, std::move(remember));
}

void WebView::decidePolicyForNavigationResponse(const NavigationResponse& response,
                                                std::function<void(NavigationResponsePolicy)> decide) {
    if (!navigationDelegate_) {
        decide(NavigationResponsePolicy::Allow);
        return;
    }
    navigationDelegate_->decidePolicyForNavigationResponse(*this, response, std::move(decide));
}

void WebView::didFinishNavigation(const std::string& url) {
    if (navigationDelegate_) navigationDelegate_->didFinishNavigation(*this, url);
}

void WebView::didFailProvisionalNavigation(const std::string& url, const std::string& error) {
    if (navigationDelegate_) navigationDelegate_->didFailProvisionalNavigation(*this, error);
}

void WebView::didRequestNewWindow(const NavigationAction& action) {
    if (uiDelegate_) uiDelegate_->createWebView(*this, action);
}

void WebView::runOpenPanel(const OpenPanelParameters& parameters,
                           std::function<void(std::vector<std::string>)> done) {
    if (!uiDelegate_) {
        done({});
        return;
    }
    uiDelegate_->runOpenPanel(*this, parameters, std::move(done));
}

// Only the configured names reach the handler: a page that talks to the bridge directly gets no further.
void WebView::didReceiveScriptMessage(const std::string& name, const std::string& body) {
    const auto& names = configuration_.scriptMessageNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        platform::Log::write("web view: dropped a script message under the unconfigured name \"" + name +
                             "\"");
        return;
    }
    auto value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded()) {
        platform::Log::write("web view: dropped a script message \"" + name + "\" whose body is no JSON");
        return;
    }
    if (scriptMessageHandler_)
        scriptMessageHandler_->didReceiveScriptMessage(*this, {name, std::move(value)});
}

void WebView::downloadDidBegin(const DownloadRequest& request) {
    auto download = std::make_shared<WebDownload>(*engine_, request.id, request.url, request.mimeType,
                                                  request.suggestedFilename);
    // Registered before any callback: a cancel made in one may lead the engine to report the end
    // at once, and that report must find the entry. The local pointer keeps the object alive if
    // the entry is erased meanwhile.
    downloads_[request.id] = download;
    if (navigationDelegate_ && request.fromResponse) {
        navigationDelegate_->navigationResponseDidBecomeDownload(
            *this, {request.url, request.mimeType, request.suggestedFilename, true}, *download);
    } else if (navigationDelegate_) {
        auto it = downloadingActions_.find(request.url);
        // Copied, because the entry is erased before the delegate gets it. An address with no
        // noted navigation becomes a main-frame action of type Other.
        const NavigationAction action = it != downloadingActions_.end()
                                            ? it->second
                                            : NavigationAction{request.url, NavigationType::Other};
        if (it != downloadingActions_.end()) downloadingActions_.erase(it);
        navigationDelegate_->navigationActionDidBecomeDownload(*this, action, *download);
    }
    // Comes last, so that a download delegate set in the callbacks above is already in place.
    download->begin();
}

void WebView::downloadDidProgress(std::uint64_t id, std::int64_t received, std::int64_t expected) {
    // Progress for an unknown or ended id is ignored.
    if (auto it = downloads_.find(id); it != downloads_.end()) it->second->progress(received, expected);
}

void WebView::downloadDidEnd(std::uint64_t id, const std::string& error) {
    auto it = downloads_.find(id);
    if (it == downloads_.end()) return;
    // Keeps the download alive once its entry is erased; with the entry gone, a second end for
    // this id is ignored.
    auto download = it->second;
    downloads_.erase(it);
    download->end(error);
}

} // namespace ui
