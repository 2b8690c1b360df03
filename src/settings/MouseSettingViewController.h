// The key-function page (page tag 0): the connected model's picture, one group per mouse key with a row
// per press type, an auxiliary group of DPI and report-rate choices, and the refresh, reset, permission,
// RGB and AI buttons. It asks the server for the model's configuration and applies the reply to the
// stores; the key layout it shows is the one list the store and the key-action runner read.
#pragma once

#include "core/MouseModelSettingModel.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "settings/KeySettingView.h"
#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVURLImageLoader.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class SVGetCustomerKeyScene;

class MouseSettingViewController : public SVBaseViewController {
public:
    static constexpr ui::Size kPageSize{920, 720};
    static constexpr double kTopInset = 50;
    static constexpr double kSideInset = 30;
    static constexpr double kGroupGap = 30;
    // The groups leave the content's right part to the picture.
    static constexpr double kPictureSpace = 400;
    static constexpr ui::Size kPictureSize{450, 450};
    static constexpr double kPictureRight = 100;
    static constexpr double kPictureTop = 140;
    static constexpr double kButtonGap = 20;
    static constexpr ui::Size kButtonMinSize{140, 30};
    static constexpr ui::Size kIconButtonSize{30, 30};
    static constexpr double kCornerGap = 20;
    static constexpr double kRgbLabelGap = 5;
    static constexpr double kRgbLabelHeight = 20;
    static constexpr const char* kPlaceholderImage = "1_mouse_big";
    static constexpr const char* kAuxiliaryKey = "Auxiliary_set";

    MouseSettingViewController();
    ~MouseSettingViewController() override;

    // --- the page ---
    void configUI() override;
    void configData() override;
    void configTitle() override;
    void showProductImage();
    void hadUSBInfoNotification();
    void updateCustomerKey();
    void updateLightingEffects();

    // --- the model-info reply ---
    void getCustomerKey();
    // `data` null (or of another form) for no reply.
    void handleModelInfoWithInfoData(const nlohmann::ordered_json& data, const SVGetCustomerKeyScene& scene);

    // --- the buttons ---
    void refreshBtnClicked();
    void resetKeyFunctionBtnClicked();
    void permissionBtnClicked();
    void rgbBtnClicked();
    void enterAIBtnClicked();

    bool isScrollTop() const { return isScrollTop_; }
    void setIsScrollTop(bool value) { isScrollTop_ = value; }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::ImageView>& mouseTypeImageView() const { return mouseTypeImageView_; }
    // Seeded from the stored layout on first read.
    const std::shared_ptr<MouseSettingList>& mouseSettingArr();
    const MouseModelSettingModel& mouseModelSettingModel() const { return *mouseModelSettingModel_; }
    const nlohmann::ordered_json& imagesArr() const { return imagesArr_; }
    const std::shared_ptr<SVButton>& refreshBtn() const { return refreshBtn_; }
    const std::shared_ptr<SVButton>& permissionBtn() const { return permissionBtn_; }
    const std::shared_ptr<SVButton>& rgbBtn() const { return rgbBtn_; }
    const std::shared_ptr<SVButton>& enterAIBtn() const { return enterAIBtn_; }
    const std::shared_ptr<SVButton>& resetKeyFunctionBtn() const { return resetKeyFunctionBtn_; }
    const std::shared_ptr<SVLabel>& rgbLabel() const { return rgbLabel_; }
    const MouseSettingModel& auxiliarySetModel() const { return auxiliarySetModel_; }
    KeySettingModel& dpiSettingModel() { return dpiSource_.childs().front(); }
    KeySettingModel& reportRateSettingModel() { return rateSource_.childs().front(); }
    // The groups shown, in order.
    const std::vector<std::shared_ptr<KeySettingView>>& groupViews() const { return groupViews_; }
    // Where the product picture's local copy lives; empty when the names leave nothing usable.
    static std::string productImagePath();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void makeControls();
    std::shared_ptr<SVButton> makeIconButton(const char* image);
    std::shared_ptr<SVButton> makeTitledButton(bool bordered);
    void layOutControls();
    void showsRgbSwitch(bool shown);
    void forceEnglishOnce();
    void switchToEnglish();
    // Takes the auxiliary group back out of the list into the page's own models, with what a pick changed.
    void takeBackAuxiliaryGroup();
    void fillAuxiliaryGroup();
    double buildGroups();
    void productImageLoaded(bool success, const ui::Image& image);
    // Every layout change ends what the rows held of the old layout.
    void newLayoutRevision() { layoutRevision_ = std::make_shared<int>(0); }

    bool isScrollTop_ = false;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ImageView> mouseTypeImageView_;
    std::optional<SVURLImageLoader> imageLoader_;
    std::shared_ptr<MouseSettingList> mouseSettingArr_;
    std::shared_ptr<const MouseModelSettingModel> mouseModelSettingModel_;
    nlohmann::ordered_json imagesArr_ = nlohmann::ordered_json::array();
    std::shared_ptr<SVButton> refreshBtn_, permissionBtn_, rgbBtn_, enterAIBtn_, resetKeyFunctionBtn_;
    std::shared_ptr<SVLabel> rgbLabel_;
    MouseSettingModel auxiliarySetModel_;
    // One-row groups that fill the DPI and report-rate rows; the auxiliary group takes copies of them.
    MouseSettingModel dpiSource_;
    MouseSettingModel rateSource_;
    bool auxiliaryHasDpi_ = false;
    bool auxiliaryHasRate_ = false;
    std::vector<std::shared_ptr<KeySettingView>> groupViews_;
    std::shared_ptr<int> layoutRevision_ = std::make_shared<int>(0);
    platform::ObserverBag observers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
