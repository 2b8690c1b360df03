// The account page (page tag 4), which no sidebar entry selects: the account header over the device
// panel. The shell asks it for the signed-in user's information whenever it is shown.
#pragma once

#include "account/MineContentView.h"
#include "account/MineHeaderView.h"
#include "shell/widgets/SVBaseViewController.h"

class MineViewController : public SVBaseViewController {
public:
    static constexpr double kHeaderTop = 50;
    static constexpr double kHeaderHeight = 110;

    void configUI() override;
    // Asks the server for the signed-in user's member record.
    virtual void getUserInfo() { headerView().getUserInfo(); }

    MineHeaderView& headerView();
    MineContentView& contentView();

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<MineHeaderView> headerView_;
    std::shared_ptr<MineContentView> contentView_;
};
