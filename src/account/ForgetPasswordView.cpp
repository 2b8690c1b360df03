#include "account/ForgetPasswordView.h"

#include "account/SVAccountPanels.h"
#include "account/SVAccountStyle.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVModifyPasswordScene.h"
#include "platform/ui/ConstraintMaker.h"
#include "shell/SVPopupWindowTool.h"

std::shared_ptr<ForgetPasswordView> ForgetPasswordView::create() {
    auto view = std::make_shared<ForgetPasswordView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(ui::Color::white());
    view->configUI();
    view->configTitle();
    view->hideAgreement();
    const ui::View& confirm = view->passwordConfirmInputView();
    view->registerBtn().remake([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(confirm.centerXAnchor());
        m.top().equalTo(confirm.bottomAnchor()).offset(kActionGap);
        m.size().equalTo(svaccount::kActionSize);
    });
    return view;
}

// The key carries an old typo; the simplified-Chinese table shows it as "找回密码".
void ForgetPasswordView::configTitle() {
    RegisterView::configTitle();
    registerBtn().setTitle(svaccount::text("找回秘密"));
}

void ForgetPasswordView::registerBtnClicked() {
    if (formFails(false)) return;
    auto scene = std::make_shared<SVModifyPasswordScene>();
    scene->setAccount(accountInputView().stringValue());
    scene->setCode(codeInputView().stringValue());
    scene->setPassword(passwordInputView().stringValue());
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [weak = weakPanel()](bool success, const SVHttpResult& result) {
            if (!success) return svaccount::showFailure("修改密码失败", result);
            SVPopupWindowTool::sharedInstance().showTipMessage(svaccount::text("修改密码成功"),
                                                               "success_icon");
            if (auto panel = weak.lock()) panel->backBtnClicked();
        });
}
