#include "account/RegisterView.h"

#include "General/QZKit/QZMake.h"
#include "account/SVAccountPanels.h"
#include "account/SVAccountStyle.h"
#include "account/SVLoginResultModel.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVGetVerifyCodeScene.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVRegisterScene.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"

#include <array>

namespace {
constexpr ui::Color kStatementText = svkit::rgb(116, 116, 116);
constexpr const char* kStatement = "我已阅读并同意<<Sorvane隐私政策>>及<<Sorvane用户服务协议>>";
constexpr const char* kStatementAlert = "请先阅读并同意<<Sorvane隐私政策>>及<<Sorvane用户服务协议>>";

// The four texts of the form, in the order they are tested.
struct FormTexts {
    std::string account, code, password, confirmation;
};

// The tests of the form, in order; the first that fails is shown and stops the request.
struct FormTest {
    bool (*fails)(const FormTexts&);
    const char* message;
    const char* detail;
};
constexpr std::array<FormTest, 5> kFormTests{{
    {[](const FormTexts& t) { return t.account.empty(); }, "信息不能为空", "请填写手机号/邮箱"},
    {[](const FormTexts& t) { return t.code.empty(); }, "信息不能为空", "请填写验证码"},
    {[](const FormTexts& t) { return t.password.empty(); }, "信息不能为空", "请填写密码"},
    {[](const FormTexts& t) { return t.confirmation.empty(); }, "信息不能为空", "请填写确认密码"},
    {[](const FormTexts& t) { return t.password != t.confirmation; }, "两次输入密码不一致", nullptr},
}};

void showError(const char* message, const char* detail) {
    SVToolManager::sharedInstance().showErrorMsg(svaccount::text(message),
                                                 detail ? svaccount::text(detail) : std::string());
}
} // namespace

std::shared_ptr<RegisterView> RegisterView::create() {
    auto view = std::make_shared<RegisterView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(ui::Color::white());
    view->configUI();
    view->configTitle();
    return view;
}

std::weak_ptr<RegisterView> RegisterView::weakPanel() {
    return std::static_pointer_cast<RegisterView>(shared_from_this());
}

void RegisterView::configUI() {
    codeInputView().setGetVerifyCodeBlock([weak = weakPanel()] {
        if (auto panel = weak.lock()) panel->getVerificationCode();
    });
    qz_setIsOn(checkBtn(), false);
    checkBtnClicked(checkBtn());
}

void RegisterView::configTitle() {
    backBtn().setTitle(svaccount::backTitle());
    svaccount::setPlaceholder(accountInputView(), "手机号/邮箱");
    svaccount::setPlaceholder(codeInputView(), "验证码");
    svaccount::setPlaceholder(passwordInputView(), "密码");
    svaccount::setPlaceholder(passwordConfirmInputView(), "再次输入密码");
    agreementLabel().setStringValue(svaccount::text(kStatement));
    registerBtn().setTitle(svaccount::text("注册"));
}

void RegisterView::backBtnClicked() {
    svaccount::slideOut(*this);
}

void RegisterView::checkBtnClicked(SVButton& sender) {
    svaccount::setChecked(checkBtn(), qz_isOn(sender));
}

const char* RegisterView::accountType(const std::string& account) {
    return account.find('@') != std::string::npos ? "EMAIL" : "PHONE";
}

bool RegisterView::formFails(bool withAgreement) {
    const FormTexts texts{accountInputView().stringValue(), codeInputView().stringValue(),
                          passwordInputView().stringValue(), passwordConfirmInputView().stringValue()};
    for (const FormTest& test : kFormTests)
        if (test.fails(texts)) {
            showError(test.message, test.detail);
            return true;
        }
    if (withAgreement && !qz_isOn(checkBtn())) {
        showError(kStatementAlert, nullptr);
        return true;
    }
    return false;
}

void RegisterView::registerBtnClicked() {
    if (formFails(true)) return;
    const std::string account = accountInputView().stringValue();
    auto scene = std::make_shared<SVRegisterScene>();
    scene->setAccount(account);
    scene->setCode(codeInputView().stringValue());
    scene->setPassword(passwordInputView().stringValue());
    scene->setType(accountType(account));
    // A registration signs in, but saves nothing for the sign-in form and shows no tip.
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [](bool success, const SVHttpResult& result) {
            if (!success) return svaccount::showFailure("注册失败", result);
            SVUserInfoData& info = SVUserInfoData::sharedInstance();
            info.setIsLogin(true);
            info.setLoginResult(std::make_shared<SVLoginResultModel>(
                SVLoginResultModel::fromJson(std::get<nlohmann::ordered_json>(result))));
            platform::Context::current().notificationCenter().post("kLoginSuccessNotification");
        });
}

void RegisterView::getVerificationCode() {
    const std::string account = accountInputView().stringValue();
    if (account.empty()) return showError("信息不能为空", "请填写手机号/邮箱");
    // The button stays off while the request is out, so one click sends one request.
    codeInputView().rightBtn().setEnabled(false);
    auto scene = std::make_shared<SVGetVerifyCodeScene>();
    scene->setAccount(account);
    scene->setAccountType(accountType(account));
    scene->setCodeType(codeType());
    scene->setCountry("");
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [weak = weakPanel()](bool success, const SVHttpResult& result) {
            auto panel = weak.lock();
            if (success) {
                if (panel) panel->codeInputView().getVerificationCode();
                return;
            }
            if (panel) panel->codeInputView().rightBtn().setEnabled(true);
            svaccount::showFailure("获取验证码失败", result);
        });
}

void RegisterView::scanPrivacy() {
    openLegalPage(kPrivacyPath);
}

void RegisterView::scanAgreement() {
    openLegalPage(kAgreementPath);
}

void RegisterView::openLegalPage(const char* path) {
    const std::string host = platform::Context::current().config().value(kLegalHostSetting);
    SVToolManager::sharedInstance().openBrowserWithCmdString(host + path);
}

void RegisterView::hideAgreement() {
    for (ui::View* view :
         {static_cast<ui::View*>(&checkBtn()), static_cast<ui::View*>(&agreementLabel()),
          static_cast<ui::View*>(privacyLink_.get()), static_cast<ui::View*>(agreementLink_.get())})
        view->setHidden(true);
}

SVInputView& RegisterView::accountInputView() {
    if (!accountInputView_) accountInputView_ = svaccount::addInputView(*this, SVInputView::kPlain, nullptr);
    return *accountInputView_;
}

SVInputView& RegisterView::codeInputView() {
    if (!codeInputView_)
        codeInputView_ = svaccount::addInputView(*this, SVInputView::kVerifyCode, &accountInputView());
    return *codeInputView_;
}

SVInputView& RegisterView::passwordInputView() {
    if (!passwordInputView_)
        passwordInputView_ = svaccount::addInputView(*this, SVInputView::kSecure, &codeInputView());
    return *passwordInputView_;
}

SVInputView& RegisterView::passwordConfirmInputView() {
    if (!passwordConfirmInputView_)
        passwordConfirmInputView_ =
            svaccount::addInputView(*this, SVInputView::kSecure, &passwordInputView());
    return *passwordConfirmInputView_;
}

SVButton& RegisterView::checkBtn() {
    if (checkBtn_) return *checkBtn_;
    checkBtn_ = svaccount::addCheckBox(*this, passwordConfirmInputView());
    checkBtn_->setAction([this](ui::Control& sender) { checkBtnClicked(static_cast<SVButton&>(sender)); });
    return *checkBtn_;
}

// The statement is a label, which lets clicks through to the two clear buttons laid over its halves.
SVLabel& RegisterView::agreementLabel() {
    if (agreementLabel_) return *agreementLabel_;
    agreementLabel_ = svaccount::makeLabel(kStatementFont, kStatementText);
    addSubview(agreementLabel_);
    const ui::View& box = checkBtn();
    agreementLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(box.rightAnchor()).offset(kStatementGap);
        m.centerY().equalTo(box.centerYAnchor());
        m.height().equalTo(kStatementHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    const ui::View& label = *agreementLabel_;
    privacyLink_ = svaccount::makeButton(kStatementFont, kStatementText, svaccount::kClear);
    privacyLink_->setAction([this](ui::Control&) { scanPrivacy(); });
    addSubview(privacyLink_);
    privacyLink_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(label.leftAnchor());
        m.top().equalTo(label.topAnchor());
        m.bottom().equalTo(label.bottomAnchor());
        m.right().equalTo(label.centerXAnchor()).offset(kLinkSplit);
    });
    agreementLink_ = svaccount::makeButton(kStatementFont, kStatementText, svaccount::kClear);
    agreementLink_->setAction([this](ui::Control&) { scanAgreement(); });
    addSubview(agreementLink_);
    const ui::View& left = *privacyLink_;
    agreementLink_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(left.topAnchor());
        m.bottom().equalTo(left.bottomAnchor());
        m.left().equalTo(left.rightAnchor());
        m.right().equalTo(label.rightAnchor());
    });
    return *agreementLabel_;
}

SVButton& RegisterView::registerBtn() {
    if (registerBtn_) return *registerBtn_;
    registerBtn_ = svaccount::addActionButton(*this);
    registerBtn_->setAction([this](ui::Control&) { registerBtnClicked(); });
    const ui::View& confirm = passwordConfirmInputView();
    const ui::View& box = checkBtn();
    registerBtn_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(confirm.centerXAnchor());
        m.top().equalTo(box.bottomAnchor()).offset(kActionGap);
        m.size().equalTo(svaccount::kActionSize);
    });
    return *registerBtn_;
}

SVButton& RegisterView::backBtn() {
    if (backBtn_) return *backBtn_;
    backBtn_ = svaccount::addBackButton(*this);
    backBtn_->setAction([this](ui::Control&) { backBtnClicked(); });
    return *backBtn_;
}
