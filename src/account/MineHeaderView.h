// The upper part of the Mine page: the avatar, the account name (or "请先登录"), the location line, the
// membership expiry and the sign-in button, which slides the sign-in panel in over the page, or in its
// place, once signed in, the recharge button.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>
#include <nlohmann/json.hpp>

class MineHeaderView : public SVBaseView {
public:
    static constexpr double kAvatarLeft = 25;
    static constexpr double kAvatarBottom = 20;
    static constexpr double kAvatarSize = 88;
    static constexpr double kNameGap = 33;
    static constexpr double kNameTop = 5;
    static constexpr double kNameHeight = 27;
    static constexpr double kNameFont = 20;
    static constexpr double kLocationTop = 21;
    static constexpr ui::Size kLocationIconSize{16, 22};
    static constexpr double kLocationGap = 12;
    static constexpr double kLocationCentre = 5;
    static constexpr double kLineHeight = 22;
    static constexpr double kLineFont = 16;
    static constexpr double kExpiryGap = 35;
    static constexpr double kButtonRight = 125;
    // Where the expiry stands after a fetch, and where it stands when the texts are set again.
    static constexpr const char* kFetchedDateFormat = "yyyy-MM-dd";
    static constexpr const char* kTitleDateFormat = "yyyy-MM-dd-HH-mm-ss";

    // `page` is the Mine page's view, over which the account panels are laid and from which they go.
    static std::shared_ptr<MineHeaderView> create(std::weak_ptr<ui::View> page);

    void configUI() override;
    void configTitle() override;
    void configData() override;

    // Takes every account panel off the page and fetches the member record.
    void loginSuccess();
    // Fetches the member record with the login record's token; nothing while signed out.
    void getUserInfo();
    void loginBtnClicked();
    void rechargeBtnClicked() {}

    ui::ImageView& headerImageView();
    SVLabel& nameLabel();
    ui::ImageView& locationImageView();
    SVLabel& locationLabel();
    SVLabel& moneyLabel();
    SVButton& loginBtn();
    SVButton& rechargeBtn();

private:
    void userInfoArrived(const nlohmann::ordered_json& data);
    // "到期时间" and the record's expiry in `format`, local time.
    void showExpiry(const char* format);

    std::weak_ptr<ui::View> page_;
    platform::ObserverToken loginObserver_;
    std::shared_ptr<ui::ImageView> headerImageView_;
    std::shared_ptr<SVLabel> nameLabel_;
    std::shared_ptr<ui::ImageView> locationImageView_;
    std::shared_ptr<SVLabel> locationLabel_;
    std::shared_ptr<SVLabel> moneyLabel_;
    std::shared_ptr<SVButton> loginBtn_;
    std::shared_ptr<SVButton> rechargeBtn_;
};
