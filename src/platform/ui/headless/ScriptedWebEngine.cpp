/*
 * Each call from the view is noted in a list or map that the test reads back, and each page event
 * the test plays goes straight to the client as a callback. Nothing here is queued: policies,
 * script results and download notices are handed over before the call returns. `url_` changes as
 * soon as a load is asked for, but the client hears of a finish or failure only when the test
 * plays one.
 */
#include "platform/ui/headless/ScriptedWebEngine.h"

namespace ui::headless {

void ScriptedWebEngine::load(const std::string& url) {
    loads_.push_back({url, "", false});
    url_ = url;
}

void ScriptedWebEngine::loadFileURL(const std::string& url, const std::string& readAccessURL) {
    loads_.push_back({url, readAccessURL, true});
    url_ = url;
}

// Without a responder the script yields the JSON text "null" and no error.
void ScriptedWebEngine::evaluateJavaScript(const std::string& script,
                                           std::function<void(std::string, std::string)> done) {
    scripts_.push_back(script);
    auto [result, error] = responder_ ? responder_(script) : std::pair<std::string, std::string>{"null", ""};
    if (done) done(result, error);
}

// An unknown id is ignored.
void ScriptedWebEngine::acceptDownload(std::uint64_t id, const std::string& path) {
    if (auto it = downloads_.find(id); it != downloads_.end()) it->second.destination = path;
}

void ScriptedWebEngine::cancelDownload(std::uint64_t id) {
    auto it = downloads_.find(id);
    if (it == downloads_.end() || it->second.cancelled) return;
    // Marked before the client is told, so a second cancel, even from inside the callback, reports
    // nothing.
    it->second.cancelled = true;
    client_.downloadDidEnd(id, "cancelled");
}

NavigationActionPolicy ScriptedWebEngine::navigate(const std::string& url, NavigationType type,
                                                   const std::string& mimeType,
                                                   const std::string& suggestedFilename) {
    // Starting from Cancel means a client that gives no answer refuses the navigation. The
    // handlers write to locals of this call, so the client must answer before returning.
    NavigationActionPolicy action = NavigationActionPolicy::Cancel;
    client_.decidePolicyForNavigationAction({url, type, true}, [&](NavigationActionPolicy p) { action = p; });
    if (action == NavigationActionPolicy::Download) beginDownload(url, mimeType, suggestedFilename, false);
    if (action != NavigationActionPolicy::Allow) return action;
    NavigationResponsePolicy response = NavigationResponsePolicy::Cancel;
    client_.decidePolicyForNavigationResponse({url, mimeType, suggestedFilename, true},
                                              [&](NavigationResponsePolicy p) { response = p; });
    if (response == NavigationResponsePolicy::Download) beginDownload(url, mimeType, suggestedFilename, true);
    if (response == NavigationResponsePolicy::Allow) {
        url_ = url;
        finishLoad();
    }
    return action;
}

void ScriptedWebEngine::finishLoad() {
    client_.didFinishNavigation(url_);
}

void ScriptedWebEngine::failLoad(const std::string& error) {
    client_.didFailProvisionalNavigation(url_, error);
}

void ScriptedWebEngine::chooseFiles(bool multiple) {
    // Emptied first, so an earlier answer can't pass for this one.
    chosenFiles_.reset();
    client_.runOpenPanel({multiple, false},
                         [this](std::vector<std::string> paths) { chosenFiles_ = std::move(paths); });
}

void ScriptedWebEngine::beginDownload(const std::string& url, const std::string& mimeType,
                                      const std::string& name, bool fromResponse) {
    const DownloadRequest request{nextDownload_++, url, mimeType, name, fromResponse};
    // Stored before the client is told, so it can accept or cancel the download from within
    // `downloadDidBegin`.
    downloads_[request.id] = {request, "", false};
    client_.downloadDidBegin(request);
}

} // namespace ui::headless
