// How a web view is set up before its engine is made: the user agent, the names under which page scripts
// may post messages (window.webkit.messageHandlers.<name>.postMessage), file access from file pages,
// windows opened by script without a gesture, and whether cookies and storage persist.
#pragma once

#include <string>
#include <vector>

namespace ui {

struct WebViewConfiguration {
    // Empty: the engine's own.
    std::string userAgent;
    std::vector<std::string> scriptMessageNames;
    bool allowFileAccessFromFileURLs = false;
    bool javaScriptCanOpenWindowsAutomatically = false;
    bool persistentDataStore = true;
};

} // namespace ui
