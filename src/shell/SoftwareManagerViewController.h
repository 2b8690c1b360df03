// The software page (page tag 2): the UI-language row and, below it, the about and update pane, in a
// scroll view that starts at its top. It has no texts of its own; its panes re-title themselves.
#pragma once

#include "platform/ui/ScrollView.h"
#include "shell/widgets/SVBaseViewController.h"

class SoftwareManagerViewController : public SVBaseViewController {
public:
    // The page pane's size, so the page lays out before it is placed.
    static constexpr ui::Size kPageSize{920, 720};
    // The band above the scroll view.
    static constexpr double kTopInset = 50;
    static constexpr double kPanelInset = 44;
    static constexpr double kPanelGap = 40;
    static constexpr double kMinContentHeight = 650;

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    // The scroll view's document; made with the scroll view on first read.
    const std::shared_ptr<ui::View>& contentView();

    void configUI() override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
};
