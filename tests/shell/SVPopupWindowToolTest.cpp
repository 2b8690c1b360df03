#include "shell/SVPopupWindowTool.h"

#include "core/SVAppLog.h"
#include "platform/foundation/AtomicFile.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

std::string logText(platform::TestContext& context) {
    SVAppLog::sharedInstance().drain();
    for (const auto& entry : std::filesystem::directory_iterator(context.paths().documents() + "/Log")) {
        bool ok = false;
        return platform::readWholeFile(entry.path(), ok);
    }
    return {};
}

TEST(SVPopupWindowTool, TipsRunAtOnceOnTheMainThreadAndArePostedFromOthers) {
    platform::TestContext context;
    SVPopupWindowTool::sharedInstance().showTipMessage("已连接", "success_icon");
    EXPECT_NE(logText(context).find("tip: 已连接 [success_icon]"), std::string::npos);

    std::thread([] { SVPopupWindowTool::sharedInstance().showTipMessage("离线", "error_icon"); }).join();
    EXPECT_EQ(logText(context).find("离线"), std::string::npos);
    context.loop.runUntilIdle();
    EXPECT_NE(logText(context).find("tip: 离线 [error_icon]"), std::string::npos);
}

} // namespace
