#include "account/MineHeaderView.h"

#include "General/QZKit/NSString+QZ.h"
#include "account/LoginView.h"
#include "account/RegisterView.h"
#include "account/SVAccountPanels.h"
#include "account/SVAccountStyle.h"
#include "account/SVLoginResultModel.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVUserInfoScene.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr ui::Color kNameText = svkit::rgb(75, 75, 75);

std::string expiryText(const char* format) {
    const auto& record = SVUserInfoData::sharedInstance().loginResult();
    const std::string seconds = record ? record->expiredTime().value_or("") : std::string();
    return svaccount::text("到期时间") + ":" + NSStringQZ::ConvertStrToTime(seconds, format);
}
} // namespace

std::shared_ptr<MineHeaderView> MineHeaderView::create(std::weak_ptr<ui::View> page) {
    auto view = std::make_shared<MineHeaderView>();
    view->page_ = std::move(page);
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void MineHeaderView::configUI() {
    headerImageView().setImage(ui::Image::named("6_headerDefault_icon"));
    const bool signedIn = SVUserInfoData::sharedInstance().isLogin();
    loginBtn().setHidden(signedIn);
    rechargeBtn().setHidden(!signedIn);
    moneyLabel().setHidden(!signedIn);
}

void MineHeaderView::configTitle() {
    nameLabel().setStringValue(svaccount::text("请先登录"));
    loginBtn().setTitle(svaccount::text("登录"));
    rechargeBtn().setTitle(svaccount::text("充值"));
    locationLabel().setStringValue(svaccount::text("位置"));
    showExpiry(kTitleDateFormat);
}

void MineHeaderView::configData() {
    loginObserver_ = platform::Context::current().notificationCenter().addObserver(
        "kLoginSuccessNotification", [this](const platform::Notification&) { loginSuccess(); });
}

void MineHeaderView::showExpiry(const char* format) {
    moneyLabel().setStringValue(expiryText(format));
}

void MineHeaderView::loginSuccess() {
    if (auto page = page_.lock()) {
        // A copy, since removing changes the list; a reset panel is a register panel.
        const auto subviews = page->subviews();
        for (const auto& view : subviews)
            if (dynamic_cast<LoginView*>(view.get()) || dynamic_cast<RegisterView*>(view.get()))
                view->removeFromSuperview();
    }
    getUserInfo();
}

void MineHeaderView::getUserInfo() {
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    if (!info.isLogin()) return;
    auto scene = std::make_shared<SVUserInfoScene>();
    const auto& record = info.loginResult();
    scene->setToken(record ? record->token().value_or("") : std::string());
    std::weak_ptr<ui::Responder> held = weak_from_this();
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [held](bool success, const SVHttpResult& result) {
            if (!success) return svaccount::showFailure("获取用户信息失败", result);
            if (auto header = std::static_pointer_cast<MineHeaderView>(held.lock()))
                header->userInfoArrived(std::get<nlohmann::ordered_json>(result));
        });
}

void MineHeaderView::userInfoArrived(const nlohmann::ordered_json& data) {
    configUI();
    auto record = std::make_shared<SVLoginResultModel>(SVLoginResultModel::fromJson(data));
    SVUserInfoData::sharedInstance().setLoginResult(record);
    nameLabel().setStringValue(record->account().value_or(""));
    showExpiry(kFetchedDateFormat);
}

void MineHeaderView::loginBtnClicked() {
    if (auto page = page_.lock()) svaccount::slideIn(*page, LoginView::create());
}

ui::ImageView& MineHeaderView::headerImageView() {
    if (headerImageView_) return *headerImageView_;
    headerImageView_ = std::make_shared<ui::ImageView>();
    headerImageView_->setWantsLayer(true);
    headerImageView_->layer().setCornerRadius(kAvatarSize / 2);
    headerImageView_->layer().setMasksToBounds(true);
    addSubview(headerImageView_);
    headerImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kAvatarLeft);
        m.bottom().equalTo(bottomAnchor()).offset(-kAvatarBottom);
        m.size().equalTo(ui::Size{kAvatarSize, kAvatarSize});
    });
    return *headerImageView_;
}

SVLabel& MineHeaderView::nameLabel() {
    if (nameLabel_) return *nameLabel_;
    nameLabel_ = svaccount::makeLabel(kNameFont, kNameText, svaccount::kMedium);
    addSubview(nameLabel_);
    const ui::View& avatar = headerImageView();
    nameLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(avatar.rightAnchor()).offset(kNameGap);
        m.top().equalTo(avatar.topAnchor()).offset(kNameTop);
        m.height().equalTo(kNameHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *nameLabel_;
}

ui::ImageView& MineHeaderView::locationImageView() {
    if (locationImageView_) return *locationImageView_;
    locationImageView_ = std::make_shared<ui::ImageView>();
    locationImageView_->setImage(ui::Image::named("6_location_icon"));
    addSubview(locationImageView_);
    const ui::View& name = nameLabel();
    locationImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(name.leftAnchor());
        m.top().equalTo(name.bottomAnchor()).offset(kLocationTop);
        m.size().equalTo(kLocationIconSize);
    });
    return *locationImageView_;
}

SVLabel& MineHeaderView::locationLabel() {
    if (locationLabel_) return *locationLabel_;
    locationLabel_ = svaccount::makeLabel(kLineFont, svkit::kPrimaryText);
    addSubview(locationLabel_);
    const ui::View& icon = locationImageView();
    locationLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(icon.rightAnchor()).offset(kLocationGap);
        m.centerY().equalTo(icon.centerYAnchor()).offset(kLocationCentre);
        m.height().equalTo(kLineHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *locationLabel_;
}

SVLabel& MineHeaderView::moneyLabel() {
    if (moneyLabel_) return *moneyLabel_;
    moneyLabel_ = svaccount::makeLabel(kLineFont, svkit::kPrimaryText);
    addSubview(moneyLabel_);
    const ui::View& recharge = rechargeBtn();
    moneyLabel_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(recharge.leftAnchor()).offset(-kExpiryGap);
        m.centerY().equalTo(recharge.centerYAnchor());
        m.height().equalTo(kLineHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *moneyLabel_;
}

SVButton& MineHeaderView::loginBtn() {
    if (loginBtn_) return *loginBtn_;
    loginBtn_ = svaccount::addActionButton(*this);
    loginBtn_->setAction([this](ui::Control&) { loginBtnClicked(); });
    const ui::View& avatar = headerImageView();
    loginBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kButtonRight);
        m.centerY().equalTo(avatar.centerYAnchor());
        m.size().equalTo(svaccount::kActionSize);
    });
    return *loginBtn_;
}

SVButton& MineHeaderView::rechargeBtn() {
    if (rechargeBtn_) return *rechargeBtn_;
    rechargeBtn_ = svaccount::addActionButton(*this);
    rechargeBtn_->setAction([this](ui::Control&) { rechargeBtnClicked(); });
    const ui::View& signIn = loginBtn();
    rechargeBtn_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(signIn); });
    return *rechargeBtn_;
}
