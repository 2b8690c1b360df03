#include "device/usb/ReceiverKeyNumbers.h"

#include "core/HNLLocalizedString.h"
#include "device/DeviceState.h"
#include "platform/audio/SystemVolume.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"
#include "shell/SVPopupWindowTool.h"
#include "voice/SVAudioMonitorService.h"

#include <cmath>
#include <string>

namespace {

using devicestate::record;
using devicestate::store;

constexpr double kVolumeRepeat = 0.2;
constexpr double kVolumeStep = 0.1;

SVAudioMonitorService& voice() {
    return SVAudioMonitorService::sharedInstance();
}
void tip(const std::string& text, const char* image) {
    SVPopupWindowTool::sharedInstance().showTipMessage(text, image);
}
bool typingOrTranslating(std::int64_t pressType) {
    return pressType == 33 || pressType == 37;
}

// Press codes of the receivers' key numbers; 51 and 52 follow the translate mode.
struct KeyRow {
    std::int64_t number;
    std::int64_t code;
    std::int64_t translateCode;
};
constexpr KeyRow kKeyRows[] = {{49, 35, 35}, {50, 36, 36}, {51, 33, 37}, {52, 34, 38},
                               {53, 37, 37}, {54, 38, 38}, {80, 50, 50}};
constexpr std::int64_t kModeKey = 64;

// The voice-key functions of the pointer: its tip by mode (1 typing, 2 translation, 3 screen-cast).
struct VoiceModeTip {
    const char* text;
    const char* image;
};
constexpr VoiceModeTip kVoiceModeTips[] = {{"切换到打字模式", "laserPen_icon-6"},
                                           {"切换到翻译模式", "laserPen_icon-7"},
                                           {"切换到投屏模式", "laserPen_icon-2"}};

} // namespace

ReceiverKeyNumbers::ReceiverKeyNumbers() : loop_(platform::Context::current().runLoop()) {}

std::int64_t ReceiverKeyNumbers::convert(std::int64_t number, std::int64_t pressType) {
    if (number != 0) invalidateTimer();
    if (record().deviceType() == 2) return pointerPressType(number);
    if (number == kModeKey) {
        if (!typingOrTranslating(pressType)) toggleTranslateMode();
        return 0;
    }
    for (const auto& row : kKeyRows)
        if (row.number == number) return voice().isTranslate() ? row.translateCode : row.code;
    return 0;
}

bool ReceiverKeyNumbers::cutsRecognition(std::int64_t pressType, std::int64_t code) {
    return typingOrTranslating(pressType) && (code == 35 || code == 36);
}

void ReceiverKeyNumbers::toggleTranslateMode() {
    auto& monitor = voice();
    monitor.setIsTranslate(!monitor.isTranslate());
    const auto& shown = kVoiceModeTips[monitor.isTranslate() ? 1 : 0];
    tip(HNLLocalizedString::hnlAppLocalizedString(shown.text), shown.image);
}

void ReceiverKeyNumbers::stepPointerVoiceMode() {
    voice().cancelAsr();
    auto& pointer = SVLaserPenManager::sharedInstance();
    const std::int64_t mode = pointer.vioceMode();
    const std::int64_t next = mode + 1 >= 4 || mode + 1 <= 0 ? 1 : mode + 1;
    pointer.setVioceMode(next);
    const auto& shown = kVoiceModeTips[next - 1];
    tip(HNLLocalizedString::hnlAppLocalizedString(shown.text), shown.image);
}

std::int64_t ReceiverKeyNumbers::pointerPressType(std::int64_t number) {
    // On these receivers a key acts only after the receiver reported "no key" in between.
    if (tempNum_ != 0 && store().chipPlan() != 2) {
        tempNum_ = number;
        return 0;
    }
    tempNum_ = number;
    auto& pointer = SVLaserPenManager::sharedInstance();
    const std::int64_t mode = pointer.vioceMode();
    switch (number) {
    case 32:
        stepPointerVoiceMode();
        return 0;
    case 37:
        return mode == 1 ? 33 : mode == 2 || mode == 3 ? 37 : 0;
    case 38:
        return mode == 1 ? 34 : mode == 2 || mode == 3 ? 38 : 0;
    case 39:
        return 35;
    case 40:
        return 36;
    case 64:
        pointer.changeLaserPenStatus(false);
        return 0;
    case 69:
        pointer.showLaserPenEffect();
        return 0;
    case 70:
        pointer.dismissEffect();
        return 0;
    case 71:
    case 73:
        isIncreaseSystemVolume_ = number == 71;
        startVolumeTime();
        return 0;
    case 72:
    case 74:
        invalidateTimer();
        return 0;
    default:
        return 0;
    }
}

void ReceiverKeyNumbers::startVolumeTime() {
    invalidateTimer();
    volumeTimer_.repeat(loop_, kVolumeRepeat, [this] { changeSystemVolume(); });
}

void ReceiverKeyNumbers::changeSystemVolume() {
    auto& context = platform::Context::current();
    if (!context.hasService<platform::SystemVolume>()) {
        platform::Log::write("no output volume control is installed; the pointer's volume key does nothing");
        invalidateTimer();
        return;
    }
    auto& volume = context.service<platform::SystemVolume>();
    volume.setOutputVolume(volume.outputVolume() + (isIncreaseSystemVolume_ ? kVolumeStep : -kVolumeStep));
    // Rounded, not cut: 0.7 + 0.1 is 0.7999... and must show as 80.
    const long percent = std::lround(volume.outputVolume() * 100);
    tip("当前音量 " + std::to_string(percent),
        isIncreaseSystemVolume_ ? "laserPen_icon-10" : "laserPen_icon-11");
}
