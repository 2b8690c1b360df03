#include "shell/SVPopupWindowTool.h"

#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

struct Shown {
    std::string text;
    bool onMain;
    bool operator==(const Shown&) const = default;
};

class RecordingTips : public SVPopupWindowTool {
public:
    explicit RecordingTips(platform::TestContext& context) : context_(context) {}
    std::vector<Shown> shown;

protected:
    void presentTip(const std::string& text, const std::string& imageName) override {
        shown.push_back({text + " [" + imageName + "]", context_.loop.isMainThread()});
    }

private:
    platform::TestContext& context_;
};

TEST(SVPopupWindowTool, TipsRunAtOnceOnTheMainThreadAndArePostedFromOthers) {
    platform::TestContext context;
    auto& tips = context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>(context));
    SVPopupWindowTool::sharedInstance().showTipMessage("已连接", "success_icon");
    EXPECT_EQ(tips.shown, (std::vector<Shown>{{"已连接 [success_icon]", true}}));

    std::thread([] { SVPopupWindowTool::sharedInstance().showTipMessage("离线", "error_icon"); }).join();
    EXPECT_EQ(tips.shown.size(), 1u);
    context.loop.runUntilIdle();
    EXPECT_EQ(tips.shown, (std::vector<Shown>{{"已连接 [success_icon]", true}, {"离线 [error_icon]", true}}));
}

} // namespace
