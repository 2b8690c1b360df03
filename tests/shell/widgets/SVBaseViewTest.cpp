#include "shell/widgets/SVBaseView.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTest.h"
#include "shell/widgets/SVBackGroundView.h"
#include "shell/widgets/SVBaseViewController.h"

namespace {

using ui::testing::UiTest;

// A panel and a page that count their title runs; both build themselves the way the app's screens do.
class CountingPanel : public SVBaseView {
public:
    explicit CountingPanel(int& titles) : titles_(titles) {}
    void configTitle() override { ++titles_; }

private:
    int& titles_;
};

class CountingPage : public SVBaseViewController {
public:
    int titles = 0;
    void configTitle() override { ++titles; }

protected:
    void viewDidLoad() override {
        SVBaseViewController::viewDidLoad();
        configUI();
        configTitle();
        configData();
    }
};

void postTitleChange() {
    platform::Context::current().notificationCenter().post("kUpdateTitleNotification");
}

class BaseViews : public UiTest {};

TEST_F(BaseViews, PanelsAndLoadedPagesRetitleOnEveryLanguageChange) {
    int panelTitles = 0;
    auto panel = std::make_shared<CountingPanel>(panelTitles);
    CountingPage loaded, unloaded;
    loaded.view();
    ASSERT_EQ(loaded.titles, 1);
    // The base calls no hook of a panel at creation.
    EXPECT_EQ(panelTitles, 0);

    postTitleChange();
    postTitleChange();
    EXPECT_EQ(panelTitles, 2);
    EXPECT_EQ(loaded.titles, 3);
    EXPECT_EQ(unloaded.titles, 0);

    // Loading later reads the language once and follows from then on.
    unloaded.view();
    postTitleChange();
    EXPECT_EQ(unloaded.titles, 2);
}

TEST_F(BaseViews, ADestroyedPanelHearsNothing) {
    int titles = 0;
    auto panel = std::make_shared<CountingPanel>(titles);
    panel.reset();
    postTitleChange();
    EXPECT_EQ(titles, 0);
}

TEST_F(BaseViews, APanelWithoutItsOwnTitleHookKeepsItsTexts) {
    auto panel = std::make_shared<SVBaseView>();
    auto label = ui::TextField::labelWithString("中文");
    panel->addSubview(label);
    postTitleChange();
    EXPECT_EQ(label->stringValue(), "中文");
}

TEST_F(BaseViews, AClickOnABackgroundPanelReachesNothingBehindIt) {
    auto w = window({100, 100, 300, 200});
    auto behind = recording({0, 0, 300, 200}, "behind");
    int presses = 0;
    auto button = ui::Button::withTitle("under", [&](ui::Control&) { ++presses; });
    button->setFrame({20, 20, 100, 40});
    behind->addSubview(button);
    auto form = std::make_shared<SVBackGroundView>(ui::Rect{0, 0, 300, 200});
    w->contentView()->addSubview(behind);
    w->contentView()->addSubview(form);
    w->makeKeyAndOrderFront();

    ui.click({170, 140});
    ui.click(*button);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(presses, 0);
}

} // namespace
