// The fixture of the account flows: the account panels' test bed whose HTTP client talks to a local
// server standing in for the account service, with the alerts, tips and opened addresses recorded.
#pragma once

#include "AccountTest.h"
#include "General/QZKit/QZMake.h"
#include "core/SVToolManager.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LocalHttpServer.h"

#include <string>
#include <vector>

struct RecordedAlert {
    std::string message;
    std::string detail;
    bool operator==(const RecordedAlert&) const = default;
};

struct RecordingAlerts : SVToolManager {
    void showErrorMsg(const std::string& message, const std::string& domain) override {
        alerts.push_back({message, domain});
    }
    std::vector<RecordedAlert> alerts;
};

struct RecordingTips : SVPopupWindowTool {
    void showTipMessage(const std::string& text, const std::string& image) override {
        tips.push_back(text + " " + image);
    }
    std::vector<std::string> tips;
};

// The server comes first, so it outlives the context and its transport's kept-alive connections.
struct AccountServer {
    test::LocalHttpServer server;
};

class AccountServerTest : protected AccountServer, public AccountTest {
public:
    // The account service's envelope around `data`.
    static std::string envelope(int statusCode, const std::string& message, const std::string& data = "null");

protected:
    AccountServerTest();

    void answer(const std::string& path, int statusCode, const std::string& data = "null",
                const std::string& message = "ok");
    // Waits in real time, virtual time standing still, until `done` holds.
    bool await(const std::function<bool()>& done);
    // Counts "kLoginSuccessNotification" from now on.
    int& countSignIns();
    // The last recorded request to `path` (under the service's "/api").
    test::RecordedRequest lastRequest(const std::string& path) const;
    // Whether `text` shows up in any file under the test's folders.
    bool inAnyFile(const std::string& text);

    RecordingAlerts& tools;
    RecordingTips& popup;
    platform::RecordingWorkspace& workspace;

private:
    int signIns_ = 0;
    platform::ObserverToken signInObserver_;
};
