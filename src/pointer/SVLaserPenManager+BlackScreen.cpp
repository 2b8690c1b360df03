// The blank screen and its countdown: a black overlay over the main screen, the remaining time counted down
// on it once a second and sent to the device, the screen lifted when the time is up.
#include "General/QZKit/NSString+QZ.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "pointer/SVCountDownWarningView.h"
#include "pointer/SVLaserPenManager.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr ui::Color kBlack{0, 0, 0, 1};
constexpr double kTick = 1.0;
// The device frame carries the seconds in 16 bits.
constexpr std::int64_t kMostSecondsSent = 0xFFFF;

} // namespace

void SVLaserPenManager::enterBlackScreen() {
    isBlackScreen_ = true;
    countDownWarningView_.reset();
    fullWindow_ = createFullWindow();
    fullWindow_->setBackgroundColor(kBlack);
    fullWindow_->makeKeyAndOrderFront();
    ui::Application::shared().hideCursor();
    if (laserPenCountdownSwitch_) startWarningTimer();
}

void SVLaserPenManager::quitBlackScreen() {
    isBlackScreen_ = false;
    countDownWarningView_.reset();
    if (fullWindow_) fullWindow_->orderOut();
    ui::Application::shared().unhideCursor();
    hideCountDownWarning();
}

void SVLaserPenManager::showCountDownWarningCallBack(std::function<void()> block) {
    countDownBlock_ = std::move(block);
    startWarningTimer();
}

void SVLaserPenManager::hideCountDownWarning() {
    // Turning the countdown switch off must not take away a spotlight or pen canvas that shows meanwhile.
    if (isBlackScreen_ && fullWindow_) fullWindow_->orderOut();
    invalidateWarningTimer();
}

std::int64_t SVLaserPenManager::countdownSeconds() const {
    const std::array<std::int64_t, 4> minutes{15, 30, 60, warningTime_};
    const std::size_t index =
        warningTimeIndex_ >= 0 && warningTimeIndex_ < static_cast<std::int64_t>(minutes.size())
            ? static_cast<std::size_t>(warningTimeIndex_)
            : 0;
    constexpr std::int64_t kMostMinutes = std::numeric_limits<std::int64_t>::max() / 60;
    return std::clamp<std::int64_t>(minutes[index], 0, kMostMinutes) * 60;
}

void SVLaserPenManager::startWarningTimer() {
    invalidateWarningTimer();
    countDownNum_ = countdownSeconds();
    warningTimer_.repeat(platform::Context::current().runLoop(), kTick, [this] { countDownTime(); });
    countDownTime();
}

void SVLaserPenManager::invalidateWarningTimer() {
    warningTimer_.invalidate();
}

void SVLaserPenManager::countDownTime() {
    if (!countDownWarningView_ && fullWindow_) {
        countDownWarningView_ = std::make_shared<SVCountDownWarningView>();
        fullWindow_->setContentView(countDownWarningView_);
        countDownWarningView_->setWantsLayer(true);
        countDownWarningView_->layer().setBackgroundColor(kBlack);
        fullWindow_->makeKeyAndOrderFront();
    }
    SVHidCommandManager::sharedInstance().sendTelinkLaserPenCountdownData(
        std::clamp<std::int64_t>(countDownNum_, 0, kMostSecondsSent));
    if (countDownWarningView_)
        countDownWarningView_->timeLabel().setStringValue(NSStringQZ::secondToStr(countDownNum_));
    if (countDownNum_ == 0) {
        invalidateWarningTimer();
        quitBlackScreen();
        if (countDownBlock_) countDownBlock_();
    }
    --countDownNum_;
}
