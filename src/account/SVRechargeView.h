// The person centre's recharge page: a grid of nine recharge packs, one of them marked, over a cancel and
// a confirm button. Confirm only runs its block; cancel hides the page and runs its block.
#pragma once

#include "platform/ui/CollectionView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"

#include <functional>

class SVRechargeView : public SVBaseView,
                       public ui::CollectionView::DataSource,
                       public ui::CollectionViewFlowLayout::Delegate {
public:
    static constexpr int kPackCount = 9;
    static constexpr ui::Size kItemSize{120, 70};
    static constexpr double kLineSpacing = 20;
    static constexpr double kItemMargin = 45;
    static constexpr ui::EdgeInsets kGridInsets{20, 0, 0, 100};
    static constexpr double kButtonsRoom = 50;
    static constexpr double kButtonTop = 20;
    static constexpr ui::Size kButtonSize{70, 20};
    static constexpr double kButtonOffset = 50;
    static constexpr const char* kCellIdentifier = "CELL";

    // The grid and the buttons are constrained to the panel, so it is made in a shared pointer first.
    static std::shared_ptr<SVRechargeView> create();

    // Reloads the packs and marks the first one again.
    void initUIData();
    void configTitle() override;

    ui::CollectionView& collectionView();
    SVButton& cancelBtn();
    SVButton& sureBtn();
    void setCancelBlock(std::function<void()> block) { cancelBlock_ = std::move(block); }
    void setSureBlock(std::function<void()> block) { sureBlock_ = std::move(block); }
    void cancelBtnClicked();
    void sureBtnClicked();

    int numberOfItems(ui::CollectionView&, int) override { return kPackCount; }
    std::shared_ptr<ui::CollectionViewItem> itemForIndexPath(ui::CollectionView& view,
                                                             ui::IndexPath indexPath) override;
    ui::Size sizeForItem(ui::IndexPath) override { return kItemSize; }

private:
    std::shared_ptr<SVButton> makePanelButton(double centreOffset);

    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<SVButton> cancelBtn_;
    std::shared_ptr<SVButton> sureBtn_;
    std::function<void()> cancelBlock_;
    std::function<void()> sureBlock_;
};
