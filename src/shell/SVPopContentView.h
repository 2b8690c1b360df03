// The voice-input popup's content: the recognised text on white, the translation on teal below a wave
// band, and the animated press-type icon overlapping the last panel's lower edge. `viewHeight` is the
// height the panels need; the popup applies it.
#pragma once

#include "platform/ui/ImageView.h"
#include "shell/NSAnimateImageView.h"
#include "shell/SVWordView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SVPopContentView : public ui::View {
public:
    static constexpr double kPanelInset = 2;
    static constexpr double kWaveHeight = 35;
    static constexpr double kWaveOverlap = 10;
    static constexpr double kTranslationOverlap = 12;
    static constexpr double kIconSize = 80;
    // Below the last panel for the icon, without and with the translation's wave band.
    static constexpr double kIconBand = 40;
    static constexpr double kTranslationBand = 55;
    static constexpr double kIntroSeconds = 0.5;
    static constexpr std::int64_t kVoiceInput = 33;
    static constexpr std::int64_t kVoiceCommand = 35;
    static constexpr std::int64_t kVoiceTranslation = 37;

    static std::shared_ptr<SVPopContentView> create(ui::Rect frame);
    explicit SVPopContentView(ui::Rect frame);

    void setFanText(const std::string& text);
    void setYiText(const std::string& text);
    void setPressType(std::int64_t type);
    const std::string& fanText() const { return fanText_; }
    const std::string& yiText() const { return yiText_; }
    std::int64_t pressType() const { return pressType_; }
    double viewHeight() const { return viewHeight_; }

    SVWordView& fanWordView() const { return *fanWordView_; }
    SVWordView& yiWordView() const { return *yiWordView_; }
    ui::View& waveView() const { return *waveView_; }
    NSAnimateImageView& typeImageView() const { return *typeImageView_; }

    // The pictures of a frame series such as "say_000%.2ld": `count` names from number 0.
    static std::vector<ui::Image> frameSeries(const std::string& prefix, int count);
    // The intro series of a press type; none for a type without an icon.
    static std::vector<ui::Image> introFrames(std::int64_t type);
    static std::vector<ui::Image> loopFrames();

private:
    void configUI();
    void updateViewHeight();

    std::string fanText_;
    std::string yiText_;
    std::int64_t pressType_ = 0;
    double viewHeight_ = 0;
    std::shared_ptr<SVWordView> fanWordView_;
    std::shared_ptr<SVWordView> yiWordView_;
    std::shared_ptr<ui::LayoutConstraint> fanWordViewHeightCon_;
    std::shared_ptr<ui::LayoutConstraint> yiWordViewHeightCon_;
    std::shared_ptr<ui::View> waveView_;
    std::shared_ptr<NSAnimateImageView> typeImageView_;
};
