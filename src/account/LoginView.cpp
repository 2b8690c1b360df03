#include "account/LoginView.h"

#include "General/QZKit/QZMake.h"
#include "account/ForgetPasswordView.h"
#include "account/RegisterView.h"
#include "account/SVAccountPanels.h"
#include "account/SVAccountStyle.h"
#include "account/SVLoginResultModel.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVLoginScene.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "shell/SVPopupWindowTool.h"

std::shared_ptr<LoginView> LoginView::create() {
    auto view = std::make_shared<LoginView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(ui::Color::white());
    view->configUI();
    view->configTitle();
    return view;
}

void LoginView::configUI() {
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    const bool remember = info.rememberPasswordSwitch();
    qz_setIsOn(checkBtn(), remember);
    if (remember) {
        accountInputView().setStringValue(info.account());
        passwordInputView().setStringValue(info.password());
    }
    checkBtnClicked(checkBtn());
}

void LoginView::configTitle() {
    backBtn().setTitle(svaccount::backTitle());
    svaccount::setPlaceholder(accountInputView(), "手机号/邮箱");
    svaccount::setPlaceholder(passwordInputView(), "密码");
    rememberPasswordBtn().setTitle(svaccount::text("记住密码"));
    forgetPasswordBtn().setTitle(svaccount::text("忘记密码"));
    loginBtn().setTitle(svaccount::text("登录"));
    registerBtn().setTitle(svaccount::text("注册"));
}

void LoginView::backBtnClicked() {
    svaccount::slideOut(*this);
}

void LoginView::checkBtnClicked(SVButton& sender) {
    const bool on = qz_isOn(sender);
    svaccount::setChecked(checkBtn(), on);
    qz_setIsOn(rememberPasswordBtn(), on);
    SVUserInfoData::sharedInstance().setRememberPasswordSwitch(on);
}

void LoginView::forgetPasswordBtnClicked() {
    svaccount::slideIn(*this, ForgetPasswordView::create());
}

void LoginView::registerBtnClicked() {
    svaccount::slideIn(*this, RegisterView::create());
}

void LoginView::loginBtnClicked() {
    const std::string account = accountInputView().stringValue();
    const std::string password = passwordInputView().stringValue();
    SVToolManager& tools = SVToolManager::sharedInstance();
    if (account.empty())
        return tools.showErrorMsg(svaccount::text("信息不能为空"), svaccount::text("请填写手机号/邮箱"));
    if (password.empty())
        return tools.showErrorMsg(svaccount::text("信息不能为空"), svaccount::text("请填写密码"));
    auto scene = std::make_shared<SVLoginScene>();
    scene->setAccount(account);
    scene->setPassword(password);
    std::weak_ptr<ui::Responder> held = weak_from_this();
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [held](bool success, const SVHttpResult& result) {
            if (!success) return svaccount::showFailure("登录失败", result);
            if (auto panel = std::static_pointer_cast<LoginView>(held.lock()))
                panel->loginSucceeded(std::get<nlohmann::ordered_json>(result));
        });
}

// The account and password are read again now and saved whatever the box shows; the box only decides
// whether the next panel opens filled.
void LoginView::loginSucceeded(const nlohmann::ordered_json& data) {
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    info.setIsLogin(true);
    info.setLoginResult(std::make_shared<SVLoginResultModel>(SVLoginResultModel::fromJson(data)));
    info.setAccount(accountInputView().stringValue());
    info.setPassword(passwordInputView().stringValue());
    SVPopupWindowTool::sharedInstance().showTipMessage(svaccount::text("登录成功"), "success_icon");
    platform::Context::current().notificationCenter().post("kLoginSuccessNotification");
}

SVButton& LoginView::backBtn() {
    if (backBtn_) return *backBtn_;
    backBtn_ = svaccount::addBackButton(*this);
    backBtn_->setAction([this](ui::Control&) { backBtnClicked(); });
    return *backBtn_;
}

SVInputView& LoginView::accountInputView() {
    if (!accountInputView_) accountInputView_ = svaccount::addInputView(*this, SVInputView::kPlain, nullptr);
    return *accountInputView_;
}

SVInputView& LoginView::passwordInputView() {
    if (!passwordInputView_)
        passwordInputView_ = svaccount::addInputView(*this, SVInputView::kSecure, &accountInputView());
    return *passwordInputView_;
}

SVButton& LoginView::checkBtn() {
    if (checkBtn_) return *checkBtn_;
    checkBtn_ = svaccount::addCheckBox(*this, passwordInputView());
    checkBtn_->setAction([this](ui::Control& sender) { checkBtnClicked(static_cast<SVButton&>(sender)); });
    return *checkBtn_;
}

SVButton& LoginView::rememberPasswordBtn() {
    if (rememberPasswordBtn_) return *rememberPasswordBtn_;
    rememberPasswordBtn_ = svaccount::makeButton(kLinkFont, svkit::kPrimaryText);
    rememberPasswordBtn_->setFont(ui::Font::systemFont(kLinkFont, svaccount::kLight));
    rememberPasswordBtn_->setAction(
        [this](ui::Control& sender) { checkBtnClicked(static_cast<SVButton&>(sender)); });
    addSubview(rememberPasswordBtn_);
    const ui::View& box = checkBtn();
    rememberPasswordBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(box.rightAnchor()).offset(kCaptionGap);
        m.centerY().equalTo(box.centerYAnchor());
        m.height().equalTo(kLinkHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *rememberPasswordBtn_;
}

SVButton& LoginView::forgetPasswordBtn() {
    if (forgetPasswordBtn_) return *forgetPasswordBtn_;
    forgetPasswordBtn_ = svaccount::makeButton(kLinkFont, svkit::kTeal);
    forgetPasswordBtn_->setFont(ui::Font::systemFont(kLinkFont, svaccount::kLight));
    forgetPasswordBtn_->setAction([this](ui::Control&) { forgetPasswordBtnClicked(); });
    addSubview(forgetPasswordBtn_);
    const ui::View& field = passwordInputView();
    const ui::View& caption = rememberPasswordBtn();
    forgetPasswordBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(field.rightAnchor());
        m.centerY().equalTo(caption.centerYAnchor());
        m.height().equalTo(kLinkHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *forgetPasswordBtn_;
}

SVButton& LoginView::loginBtn() {
    if (loginBtn_) return *loginBtn_;
    loginBtn_ = svaccount::addActionButton(*this);
    loginBtn_->setAction([this](ui::Control&) { loginBtnClicked(); });
    const ui::View& field = passwordInputView();
    const ui::View& box = checkBtn();
    loginBtn_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(field.centerXAnchor()).offset(-kButtonOffset);
        m.top().equalTo(box.bottomAnchor()).offset(kButtonGap);
        m.size().equalTo(svaccount::kActionSize);
    });
    return *loginBtn_;
}

SVButton& LoginView::registerBtn() {
    if (registerBtn_) return *registerBtn_;
    registerBtn_ = svaccount::makeButton(svaccount::kActionFont, svkit::kPrimaryText, ui::Color::white(),
                                         svaccount::kActionRadius);
    registerBtn_->layer().setMasksToBounds(true);
    registerBtn_->layer().setBorderWidth(1);
    registerBtn_->layer().setBorderColor(svkit::kTeal);
    registerBtn_->setAction([this](ui::Control&) { registerBtnClicked(); });
    addSubview(registerBtn_);
    const ui::View& field = passwordInputView();
    const ui::View& signIn = loginBtn();
    registerBtn_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(field.centerXAnchor()).offset(kButtonOffset);
        m.centerY().equalTo(signIn.centerYAnchor());
        m.size().equalTo(svaccount::kActionSize);
    });
    return *registerBtn_;
}
