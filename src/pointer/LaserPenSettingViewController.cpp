/*
 * Builds the laser pen settings page and keeps its controls in step with SVLaserPenManager and,
 * for the voice key, with SVUserInfoData. Views are built first, then titled, then filled from the
 * stored values, since the later steps use the views made by the earlier ones. The preview's
 * handlers store the new value and then call showPreview, which reads the stored state back,
 * arranges the rows of the bar and ends in showMask to draw the mode's shape. Tags link widgets to
 * data: a tag indexes the tables of modes, times and voice functions, while the stored preview
 * index is the mode's tag plus one.
 */
#include "pointer/LaserPenSettingViewController.h"

#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/TextNumber.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapGraphicsContext.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/ShapeLayer.h"
#include "pointer/SVLaserPenManager.h"
#include "settings/SVSettingStyle.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/OnlyIntegerValueFormatter.h"
#include "shell/widgets/SVKitColors.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr const char* kRadioOn = svsetting::kRadioOnImage;
constexpr const char* kRadioOff = svsetting::kRadioOffImage;
// Besides naming a picture, this is the name doSelectSwitch looks for on a button to learn whether
// the switch is on.
constexpr const char* kSwitchOn = svsetting::kSwitchOnImage;
constexpr const char* kSwitchOff = svsetting::kSwitchOffImage;

constexpr double kHeadingFont = 16;
constexpr double kOptionFont = 14;
constexpr double kLabelHeight = 24;

// The preview picture and its bottom bar.
constexpr ui::Size kPreviewSize{340, 200};
constexpr double kPreviewLeft = 20;
constexpr double kPreviewTop = 80;
constexpr double kPreviewRadius = 12;
// Exactly two rows of kRowHeight, so the rows placed at Top and Bottom fill the bar without
// overlapping.
constexpr double kBarHeight = 60;
// One row of 30 with 5 left above and below it; placeRow works out that margin from these
// constants.
constexpr double kSingleRowBarHeight = 40;
constexpr ui::Color kBarColor = svkit::rgb(51, 51, 51);
constexpr double kBarAlpha = 0.8;
constexpr double kRowHeight = 30;
constexpr double kIconSide = 18;
constexpr double kIconLeft = 15;
constexpr double kIconBelowCentre = 2;
constexpr double kControlGap = 10;
constexpr double kControlRight = 15;
constexpr double kSliderHeight = 23;
constexpr double kSwatchHeight = 20;
constexpr ui::Color kLensRing = svkit::rgb(81, 81, 81);
constexpr double kPenBarWidth = 100;
// The spotlight, light spot and lens preview at a third of their size on screen.
constexpr double kPreviewScale = 3;

// The list of modes under the preview.
constexpr ui::Size kFunctionSize{280, 220};
constexpr double kFunctionTop = 20;
constexpr double kFunctionPitch = 44;
constexpr double kRadioSide = 24;
constexpr ui::Size kSwitchSize = svsetting::kSwitchSize;
constexpr double kFunctionLabelLeft = 25;
constexpr double kFunctionLabelRight = 10;

// The countdown and voice-key columns right of the preview.
constexpr double kSwitchRightInset = 100;
constexpr double kColumnLeft = 30;
constexpr double kHeadingRight = 5;
constexpr ui::Size kTimeRadioSize{80, 24};
constexpr double kTimeRadioTop = 25;
constexpr double kTimeRadioPitch = 120;
constexpr double kOtherTimeTop = 64;
constexpr ui::Size kOtherTimeBox{222, 26};
constexpr double kFieldInset = 10;
constexpr double kVoiceHeadingTop = 190;
constexpr double kVoiceColumnPitch = 160;
constexpr double kVoiceRowTop = 20;
constexpr double kVoiceRowPitch = 39;
constexpr double kVoiceLabelLeft = 20;

constexpr const char* kModeTitles[] = {"突出显示", "数码光点", "放大镜", "画笔"};
constexpr const char* kTimeTitles[] = {"15分钟", "30分钟", "60分钟"};
constexpr const char* kVoiceTitles[] = {"麦克风", "语音打字", "语音翻译", "语音搜索"};
// The tip after the voice key stepped to each function.
struct VoiceTip {
    const char* text;
    const char* image;
};
// In the order of kVoiceTitles and the voice radios' tags, because modifyVoiceFunciton uses one
// index for both the radio and the tip.
constexpr VoiceTip kVoiceTips[] = {{"切换到麦克风模式", "laserPen_icon-6"},
                                   {"切换到打字模式", "laserPen_icon-6"},
                                   {"切换到翻译模式", "laserPen_icon-7"},
                                   {"切换到搜索模式", "laserPen_icon-8"}};

using Manager = SVLaserPenManager;

// Each mode's switch in the manager, by tag.
struct ModeSwitch {
    // Pointers to member functions, so that one loop or handler can serve all the modes; they are
    // called on the manager as (pen.*get)().
    bool (Manager::*get)() const;
    void (Manager::*set)(bool);
};
// The order must match kModeTitles and the tags given in buildFunctionView. Tag 2, for example, is
// the third title, the third radio and the zoom-in switch; moving one entry alone would make a
// switch store another mode's setting.
constexpr ModeSwitch kModeSwitches[] = {
    {&Manager::laserPenHighlightedSwitch, &Manager::setLaserPenHighlightedSwitch},
    {&Manager::laserPenDigitalLightSpotSwitch, &Manager::setLaserPenDigitalLightSpotSwitch},
    {&Manager::laserPenZoomInSwitch, &Manager::setLaserPenZoomInSwitch},
    {&Manager::laserPenDrawSwitch, &Manager::setLaserPenDrawSwitch}};

// How the preview of each mode (p = 1 to 4) looks and which settings its rows change.
enum class Row { Hidden, Top, Bottom, Centred };
// The three Row fields say where each setting's row sits in the bar, or that it is hidden. least
// and most are the size slider's range in the units of sizeValue and setSize. Those two are called
// without a null check and must be set for every mode; swatch and setColour are null for a mode
// without a colour and are tested before use.
struct PreviewLook {
    Row darkness;
    Row size;
    Row colour;
    double barHeight;
    double least, most;
    double (Manager::*sizeValue)() const;
    void (Manager::*setSize)(double);
    ui::Color (Manager::*swatch)() const;
    void (Manager::*setColour)(const ui::Color&);
};
// Entry p - 1 belongs to preview index p. The third entry, for preview index 3, shows just the
// size row, centred in the 40 high bar, with a slider from 200 to 600 and no colour.
constexpr PreviewLook kLooks[] = {{Row::Top, Row::Bottom, Row::Hidden, kBarHeight, 200, 600,
                                   &Manager::highlightedCircleW, &Manager::setHighlightedCircleW, nullptr,
                                   nullptr},
                                  {Row::Hidden, Row::Top, Row::Bottom, kBarHeight, 20, 100,
                                   &Manager::digitalLightSpotCircleW, &Manager::setDigitalLightSpotCircleW,
                                   &Manager::digitalLightSpotColor, &Manager::setDigitalLightSpotColor},
                                  {Row::Hidden, Row::Centred, Row::Hidden, kSingleRowBarHeight, 200, 600,
                                   &Manager::zoomInCircleW, &Manager::setZoomInCircleW, nullptr, nullptr},
                                  {Row::Hidden, Row::Top, Row::Bottom, kBarHeight, 1, 40, &Manager::drawWidth,
                                   &Manager::setDrawWidth, &Manager::drawColor, &Manager::setDrawColor}};

Manager& manager() {
    return SVLaserPenManager::sharedInstance();
}

// The look of preview p, or none outside 1 to 4.
const PreviewLook* lookFor(std::int64_t p) {
    // The preview index is stored and may hold any number, so the range is checked before it
    // becomes a table index: 1 gives kLooks[0], 4 gives kLooks[3], and 0 or 5 gives nullptr, which
    // callers must test for.
    return p >= 1 && p <= LaserPenSettingViewController::kModeCount ? &kLooks[p - 1] : nullptr;
}

// Common start for the page's radios and switches. The picture is at the left of the title;
// switches change that to ImageOnly afterwards. The tag is what the click handlers later read to
// find the setting, so it has to be the index in the matching table.
std::shared_ptr<SVButton> makeImageButton(const ui::Image& image, int tag, double fontSize) {
    auto button = std::make_shared<SVButton>();
    button->setTag(tag);
    button->setTitle("");
    button->setFont(ui::Font::systemFont(fontSize));
    button->setTitleColor(svkit::kPrimaryText);
    button->setImagePosition(ui::Button::ImagePosition::ImageLeft);
    button->setImage(image);
    return button;
}

// Compares by picture name, so a button without a picture counts as not showing it.
bool shows(const ui::Button& button, const char* image) {
    return button.image() && button.image()->name() == image;
}

ui::Image radioPicture(bool on) {
    return ui::Image::named(on ? kRadioOn : kRadioOff);
}

ui::Image switchPicture(bool on) {
    return ui::Image::named(on ? kSwitchOn : kSwitchOff);
}

void setRadio(ui::Button& button, bool on) {
    button.setImage(radioPicture(on));
}

void setSwitch(ui::Button& button, bool on) {
    button.setImage(switchPicture(on));
}

// The radio of `selected` on, every other off.
template <std::size_t N>
void selectRadio(const std::array<std::shared_ptr<SVButton>, N>& radios, const ui::Control* selected) {
    // Compares addresses rather than tags, so a sender that is not in the array turns every radio
    // off.
    for (const auto& radio : radios)
        setRadio(*radio, radio.get() == selected);
}

// Undoes what showMask sets on the preview for the spotlight: mask, darkening, rounding and
// clipping. Without it the dark overlay and its round hole would stay on when another mode is
// chosen.
void dropLayer(ui::View& view) {
    ui::Layer& layer = view.layer();
    layer.setMask(nullptr);
    layer.setBackgroundColor(std::nullopt);
    layer.setCornerRadius(0);
    layer.setMasksToBounds(false);
    layer.setBorderWidth(0);
    view.setWantsLayer(false);
}

// A new image of `size` with `draw` painted into it.
ui::Image drawnImage(ui::Size size, const std::function<void(ui::BitmapGraphicsContext&)>& draw) {
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    // A size that no bitmap can have yields an empty image, and `draw` is then never called.
    if (!ui::Bitmap::fits(width, height)) return {};
    auto bitmap = std::make_shared<ui::Bitmap>(width, height, ui::Bitmap::Format::RGBA8);
    ui::BitmapGraphicsContext context(*bitmap);
    draw(context);
    return ui::Image("", size, std::move(bitmap));
}

} // namespace

void LaserPenSettingViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

// The order matters: configTitle writes into labels and buttons that configUI creates, and
// configData clicks radios and sets sliders that must already exist.
void LaserPenSettingViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configUI();
    configTitle();
    configData();
}

void LaserPenSettingViewController::configUI() {
    buildPreview();
    buildFunctionView();
    buildCountDown();
    buildVoiceFunctions();
}

// The views are nested: the picture holds previewView_, which covers it fully and carries the
// spotlight's darkness; previewView_ in turn holds centerView_, the shape of the other modes, and
// the bar with the setting rows. The bar is added after centerView_, and the rows are attached to
// the bar, so it has to exist before addSettingRow runs.
void LaserPenSettingViewController::buildPreview() {
    ui::View& page = *view();
    previewImageView_ = std::make_shared<ui::ImageView>();
    previewImageView_->setImage(ui::Image::named("previewImage"));
    previewImageView_->setImageScaling(ui::ImageView::Scaling::AxesIndependently);
    previewImageView_->setWantsLayer(true);
    previewImageView_->layer().setCornerRadius(kPreviewRadius);
    previewImageView_->layer().setMasksToBounds(true);
    page.addSubview(previewImageView_);
    previewImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(page.leftAnchor()).offset(kPreviewLeft);
        m.top().equalTo(page.topAnchor()).offset(kPreviewTop);
        m.size().equalTo(kPreviewSize);
    });

    previewView_ = std::make_shared<ui::View>();
    previewImageView_->addSubview(previewView_);
    previewView_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*previewImageView_); });
    // Gets no constraints, as showMask sets its frame directly for the mode being shown.
    centerView_ = std::make_shared<ui::View>();
    previewView_->addSubview(centerView_);

    previewBottomView_ = std::make_shared<ui::View>();
    previewBottomView_->setWantsLayer(true);
    previewBottomView_->layer().setBackgroundColor(kBarColor);
    previewBottomView_->layer().setMasksToBounds(true);
    previewBottomView_->setAlphaValue(kBarAlpha);
    previewView_->addSubview(previewBottomView_);
    previewBottomView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(previewView_->leftAnchor());
        m.right().equalTo(previewView_->rightAnchor());
        m.bottom().equalTo(previewView_->bottomAnchor());
        // Kept so that showPreview can switch the bar between its two-row and one-row heights.
        previewBottomViewH_ = m.height().equalTo(kBarHeight);
    });

    // As first laid out: darkness at the top, size and colour both at the bottom.
    brightnessView_ = addSettingRow("laserPen_brightness_icon", true, brightnessTop_);
    zoomView_ = addSettingRow("laserPen_zoom_icon", true, zoomTop_);
    colorView_ = addSettingRow("laserPen_color_icon", false, colorTop_);
    // addSettingRow leaves each row at the top of the bar, so these two are moved down by changing
    // the constant of their top constraint.
    placeRow(zoomTop_, Slot::Bottom);
    placeRow(colorTop_, Slot::Bottom);

    brightnessSlider_ = std::make_shared<SVSliderCell>();
    brightnessSlider_->setAction([this](ui::Control& sender) { alphaSliderChangeValue(sender); });
    placeRowControl(*brightnessView_, brightnessSlider_, kSliderHeight);
    zoomSlider_ = std::make_shared<SVSliderCell>();
    zoomSlider_->setAction([this](ui::Control& sender) { zoomInSliderChangeValue(sender); });
    placeRowControl(*zoomView_, zoomSlider_, kSliderHeight);
    colorBtnView_ = std::make_shared<SVButton>();
    colorBtnView_->setTitle("");
    colorBtnView_->setWantsLayer(true);
    // Half the height, which gives the swatch fully round ends.
    colorBtnView_->layer().setCornerRadius(kSwatchHeight / 2);
    colorBtnView_->layer().setMasksToBounds(true);
    colorBtnView_->setAction([this](ui::Control& sender) { showColorPanel(sender); });
    placeRowControl(*colorView_, colorBtnView_, kSwatchHeight);
}

// Makes a full-width row in the bar with its icon at the left. The row's top constraint is handed
// back through `top`, since placeRow later moves the row by it. The icon must remain the first
// subview, because placeRowControl finds it that way.
std::shared_ptr<ui::View>
LaserPenSettingViewController::addSettingRow(const char* icon, bool iconBelowCentre,
                                             std::shared_ptr<ui::LayoutConstraint>& top) {
    auto row = std::make_shared<ui::View>();
    previewBottomView_->addSubview(row);
    row->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(previewBottomView_->leftAnchor());
        m.right().equalTo(previewBottomView_->rightAnchor());
        top = m.top().equalTo(previewBottomView_->topAnchor());
        m.height().equalTo(kRowHeight);
    });
    auto image = std::make_shared<ui::ImageView>();
    image->setImage(ui::Image::named(icon));
    row->addSubview(image);
    image->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(row->leftAnchor()).offset(kIconLeft);
        m.centerY().equalTo(row->centerYAnchor()).offset(iconBelowCentre ? kIconBelowCentre : 0);
        m.size().equalTo(ui::Size{kIconSide, kIconSide});
    });
    return row;
}

// Puts the control between the row's icon and its right edge. It is centred on the icon, not on
// the row, so it follows an icon that was set 2 below the centre.
void LaserPenSettingViewController::placeRowControl(ui::View& row, const std::shared_ptr<ui::View>& control,
                                                    double height) {
    // Read before the control is added; the row must already contain its icon, as front() needs a
    // non-empty list.
    const auto icon = row.subviews().front();
    row.addSubview(control);
    control->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(icon->rightAnchor()).offset(kControlGap);
        m.right().equalTo(row.rightAnchor()).offset(-kControlRight);
        m.centerY().equalTo(icon->centerYAnchor());
        m.height().equalTo(height);
    });
}

// Moves a row by changing the constant of its existing constraint, so no second top constraint is
// ever added. Top gives 0, Bottom gives 60 - 30 = 30 and Centred gives (40 - 30) / 2 = 5. Bottom
// therefore fits the two-row bar and Centred the one-row bar; showPreview sets the height that
// goes with them.
void LaserPenSettingViewController::placeRow(const std::shared_ptr<ui::LayoutConstraint>& top, Slot slot) {
    switch (slot) {
    case Slot::Top:
        top->setConstant(0);
        break;
    case Slot::Bottom:
        top->setConstant(kBarHeight - kRowHeight);
        break;
    case Slot::Centred:
        top->setConstant((kSingleRowBarHeight - kRowHeight) / 2);
        break;
    }
}

void LaserPenSettingViewController::buildFunctionView() {
    ui::View& page = *view();
    functionView_ = std::make_shared<ui::View>();
    page.addSubview(functionView_);
    functionView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(previewImageView_->leftAnchor());
        m.top().equalTo(previewImageView_->bottomAnchor()).offset(kFunctionTop);
        m.size().equalTo(kFunctionSize);
    });
    ui::View& list = *functionView_;
    // Radio, switch and label of a mode share the index n, and both buttons carry it as their tag,
    // so a click on either leads back to the same mode. Rows start 44 apart: 0, 44, 88 and 132.
    for (int n = 0; n < kModeCount; ++n) {
        auto radio = functionBtnArr_[n] = makeImageButton(radioPicture(false), n, kOptionFont);
        radio->setAction([this](ui::Control& sender) { radioBtnClicked(sender); });
        list.addSubview(radio);
        radio->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(list.leftAnchor());
            m.top().equalTo(list.topAnchor()).offset(n * kFunctionPitch);
            m.size().equalTo(ui::Size{kRadioSide, kRadioSide});
        });
        auto toggle = functionSwitches_[n] = makeImageButton(switchPicture(false), n, kOptionFont);
        toggle->setImagePosition(ui::Button::ImagePosition::ImageOnly);
        toggle->setAction([this](ui::Control& sender) { doSelectSwitch(sender); });
        list.addSubview(toggle);
        toggle->make([&](ui::ConstraintMaker& m) {
            m.right().equalTo(list.rightAnchor());
            m.centerY().equalTo(radio->centerYAnchor());
            m.size().equalTo(kSwitchSize);
        });
        auto label = functionLabelArr_[n] = svsetting::makeLabel(kOptionFont);
        list.addSubview(label);
        // Only the radio and the switch have fixed places; the label takes the width left between
        // them, so both must be laid out before it.
        label->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(radio->rightAnchor()).offset(kFunctionLabelLeft);
            m.right().equalTo(toggle->leftAnchor()).offset(-kFunctionLabelRight);
            m.centerY().equalTo(radio->centerYAnchor());
            m.height().equalTo(kLabelHeight);
        });
    }
}

void LaserPenSettingViewController::buildCountDown() {
    ui::View& page = *view();
    // Its tag is 0, like that of the first mode's switch, and both use doSelectSwitch, which
    // therefore tells this one apart by its address.
    countDownSwitchBtn_ = makeImageButton(switchPicture(false), 0, kOptionFont);
    countDownSwitchBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    countDownSwitchBtn_->setAction([this](ui::Control& sender) { doSelectSwitch(sender); });
    page.addSubview(countDownSwitchBtn_);
    countDownSwitchBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(page.rightAnchor()).offset(-kSwitchRightInset);
        m.top().equalTo(previewImageView_->topAnchor());
        m.size().equalTo(kSwitchSize);
    });
    countDownLabel_ = svsetting::makeLabel(kHeadingFont);
    page.addSubview(countDownLabel_);
    countDownLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(previewImageView_->rightAnchor()).offset(kColumnLeft);
        m.right().equalTo(countDownSwitchBtn_->leftAnchor()).offset(-kHeadingRight);
        m.centerY().equalTo(countDownSwitchBtn_->centerYAnchor());
        m.height().equalTo(kLabelHeight);
    });
    for (int n = 0; n < kTimeCount; ++n) {
        auto radio = countDownBtnArr_[n] = makeImageButton(radioPicture(false), n, kOptionFont);
        radio->setAction([this](ui::Control& sender) { timeRadioBtnClicked(sender); });
        page.addSubview(radio);
        // The last radio stands for the user's own time. It goes to the left edge on a line of its
        // own, 64 below the heading, and is only as large as its picture because the text field
        // follows it. The others stand side by side at 0, 120 and so on.
        const bool own = n == kTimeCount - 1;
        radio->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(countDownLabel_->leftAnchor()).offset(own ? 0 : n * kTimeRadioPitch);
            m.top().equalTo(countDownLabel_->bottomAnchor()).offset(own ? kOtherTimeTop : kTimeRadioTop);
            m.size().equalTo(own ? ui::Size{kRadioSide, kRadioSide} : kTimeRadioSize);
        });
    }
    otherCountDownBox_ = std::make_shared<ui::View>();
    otherCountDownBox_->setWantsLayer(true);
    otherCountDownBox_->layer().setCornerRadius(2);
    otherCountDownBox_->layer().setBorderWidth(0.5);
    otherCountDownBox_->layer().setBorderColor(ui::Color{0, 0, 0, 0.2});
    page.addSubview(otherCountDownBox_);
    otherCountDownBox_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(otherCountDownBtn()->rightAnchor()).offset(kFieldInset);
        m.centerY().equalTo(otherCountDownBtn()->centerYAnchor());
        m.size().equalTo(kOtherTimeBox);
    });
    otherCountDownTextField_ = std::make_shared<SVTextField>();
    otherCountDownTextField_->setFont(ui::Font::systemFont(kOptionFont));
    otherCountDownTextField_->setTextColor(svkit::kPrimaryText);
    otherCountDownTextField_->setFormatter(std::make_shared<OnlyIntegerValueFormatter>());
    // Makes edits arrive in controlTextDidChange and controlTextDidEndEditing, which store the
    // time.
    otherCountDownTextField_->setDelegate(this);
    otherCountDownBox_->addSubview(otherCountDownTextField_);
    otherCountDownTextField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(otherCountDownBox_->leftAnchor()).offset(kFieldInset);
        m.right().equalTo(otherCountDownBox_->rightAnchor());
        m.top().equalTo(otherCountDownBox_->topAnchor());
        m.bottom().equalTo(otherCountDownBox_->bottomAnchor());
    });
}

void LaserPenSettingViewController::buildVoiceFunctions() {
    ui::View& page = *view();
    voiceFunctionLabel_ = svsetting::makeLabel(kHeadingFont);
    page.addSubview(voiceFunctionLabel_);
    voiceFunctionLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(countDownLabel_->leftAnchor());
        m.right().equalTo(countDownSwitchBtn_->rightAnchor());
        m.top().equalTo(countDownLabel_->bottomAnchor()).offset(kVoiceHeadingTop);
        m.height().equalTo(kLabelHeight);
    });
    // Two columns, filled row by row: n % 2 picks the column and n / 2 the row. For n = 3 the
    // radio is 160 from the left of the heading and 20 + 39 = 59 below it.
    for (int n = 0; n < kVoiceCount; ++n) {
        auto radio = voicefunctionBtnArr_[n] = makeImageButton(radioPicture(false), n, kOptionFont);
        radio->setAction([this](ui::Control& sender) { voiceRadioBtnClicked(sender); });
        page.addSubview(radio);
        radio->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(voiceFunctionLabel_->leftAnchor()).offset((n % 2) * kVoiceColumnPitch);
            m.top()
                .equalTo(voiceFunctionLabel_->bottomAnchor())
                .offset(kVoiceRowTop + (n / 2) * kVoiceRowPitch);
            m.size().equalTo(ui::Size{kRadioSide, kRadioSide});
        });
        auto label = voicefunctionLabelArr_[n] = svsetting::makeLabel(kOptionFont);
        page.addSubview(label);
        label->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(radio->rightAnchor()).offset(kVoiceLabelLeft);
            m.centerY().equalTo(radio->centerYAnchor());
            m.height().equalTo(kLabelHeight);
        });
    }
    // The stored choice is looked up by tag instead of being used as an index, so a value that
    // matches no radio simply leaves all of them off. A match goes through the click handler,
    // which also stores the same value again.
    const std::int64_t chosen = SVUserInfoData::sharedInstance().laserPenVoiceFunctionIndex();
    for (const auto& radio : voicefunctionBtnArr_)
        if (radio->tag() == chosen) voiceRadioBtnClicked(*radio);
}

void LaserPenSettingViewController::configTitle() {
    for (int n = 0; n < kModeCount; ++n)
        functionLabelArr_[n]->setStringValue(svsetting::text(kModeTitles[n]));
    countDownLabel_->setStringValue(svsetting::text("倒计时和警告"));
    // Stops before the last radio, which has no title; the field's placeholder explains it
    // instead.
    for (int n = 0; n < kTimeCount - 1; ++n)
        countDownBtnArr_[n]->setTitle(svsetting::text(kTimeTitles[n]));
    otherCountDownTextField_->setPlaceholderString(svsetting::text("自定义倒计时长"));
    voiceFunctionLabel_->setStringValue(svsetting::text("语音键功能"));
    for (int n = 0; n < kVoiceCount; ++n)
        voicefunctionLabelArr_[n]->setStringValue(svsetting::text(kVoiceTitles[n]));
}

// Fills the controls from the stored settings. It goes through the same handlers as a click where
// it can, so pictures, stored indexes and preview cannot be set up in a different way at load than
// later on.
void LaserPenSettingViewController::configData() {
    // Registered only now because the handler clicks a voice radio, which must exist by then.
    voiceKeyObserver_ = platform::Context::current().notificationCenter().addObserver(
        kVoiceKeyDoubleClicked, [this](const platform::Notification&) { modifyVoiceFunciton(); });
    Manager& pen = manager();
    brightnessSlider_->setDoubleValue(pen.highlightedMaskAlpha());
    // A starting value only: once a mode is shown, showPreview gives this slider that mode's own
    // range and size.
    zoomSlider_->setDoubleValue(pen.zoomInPixel());
    for (const auto& toggle : functionSwitches_) {
        const bool on = (pen.*kModeSwitches[toggle->tag()].get)();
        setSwitch(*toggle, on);
        // The radio of a mode that is switched off cannot be chosen until doSelectSwitch enables
        // it again.
        if (!on) {
            auto& radio = *functionBtnArr_[toggle->tag()];
            radio.setState(ui::StateValue::Off);
            radio.setEnabled(false);
        }
    }
    setSwitch(*countDownSwitchBtn_, pen.laserPenCountdownSwitch());
    selectTimeRadio(pen.warningTimeIndex());
    const std::int64_t p = pen.previewIndex();
    // Clicking the stored mode's radio selects it and draws its preview. This comes last, so that
    // the radios' states from the loop above do not overwrite the selection. An index without a
    // look leaves the preview as buildPreview made it.
    if (lookFor(p)) radioBtnClicked(*functionBtnArr_[p - 1]);
}

// Selects the radio for a stored index through its click handler. An index of 9, for example,
// becomes 0, and the handler stores that 0, so the setting is corrected as well.
void LaserPenSettingViewController::selectTimeRadio(std::int64_t index) {
    // An index outside the list is counted as the first entry, as the countdown does.
    if (index < 0 || index >= kTimeCount) index = 0;
    timeRadioBtnClicked(*countDownBtnArr_[index]);
    // Only the last entry uses the typed time, so only then is the field filled; otherwise it
    // keeps showing its placeholder.
    if (index == kTimeCount - 1)
        otherCountDownTextField_->setStringValue(std::to_string(manager().warningTime()));
}

// Sets both picture and state of every radio, so just the sender stays on. The tag counts from 0
// but preview indexes from 1: the radio with tag 2 stores 3, and showPreview then uses kLooks[2].
// Index 0 stays free to mean that no mode is shown.
void LaserPenSettingViewController::radioBtnClicked(ui::Control& sender) {
    for (const auto& radio : functionBtnArr_) {
        const bool chosen = radio.get() == &sender;
        setRadio(*radio, chosen);
        radio->setState(chosen ? ui::StateValue::On : ui::StateValue::Off);
    }
    manager().setPreviewIndex(sender.tag() + 1);
    showPreview();
}

// Rebuilds the whole preview from the manager's values, so every handler can store its change and
// call this without knowing what is on screen. The steps run from a clean start, through the rows
// and slider of the current mode, to showMask, which draws the shape.
void LaserPenSettingViewController::showPreview() {
    const std::int64_t p = manager().previewIndex();
    // No mode is chosen: the shape, the darkness and the bar go away and every radio is turned
    // off.
    if (p < 1) {
        centerView_->setHidden(true);
        previewView_->layer().setBackgroundColor(std::nullopt);
        previewBottomView_->setHidden(true);
        disablePreviewRadio();
        return;
    }
    previewBottomViewH_->setConstant(kBarHeight);
    previewView_->layer().setBackgroundColor(std::nullopt);
    centerView_->setHidden(false);
    // Clears the spotlight's mask and darkness whichever mode comes next; showMask puts them back
    // for the spotlight alone.
    dropLayer(*previewView_);
    previewBottomView_->setHidden(false);
    const PreviewLook* look = lookFor(p);
    if (!look) return;
    Manager& pen = manager();
    auto& radio = *functionBtnArr_[p - 1];
    radio.setState(ui::StateValue::On);
    radio.setEnabled(true);
    // A hidden row keeps its old position, which does no harm because it is placed anew before it
    // is shown again.
    const auto place = [this](ui::View& row, const std::shared_ptr<ui::LayoutConstraint>& top, Row at) {
        row.setHidden(at == Row::Hidden);
        if (at != Row::Hidden)
            placeRow(top, at == Row::Top ? Slot::Top : at == Row::Bottom ? Slot::Bottom : Slot::Centred);
    };
    place(*brightnessView_, brightnessTop_, look->darkness);
    place(*zoomView_, zoomTop_, look->size);
    place(*colorView_, colorTop_, look->colour);
    if (look->darkness != Row::Hidden) brightnessSlider_->setDoubleValue(pen.highlightedMaskAlpha());
    // The range is set before the value because it differs widely between modes: a spotlight of
    // 300 lies in 200 to 600, a pen width of 12 in 1 to 40. The value has to be judged by the new
    // mode's range, not the previous one's.
    zoomSlider_->setMinValue(look->least);
    zoomSlider_->setMaxValue(look->most);
    zoomSlider_->setDoubleValue((pen.*look->sizeValue)());
    previewBottomViewH_->setConstant(look->barHeight);
    // A mode without a colour has a null swatch, and its colour row is hidden, so the button is
    // left as it was.
    if (look->swatch) colorBtnView_->layer().setBackgroundColor((pen.*look->swatch)());
    // The spotlight is drawn as a hole in the overlay of previewView_, so it has no use for the
    // centre shape.
    if (p == SVLaserPenManager::kSpotlight) centerView_->setHidden(true);
    showMask();
}

// Draws the current mode's shape in the middle of the preview. The spotlight works on
// previewView_'s own layer; the other modes give centerView_ a frame and a look. Fill, radius and
// border width are set each time, because the modes share one layer and would otherwise inherit
// values from the mode before.
void LaserPenSettingViewController::showMask() {
    // The sizes come from constraints, so layout has to run first; before it the bounds may not be
    // known and the shape would be centred on the wrong point.
    view()->layoutSubtreeIfNeeded();
    const ui::Rect bounds = previewView_->bounds();
    // With the preview at 340 by 200 this is (170, 100).
    const ui::Point c{bounds.width() / 2, bounds.height() / 2};
    const auto centred = [&c](double width, double height) {
        return ui::Rect{c.x - width / 2, c.y - height / 2, width, height};
    };
    Manager& pen = manager();
    ui::Layer& dot = centerView_->layer();
    centerView_->setWantsLayer(true);
    switch (pen.previewIndex()) {
    case SVLaserPenManager::kSpotlight: {
        previewView_->setWantsLayer(true);
        ui::Layer& overlay = previewView_->layer();
        overlay.setMasksToBounds(true);
        overlay.setCornerRadius(kPreviewRadius);
        overlay.setBackgroundColor(ui::Color{0, 0, 0, pen.highlightedMaskAlpha()});
        // A stored width of 300 becomes 100 here, so the circle's rectangle starts at (120, 50).
        const double d = pen.highlightedCircleW() / kPreviewScale;
        auto mask = std::make_shared<ui::ShapeLayer>();
        // The bounds with the circle cut out of them.
        mask->setPath(ui::Path::rect(bounds).addOval(centred(d, d)));
        // A point in the circle lies inside both the rectangle and the oval, an even count, so the
        // mask leaves it unpainted and the overlay vanishes there. Outside the circle the count is
        // one and the darkness stays.
        mask->setFillRule(ui::FillRule::EvenOdd);
        overlay.setMask(std::move(mask));
        break;
    }
    case SVLaserPenManager::kLightSpot: {
        const double d = pen.digitalLightSpotCircleW() / kPreviewScale;
        centerView_->setFrame(centred(d, d));
        // Half the side turns the square frame into a circle: a stored width of 60 gives a side of
        // 20 and a radius of 10.
        dot.setCornerRadius(d / 2);
        dot.setBackgroundColor(pen.digitalLightSpotColor());
        dot.setBorderWidth(0);
        break;
    }
    case SVLaserPenManager::kMagnifier: {
        const double d = pen.zoomInCircleW() / kPreviewScale;
        centerView_->setFrame(centred(d, d));
        dot.setCornerRadius(d / 2);
        // Clear inside with just a ring, so the picture is seen through the lens.
        dot.setBackgroundColor(ui::Color{0, 0, 0, 0});
        dot.setBorderWidth(1);
        dot.setBorderColor(kLensRing);
        break;
    }
    case SVLaserPenManager::kPen: {
        // The pen's line at its full width.
        const double w = pen.drawWidth();
        // A sample stroke 100 long with round ends. A width of 12 puts it at (120, 94) and gives a
        // radius of 6.
        centerView_->setFrame(centred(kPenBarWidth, w));
        dot.setCornerRadius(w / 2);
        dot.setBackgroundColor(pen.drawColor());
        dot.setBorderWidth(0);
        break;
    }
    default:
        break;
    }
}

void LaserPenSettingViewController::hideMask() {
    previewView_->layer().setBackgroundColor(std::nullopt);
    centerView_->setHidden(true);
    dropLayer(*previewView_);
    previewBottomView_->setHidden(true);
}

void LaserPenSettingViewController::disablePreviewRadio() {
    for (const auto& radio : functionBtnArr_) {
        radio->setState(ui::StateValue::Off);
        setRadio(*radio, false);
    }
}

// Darkness belongs to the spotlight alone, so the value is stored only while that mode is shown.
// The cast relies on buildPreview having attached this handler to a slider.
void LaserPenSettingViewController::alphaSliderChangeValue(ui::Control& sender) {
    if (manager().previewIndex() == SVLaserPenManager::kSpotlight)
        manager().setHighlightedMaskAlpha(static_cast<const ui::Slider&>(sender).doubleValue());
    showPreview();
}

// One slider serves every mode's size, so the setter comes from the look of the mode being shown.
// showPreview has already given the slider that mode's range, which keeps the value within what
// the mode accepts.
void LaserPenSettingViewController::zoomInSliderChangeValue(ui::Control& sender) {
    if (const PreviewLook* look = lookFor(manager().previewIndex()))
        (manager().*look->setSize)(static_cast<const ui::Slider&>(sender).doubleValue());
    showPreview();
}

void LaserPenSettingViewController::showColorPanel(ui::Control&) {
    ui::ColorPanel& panel = ui::ColorPanel::shared();
    // The panel is shared, so the action is set at every opening to direct its colours here. The
    // mode is not captured: changeColor looks it up when a colour arrives, so after a change of
    // mode an open panel colours the new one.
    panel.setAction([this](const ui::Color& color) { changeColor(color); });
    panel.orderFront();
}

void LaserPenSettingViewController::changeColor(const ui::Color& color) {
    const PreviewLook* look = lookFor(manager().previewIndex());
    // The colour is dropped when the mode has none, as with the spotlight and the lens, whose
    // setColour is null.
    if (look && look->setColour) (manager().*look->setColour)(color);
    showPreview();
}

// Handles the mode switches and the countdown switch. The old state is read from the button's
// picture and reversed, then picture and stored setting are changed together; anything else that
// sets the picture must keep the setting in line with it.
void LaserPenSettingViewController::doSelectSwitch(ui::Control& sender) {
    auto& button = static_cast<SVButton&>(sender);
    const bool on = !shows(button, kSwitchOn);
    setSwitch(button, on);
    Manager& pen = manager();
    // Must come before the tag is used: the countdown switch also has tag 0 and would otherwise
    // change the first mode.
    if (&button == countDownSwitchBtn_.get()) {
        pen.setLaserPenCountdownSwitch(on);
        if (on) {
            // The page lives as long as the program, but the block must not outlive what it touches.
            std::weak_ptr<SVButton> shown = countDownSwitchBtn_;
            // When it is run, the block clears the stored switch and then the picture, if the
            // button still exists, so the page shows the countdown as off without a click.
            pen.setCountDownBlock([shown] {
                manager().setLaserPenCountdownSwitch(false);
                if (auto toggle = shown.lock()) setSwitch(*toggle, false);
            });
        } else {
            pen.hideCountDownWarning();
        }
        return;
    }
    const auto tag = button.tag();
    if (tag < 0 || tag >= kModeCount) return;
    (pen.*kModeSwitches[tag].set)(on);
    auto& radio = *functionBtnArr_[tag];
    // Switching a mode off also clears its radio's state, while switching it on merely makes the
    // radio available and does not select it.
    if (!on) radio.setState(ui::StateValue::Off);
    radio.setEnabled(on);
}

void LaserPenSettingViewController::timeRadioBtnClicked(ui::Control& sender) {
    selectRadio(countDownBtnArr_, &sender);
    manager().setWarningTimeIndex(sender.tag());
}

// Stores the time at every edit, so it counts without leaving the field. Which radio is selected
// does not matter here and is not changed.
void LaserPenSettingViewController::controlTextDidChange(ui::TextField& field) {
    if (&field == otherCountDownTextField_.get())
        manager().setWarningTime(platform::integerValue(field.stringValue()));
}

void LaserPenSettingViewController::controlTextDidEndEditing(ui::TextField& field) {
    controlTextDidChange(field);
}

// Used for a click, for the stored choice at load and for the voice key, so radios and stored
// index are changed in one place.
void LaserPenSettingViewController::voiceRadioBtnClicked(ui::Control& sender) {
    selectRadio(voicefunctionBtnArr_, &sender);
    SVUserInfoData::sharedInstance().setLaserPenVoiceFunctionIndex(sender.tag());
}

// Steps the voice key to the next function and shows a tip naming it. Indexes run 0, 1, 2, 3 and
// back to 0: at 3 the test index < 3 fails and gives 0, as it does for -1.
void LaserPenSettingViewController::modifyVoiceFunciton() {
    const std::int64_t index = SVUserInfoData::sharedInstance().laserPenVoiceFunctionIndex();
    // A stored index outside the four options starts the cycle again.
    const std::int64_t next = index >= 0 && index < kVoiceCount - 1 ? index + 1 : 0;
    voiceRadioBtnClicked(*voicefunctionBtnArr_[next]);
    const VoiceTip& tip = kVoiceTips[next];
    SVPopupWindowTool::sharedInstance().showTipMessage(svsetting::text(tip.text), tip.image);
}

// The source is drawn into a rectangle covering the whole new image, so the result takes its
// proportions from `size` and not from the source.
ui::Image LaserPenSettingViewController::resizeImage(const ui::Image& source, ui::Size size) {
    return drawnImage(size, [&](ui::BitmapGraphicsContext& g) { g.drawImage(source, {{0, 0}, size}); });
}

ui::Image LaserPenSettingViewController::resizeImage1(const ui::Image& source, ui::Size size) {
    const auto& pixels = source.bitmap();
    // Without pixels to cut from, the result is an image of the requested size on which nothing
    // was painted.
    if (!pixels) return drawnImage(size, [](ui::BitmapGraphicsContext&) {});
    // The centre part of the source, `size` large, cut out pixel for pixel.
    const ui::Size full = source.size();
    // Margin between the source's edge and the cut: a width of 100 cut to 40 gives 30. It is
    // negative when the requested size is the larger one, for instance -30 for 40 cut to 100.
    const int left = static_cast<int>(std::lround((full.width - size.width) / 2));
    const int top = static_cast<int>(std::lround((full.height - size.height) / 2));
    const ui::Image part = drawnImage(size, [&](ui::BitmapGraphicsContext&) {});
    auto cut = std::make_shared<ui::Bitmap>(*part.bitmap());
    for (int y = 0; y < cut->height(); ++y)
        for (int x = 0; x < cut->width(); ++x) {
            const int sx = left + x, sy = top + y;
            // Skips positions beside the source, which occur when the margin is negative; those
            // pixels keep what the blank bitmap held.
            if (sx >= 0 && sy >= 0 && sx < pixels->width() && sy < pixels->height())
                cut->setPixel(x, y, pixels->pixel(sx, sy));
        }
    const ui::Image centre("", size, std::move(cut));
    // Drawn over the source's full size from the origin, onto a clear image: a copy.
    return drawnImage(size, [&](ui::BitmapGraphicsContext& g) { g.drawImage(centre, {{0, 0}, full}); });
}
