/*
 * Keeps the pointer's settings, steps through its modes and starts or ends the effect of the
 * current one. Settings are read from the user defaults at construction, and each setter updates
 * both the field and the store. changeLaserPenStatus picks the next enabled mode and tells the
 * device; showLaserPenEffect and dismissEffect then act on that mode. As dismissEffect decides
 * from the current mode what to undo, an effect has to be dismissed before the mode changes.
 */
#include "pointer/SVLaserPenManager.h"

#include "General/QZKit/QZFieldTraits.h"
#include "core/HNLLocalizedString.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/Shortcut.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/runloop/RunLoop.h"
#include "pointer/SVColorArchive.h"
#include "pointer/SVDrawView.h"
#include "shell/SVPopupWindowTool.h"

#include <algorithm>
#include <array>

namespace {

constexpr ui::Color kRed{1, 0, 0, 1};
// Four modes that can be switched off, then the hard laser, which has no switch.
constexpr std::int64_t kSlotCount = 5;
constexpr std::int64_t kHardLaserSlot = 4;
// The device needs a moment in its new mode before it is told to act as a mouse.
constexpr double kDeviceModeDelay = 0.04;

struct ModeTip {
    const char* text;
    const char* image;
};
// By pointer mode.
constexpr std::array<ModeTip, 5> kModeTips{{
    {"硬激光", "laserPen_icon-1"},
    {"突出显示", "laserPen_icon-9"},
    {"数码光点", "laserPen_icon-4"},
    {"放大镜", "laserPen_icon-3"},
    {"画笔", "laserPen_icon-5"},
}};

platform::UserDefaults& defaults() {
    return platform::Context::current().userDefaults();
}

// Sizes are kept as single-precision numbers, so they read back with a float's value.
double readFloat(const char* key, double fallback) {
    // Presence is tested first, because a stored 0 is a setting of its own and must not become the
    // fallback.
    if (!defaults().hasKey(key)) return fallback;
    return static_cast<float>(defaults().doubleForKey(key));
}
// The field keeps the full double while the store gets a float, so 0.6 comes back at the next
// start as about 0.60000002.
void writeFloat(double& field, double value, const char* key) {
    field = value;
    defaults().setObjectAndSynchronize(key, static_cast<float>(value));
}

// A switch that was never stored counts as on, so a first run offers all four modes.
bool readSwitch(const char* key) {
    return defaults().hasKey(key) ? defaults().boolForKey(key) : true;
}
// An unchanged value skips the synchronised write, so a setting still at its default gets no key
// until it really changes.
template <class T> void writeOnChange(T& field, T value, const char* key) {
    if (field == value) return;
    field = value;
    defaults().setObjectAndSynchronize(key, value);
}
void writeInteger(std::int64_t& field, std::int64_t value, const char* key) {
    field = value;
    defaults().setObjectAndSynchronize(key, value);
}

// A missing key gives red silently; text that does not parse gives red and a log line. The stored
// text is left as it is, so the line returns at each start until a new colour is set.
ui::Color readColor(const char* key) {
    if (!defaults().hasKey(key)) return kRed;
    const auto text = defaults().stringForKey(key);
    if (auto color = text ? pointer::unarchivedColor(*text) : std::nullopt) return *color;
    platform::Log::write(std::string("unreadable pointer colour under ") + key + "; red is used");
    return kRed;
}
void writeColor(ui::Color& field, const ui::Color& value, const char* key) {
    field = value;
    defaults().setObjectAndSynchronize(key, pointer::archivedColorText(value));
}

} // namespace

SVLaserPenManager::SVLaserPenManager()
    : highlightedMaskAlpha_(readFloat("highlightedMaskAlphaKey", 0.6)),
      highlightedCircleW_(readFloat("highlightedCircleWKey", 300)),
      digitalLightSpotColor_(readColor("digitalLightSpotColorKey")),
      digitalLightSpotCircleW_(readFloat("digitalLightSpotCircleWKey", 20)),
      zoomInPixel_(readFloat("zoomInPixelKey", 5)), zoomInCircleW_(readFloat("zoomInCircleWKey", 300)),
      drawColor_(readColor("drawColorKey")), drawWidth_(readFloat("drawWidthKey", 10)),
      laserPenHighlightedSwitch_(readSwitch("laserPenHighlightedSwitchKey")),
      laserPenDigitalLightSpotSwitch_(readSwitch("laserPenDigitalLightSpotSwitchKey")),
      laserPenZoomInSwitch_(readSwitch("laserPenZoomInSwitchKey")),
      laserPenDrawSwitch_(readSwitch("laserPenDrawSwitchKey")),
      previewIndex_(defaults().hasKey("previewIndexKey") ? defaults().integerForKey("previewIndexKey") : -1) {
    // The first call does not step, so the start mode is the first enabled slot: with the
    // spotlight and light spot off, that is slot 2, the magnifier. The switches must be loaded
    // before this.
    laserPenIndex_ = 0;
    // Not through the virtual: a double derived from the manager is not built yet.
    SVLaserPenManager::changeLaserPenStatus(true);
    warningTimeIndex_ = defaults().integerForKey("warningTimeIndexKey");
    // Kept as a float, the way it was always read; a stored length beyond the 64-bit range saturates.
    warningTime_ =
        QZSaturatingCast<std::int64_t>(static_cast<float>(defaults().doubleForKey("warningTimeKey")));
    vioceMode_ = 1;
    platform::ShortcutBinder::sharedBinder().registerDefaultShortcuts(
        {{"EscShortcutKey", platform::Shortcut{platform::mackey::Escape, 0}.toJson()}});
    platform::ShortcutValidator::sharedValidator().setAllowAnyShortcutWithOptionModifier(true);
    hasShowEffecf_ = false;
}

SVLaserPenManager& SVLaserPenManager::sharedInstance() {
    return platform::Context::current().shared<SVLaserPenManager>();
}

// One match is enough: either product id, or the vendor id with any product.
bool SVLaserPenManager::isPresentationReceiver() {
    const HIDDevice& receiver = HIDDevice::sharedManager();
    return receiver.currentPid() == 0x62AB || receiver.currentVid() == 0x248A ||
           receiver.currentPid() == 0x63AB;
}

// Searches from the current slot upwards, then wraps to the slots before it. The last entry is
// always true, so an index from 0 to 4 finds a slot: with only the pen switched on, index 1 gives
// 3, and with all four off it gives 4. The index must not be negative, as it is used directly on
// the array; the caller clamps it.
std::int64_t SVLaserPenManager::nextEnabledSlot() const {
    const std::array<bool, kSlotCount> enabled{laserPenHighlightedSwitch_, laserPenDigitalLightSpotSwitch_,
                                               laserPenZoomInSwitch_, laserPenDrawSwitch_, true};
    for (std::int64_t slot = laserPenIndex_; slot < kSlotCount; ++slot)
        if (enabled[slot]) return slot;
    for (std::int64_t slot = 0; slot < laserPenIndex_; ++slot)
        if (enabled[slot]) return slot;
    return -1;
}

void SVLaserPenManager::changeLaserPenStatus(bool initial) {
    if (!isPresentationReceiver()) return;
    // Must come before the mode is replaced, or the old effect would be judged by the new mode.
    dismissEffect();
    if (!initial) ++laserPenIndex_;
    if (laserPenIndex_ == kSlotCount) laserPenIndex_ = 0;
    // Compared unsigned, as the index is a count: a negative index lands on the hard laser's slot.
    laserPenIndex_ = static_cast<std::int64_t>(
        std::min<std::uint64_t>(kHardLaserSlot, static_cast<std::uint64_t>(laserPenIndex_)));
    std::int64_t mode = kHardLaser;
    if (const std::int64_t slot = nextEnabledSlot(); slot >= 0) {
        // Keeping the slot found lets the next step go on from there. From slot 0 with the light
        // spot off, the index rises to 1 and the search gives 2; left at 1, the next step would
        // land on 2 again.
        laserPenIndex_ = slot;
        // Slots 0 to 3 become modes 1 to 4, and slot 4 wraps to mode 0, the hard laser.
        mode = (slot + 1) % kSlotCount;
    }
    setLaserPenStatus(mode);
    if (!initial) {
        const ModeTip& tip = kModeTips[static_cast<std::size_t>(mode)];
        SVPopupWindowTool::sharedInstance().showTipMessage(
            HNLLocalizedString::hnlAppLocalizedString(tip.text), tip.image);
    }
    SVMouseCommandManager::sharedInstance().sendLaserPenModeData(mode);
    // Dismissing the pen only ended its stroke, so the canvas is closed here once another mode
    // takes over.
    if (mode != kPen) endDraw();
}

void SVLaserPenManager::showLaserPenEffect() {
    if (laserPenStatus_ == kPen) {
        // startDraw returns early while the overlay is visible, so a new stroke joins the drawing
        // already there.
        startDraw();
        beginStroke();
    } else {
        // The spotlight and light spot each make a new window and new monitors, so whatever still
        // shows is taken down first.
        dismissEffect();
        switch (laserPenStatus_) {
        case kSpotlight:
            highlighted();
            break;
        case kLightSpot:
            showDigitalLightSpot();
            break;
        case kMagnifier:
            zoomIn();
            break;
        // The hard laser has nothing to draw; only the delayed report below concerns it.
        default:
            break;
        }
    }
    // The mode is read when the block runs: a mode key pressed meanwhile decides what the device is told.
    platform::Context::current().runLoop().after(
        kDeviceModeDelay, [] { SVLaserPenManager::sharedInstance().reportModeAfterShow(); });
}

// The on-screen modes need the device to act as a mouse with its beam off; the hard laser needs
// just the beam.
void SVLaserPenManager::reportModeAfterShow() {
    if (laserPenStatus_ != kHardLaser) {
        hasShowEffecf_ = true;
        SVMouseCommandManager::sharedInstance().sendLaserPenEnterMouseStatusData();
        SVHidCommandManager::sharedInstance().sendTelinkLaserPenCloseHardLaserData();
    } else {
        SVHidCommandManager::sharedInstance().sendTelinkLaserPenOpenHardLaserData();
    }
}

void SVLaserPenManager::dismissEffect() {
    if (laserPenStatus_ == kPen) {
        // Only the stroke ends, so the drawing stays on screen between strokes.
        endStroke();
    } else {
        // All overlays are closed without asking which one shows; each of these calls copes with
        // nothing being open.
        hideHighlighted();
        dismissZoom();
        endDraw();
    }
    // The pen is outside this range: its canvas stays up, so the flag is kept and the device is
    // not told to leave mouse mode.
    if (laserPenStatus_ >= kSpotlight && laserPenStatus_ <= kMagnifier) {
        hasShowEffecf_ = false;
        SVMouseCommandManager::sharedInstance().sendLaserPenQuitMouseStatusData();
    }
    SVHidCommandManager::sharedInstance().sendTelinkLaserPenCloseHardLaserData();
}

void SVLaserPenManager::clearDraw() {
    if (drawView_) drawView_->clearDraw();
}

// Read when the spotlight's window is built, so a change appears the next time it is shown.
void SVLaserPenManager::setHighlightedMaskAlpha(double value) {
    writeFloat(highlightedMaskAlpha_, value, "highlightedMaskAlphaKey");
}
// Read at every pointer move, so an open spotlight takes the new size with the next motion.
void SVLaserPenManager::setHighlightedCircleW(double value) {
    writeFloat(highlightedCircleW_, value, "highlightedCircleWKey");
}
void SVLaserPenManager::setDigitalLightSpotColor(const ui::Color& value) {
    writeColor(digitalLightSpotColor_, value, "digitalLightSpotColorKey");
}
void SVLaserPenManager::setDigitalLightSpotCircleW(double value) {
    writeFloat(digitalLightSpotCircleW_, value, "digitalLightSpotCircleWKey");
}
void SVLaserPenManager::setZoomInPixel(double value) {
    writeFloat(zoomInPixel_, value, "zoomInPixelKey");
}
void SVLaserPenManager::setZoomInCircleW(double value) {
    writeFloat(zoomInCircleW_, value, "zoomInCircleWKey");
}
void SVLaserPenManager::setDrawColor(const ui::Color& value) {
    writeColor(drawColor_, value, "drawColorKey");
}
void SVLaserPenManager::setDrawWidth(double value) {
    writeFloat(drawWidth_, value, "drawWidthKey");
}
// Changes only what later steps may pick; a mode that is current stays so until the next step.
void SVLaserPenManager::setLaserPenHighlightedSwitch(bool value) {
    writeOnChange(laserPenHighlightedSwitch_, value, "laserPenHighlightedSwitchKey");
}
void SVLaserPenManager::setLaserPenDigitalLightSpotSwitch(bool value) {
    writeOnChange(laserPenDigitalLightSpotSwitch_, value, "laserPenDigitalLightSpotSwitchKey");
}
void SVLaserPenManager::setLaserPenZoomInSwitch(bool value) {
    writeOnChange(laserPenZoomInSwitch_, value, "laserPenZoomInSwitchKey");
}
void SVLaserPenManager::setLaserPenDrawSwitch(bool value) {
    writeOnChange(laserPenDrawSwitch_, value, "laserPenDrawSwitchKey");
}
void SVLaserPenManager::setLaserPenCountdownSwitch(bool value) {
    writeOnChange(laserPenCountdownSwitch_, value, "laserPenCountdownSwitchKey");
}
void SVLaserPenManager::setPreviewIndex(std::int64_t value) {
    writeOnChange(previewIndex_, value, "previewIndexKey");
}
// Sets and stores the mode alone; neither the effect on screen nor the device follows from this
// call.
void SVLaserPenManager::setLaserPenStatus(std::int64_t value) {
    writeInteger(laserPenStatus_, value, "laserPenStatusKey");
}
// Not range-checked here: 0 to 2 stand for 15, 30 and 60 minutes, 3 for warningTime_, and
// countdownSeconds treats anything else as 0.
void SVLaserPenManager::setWarningTimeIndex(std::int64_t value) {
    writeInteger(warningTimeIndex_, value, "warningTimeIndexKey");
}
// In minutes. A countdown already running keeps its length, because the value is read when the
// timer starts.
void SVLaserPenManager::setWarningTime(std::int64_t value) {
    writeInteger(warningTime_, value, "warningTimeKey");
}
