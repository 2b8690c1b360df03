#include "shell/SVPopContentView.h"

#include "platform/foundation/Context.h"
#include "shell/widgets/SVKitColors.h"

#include <cstdio>

namespace {

// Press code, frame-series prefix and its length; the loop series follows every intro.
struct Series {
    std::int64_t type;
    const char* prefix;
    int count;
};
constexpr Series kIntroSeries[] = {
    {SVPopContentView::kVoiceInput, "say_000", 13},
    {SVPopContentView::kVoiceTranslation, "trans_000", 13},
    {SVPopContentView::kVoiceCommand, "search_000", 13},
};
constexpr Series kLoopSeries = {0, "start_000", 39};
constexpr double kInitialPanelHeight = 100;

} // namespace

std::shared_ptr<SVPopContentView> SVPopContentView::create(ui::Rect frame) {
    auto view = std::make_shared<SVPopContentView>(frame);
    view->configUI();
    return view;
}

SVPopContentView::SVPopContentView(ui::Rect frame) : ui::View(frame) {
    setWantsLayer(true);
}

std::vector<ui::Image> SVPopContentView::frameSeries(const std::string& prefix, int count) {
    std::vector<ui::Image> frames;
    for (int i = 0; i < count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%.2d", i);
        frames.push_back(ui::Image::named(prefix + number));
    }
    return frames;
}

std::vector<ui::Image> SVPopContentView::introFrames(std::int64_t type) {
    for (const Series& s : kIntroSeries)
        if (s.type == type) return frameSeries(s.prefix, s.count);
    return {};
}

std::vector<ui::Image> SVPopContentView::loopFrames() {
    return frameSeries(kLoopSeries.prefix, kLoopSeries.count);
}

void SVPopContentView::configUI() {
    fanWordView_ = SVWordView::create();
    fanWordView_->setContentBgColor(ui::Color::white());
    fanWordView_->setTextColor(svkit::kSecondaryText);
    addSubview(fanWordView_);
    fanWordView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kPanelInset);
        m.top().equalTo(topAnchor()).offset(kPanelInset);
        m.right().equalTo(rightAnchor()).offset(-kPanelInset);
        fanWordViewHeightCon_ = m.height().equalTo(kInitialPanelHeight);
    });

    yiWordView_ = SVWordView::create();
    yiWordView_->setContentBgColor(svkit::kTeal);
    yiWordView_->setTextColor(ui::Color::white());
    yiWordView_->setHidden(true);
    addSubview(yiWordView_);

    waveView_ = std::make_shared<ui::View>();
    waveView_->setWantsLayer(true);
    waveView_->layer().setBackgroundColor(ui::Color::white());
    auto wave = ui::ImageView::withImage(ui::Image::named("wave_icon"));
    wave->setImageScaling(ui::ImageView::Scaling::AxesIndependently);
    waveView_->addSubview(wave);
    wave->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*waveView_); });
    addSubview(waveView_);
    waveView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fanWordView_->leftAnchor());
        m.right().equalTo(fanWordView_->rightAnchor());
        m.top().equalTo(fanWordView_->bottomAnchor()).offset(-kWaveOverlap);
        m.height().equalTo(kWaveHeight);
    });
    waveView_->setHidden(true);

    yiWordView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fanWordView_->leftAnchor());
        m.right().equalTo(fanWordView_->rightAnchor());
        m.top().equalTo(waveView_->bottomAnchor()).offset(-kTranslationOverlap);
        yiWordViewHeightCon_ = m.height().equalTo(kInitialPanelHeight);
    });

    typeImageView_ = std::make_shared<NSAnimateImageView>();
    addSubview(typeImageView_);
    typeImageView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kIconSize, kIconSize});
        m.centerX().equalTo(centerXAnchor());
        m.bottom().equalTo(bottomAnchor());
    });
    setPressType(kVoiceInput);
}

void SVPopContentView::setFanText(const std::string& text) {
    fanText_ = text;
    fanWordView_->setStringValue(text);
    fanWordViewHeightCon_->setConstant(fanWordView_->viewHeight());
    updateViewHeight();
}

void SVPopContentView::setYiText(const std::string& text) {
    yiText_ = text;
    yiWordView_->setStringValue(text);
    yiWordViewHeightCon_->setConstant(yiWordView_->viewHeight());
    yiWordView_->setHidden(text.empty());
    waveView_->setHidden(text.empty());
    updateViewHeight();
}

void SVPopContentView::updateViewHeight() {
    viewHeight_ = yiText_.empty() ? fanWordView_->viewHeight() + kIconBand
                                  : fanWordView_->viewHeight() + yiWordView_->viewHeight() + kTranslationBand;
}

void SVPopContentView::setPressType(std::int64_t type) {
    if (type == pressType_) return;
    pressType_ = type;
    typeImageView_->setImages(introFrames(type));
    typeImageView_->startAnimation();
    // After the intro the icon loops; a change meanwhile keeps whatever loop already runs.
    std::weak_ptr<ui::View> weak = weakSelf();
    platform::Context::current().runLoop().after(kIntroSeconds, [weak] {
        auto self = std::static_pointer_cast<SVPopContentView>(weak.lock());
        if (!self) return;
        self->typeImageView_->stopAnimation();
        self->typeImageView_->setImages(loopFrames());
        self->typeImageView_->startAnimation();
    });
}
