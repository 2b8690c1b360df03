// What a web view tells its delegates about a load: the navigation a page asks for, the response it got,
// the policies a delegate answers with, a file input's request and a message a page script posted.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ui {

enum class NavigationType { LinkActivated, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

struct NavigationAction {
    std::string url;
    NavigationType type = NavigationType::Other;
    bool mainFrame = true;
};
enum class NavigationActionPolicy { Cancel, Allow, Download };

struct NavigationResponse {
    std::string url;
    std::string mimeType;
    std::string suggestedFilename;
    bool mainFrame = true;
};
enum class NavigationResponsePolicy { Cancel, Allow, Download };

// A page's file input asks for files.
struct OpenPanelParameters {
    bool allowsMultipleSelection = false;
    bool allowsDirectories = false;
};

struct ScriptMessage {
    std::string name;
    nlohmann::json body;
};

} // namespace ui
