// The voice and translation settings page (page tag 1): one scrolling column of five panels (voice input,
// voice translation, selected-text and screenshot translation, the search engine). The panels keep their
// own settings; the page stacks them and restacks when the voice-input panel's height changes.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ScrollView.h"
#include "settings/InputSettingView.h"
#include "shell/widgets/SVBaseViewController.h"

#include <memory>

class SmartSettingViewController : public SVBaseViewController {
public:
    // The page pane's size, so the page lays out before it is placed.
    static constexpr ui::Size kPageSize{920, 720};
    // The band above the scroll area, the panels' left inset and the gap between panels.
    static constexpr double kTopInset = 50;
    static constexpr double kPanelInset = 44;
    static constexpr double kPanelGap = 40;
    static constexpr int kPanelCount = 5;

    ~SmartSettingViewController() override;

    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    // The scroll area's document, made with the scroll area on first read.
    const std::shared_ptr<ui::View>& contentView();
    const std::shared_ptr<InputSettingView>& inputView() const { return inputView_; }
    double lastInputViewHeight() const { return lastInputViewHeight_; }
    // The stacked height of the panels and their gaps, not raised to the visible height.
    double lastScrollViewHeight() const { return lastScrollViewHeight_; }

    void configData() override;
    void configUI() override;
    // The panels follow device and language changes themselves.
    void updateLanguage() {}

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Adds a panel below `above` (none: at the document's top) and answers its height.
    template <class Panel> double stack(const std::shared_ptr<Panel>& panel, const ui::View* above);
    // Restacks after the voice-input panel decided about its shortcut area.
    void refresh();
    // The document as high as the stack, or as the scroll area where that is higher; its width stays.
    void fitDocument(double stacked);

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<InputSettingView> inputView_;
    double lastInputViewHeight_ = 0;
    double lastScrollViewHeight_ = 0;
    platform::ObserverToken usbInfoObserver_;
};
