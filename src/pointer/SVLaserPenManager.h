// The presentation pointer's one object: its persisted settings, the pointer mode stepped by the device's
// mode key, the effects started and ended by the device's show and dismiss codes, and the commands that
// tell the device about each change.
#pragma once

#include "platform/runloop/Timer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>

class QZEventMonitor;
class SVCountDownWarningView;
class SVDrawView;
namespace ui {
class View;
class Window;
} // namespace ui

class SVLaserPenManager {
public:
    // Pointer modes; the cycle of the mode key walks slots, whose mode is slot + 1 (slot 4: hard laser).
    static constexpr std::int64_t kHardLaser = 0;
    static constexpr std::int64_t kSpotlight = 1;
    static constexpr std::int64_t kLightSpot = 2;
    static constexpr std::int64_t kMagnifier = 3;
    static constexpr std::int64_t kPen = 4;

    // Reads the stored settings and takes the first enabled mode for a presentation receiver already open.
    SVLaserPenManager();
    virtual ~SVLaserPenManager() = default;
    SVLaserPenManager(const SVLaserPenManager&) = delete;
    SVLaserPenManager& operator=(const SVLaserPenManager&) = delete;
    static SVLaserPenManager& sharedInstance();

    // Ends the current effect and, unless `initial`, steps to the next enabled mode with its tip; the mode
    // goes to the device either way. Only presentation receivers step.
    virtual void changeLaserPenStatus(bool initial);
    virtual void showLaserPenEffect();
    virtual void dismissEffect();
    virtual void clearDraw();

    // --- the overlay effects: a borderless window at level 125 over the main screen ---
    // A new overlay window, not yet shown and not kept.
    std::shared_ptr<ui::Window> createFullWindow() const;
    // The spotlight: the screen darkened but for a circle at the pointer.
    virtual void highlighted();
    // Ends any overlay effect: the window goes, the monitors are removed, the cursor shows again.
    virtual void hideHighlighted();
    // The light spot: a coloured dot following the pointer.
    virtual void showDigitalLightSpot();
    void hideDigitalLightSpot();
    // Moves the current mode's effect to the pointer.
    void mouseMove();
    // The magnifier: a lens of its own, 1.5 times enlarged, `zoomInCircleW` across.
    virtual void zoomIn();
    virtual void dismissZoom();

    // --- the blank screen: the main screen covered in black, with an optional countdown ---
    // Covers the main screen and, while the countdown switch is on, starts the countdown.
    void enterBlackScreen();
    // Lifts the blank screen and stops the countdown.
    void quitBlackScreen();
    // Starts the countdown on the current overlay; `block` runs when it has reached 0 and stays set.
    void showCountDownWarningCallBack(std::function<void()> block);
    // What runs each time a countdown reaches 0, without starting one.
    void setCountDownBlock(std::function<void()> block) { countDownBlock_ = std::move(block); }
    // Stops the countdown; the overlay goes only while it is the blank screen.
    virtual void hideCountDownWarning();
    // Counts down from the chosen length, showing the full time at once.
    void startWarningTimer();
    void invalidateWarningTimer();
    // One second of the countdown: the device and the label get the remaining seconds; at 0 the screen lifts.
    void countDownTime();
    bool isBlackScreen() const { return isBlackScreen_; }
    std::int64_t countDownNum() const { return countDownNum_; }
    const std::shared_ptr<SVCountDownWarningView>& countDownWarningView() const {
        return countDownWarningView_;
    }
    bool isCountingDown() const { return warningTimer_.isValid(); }

    // --- the pen: a canvas on an overlay window, closed by Esc while it shows ---
    // Opens the canvas unless it already shows.
    virtual void startDraw();
    // Closes the canvas and gives the Esc key back.
    virtual void endDraw();
    // A stroke of the pen begins at the pointer, or ends and stays on the canvas; without a canvas
    // nothing happens.
    virtual void beginStroke();
    virtual void endStroke();

    // --- persisted settings: sizes and the alpha are written on every set, switches only on a change ---
    double highlightedMaskAlpha() const { return highlightedMaskAlpha_; }
    void setHighlightedMaskAlpha(double value);
    double highlightedCircleW() const { return highlightedCircleW_; }
    void setHighlightedCircleW(double value);
    ui::Color digitalLightSpotColor() const { return digitalLightSpotColor_; }
    void setDigitalLightSpotColor(const ui::Color& value);
    double digitalLightSpotCircleW() const { return digitalLightSpotCircleW_; }
    void setDigitalLightSpotCircleW(double value);
    double zoomInPixel() const { return zoomInPixel_; }
    void setZoomInPixel(double value);
    double zoomInCircleW() const { return zoomInCircleW_; }
    void setZoomInCircleW(double value);
    ui::Color drawColor() const { return drawColor_; }
    void setDrawColor(const ui::Color& value);
    double drawWidth() const { return drawWidth_; }
    void setDrawWidth(double value);
    bool laserPenHighlightedSwitch() const { return laserPenHighlightedSwitch_; }
    void setLaserPenHighlightedSwitch(bool value);
    bool laserPenDigitalLightSpotSwitch() const { return laserPenDigitalLightSpotSwitch_; }
    void setLaserPenDigitalLightSpotSwitch(bool value);
    bool laserPenZoomInSwitch() const { return laserPenZoomInSwitch_; }
    void setLaserPenZoomInSwitch(bool value);
    bool laserPenDrawSwitch() const { return laserPenDrawSwitch_; }
    void setLaserPenDrawSwitch(bool value);
    // Written, never read back: off at every launch.
    bool laserPenCountdownSwitch() const { return laserPenCountdownSwitch_; }
    void setLaserPenCountdownSwitch(bool value);
    // The mode whose preview the settings page shows, -1 for none.
    std::int64_t previewIndex() const { return previewIndex_; }
    void setPreviewIndex(std::int64_t value);
    // Written, never read back: hard laser at every launch until the first step.
    std::int64_t laserPenStatus() const { return laserPenStatus_; }
    void setLaserPenStatus(std::int64_t value);
    std::int64_t warningTimeIndex() const { return warningTimeIndex_; }
    void setWarningTimeIndex(std::int64_t value);
    // Minutes of the countdown.
    std::int64_t warningTime() const { return warningTime_; }
    void setWarningTime(std::int64_t value);

    // --- in memory only ---
    std::int64_t laserPenIndex() const { return laserPenIndex_; }
    void setLaserPenIndex(std::int64_t value) { laserPenIndex_ = value; }
    // The function of the pointer's voice key: 1 typing, 2 translation, 3 screen-cast.
    std::int64_t vioceMode() const { return vioceMode_; }
    void setVioceMode(std::int64_t value) { vioceMode_ = value; }
    // Set 40 ms after a show outside the hard laser; cleared only by a dismiss in modes 1 to 3.
    bool hasShowEffecf() const { return hasShowEffecf_; }
    void setHasShowEffecf(bool value) { hasShowEffecf_ = value; }
    const std::shared_ptr<ui::Window>& fullWindow() const { return fullWindow_; }
    const std::shared_ptr<ui::View>& digitalLightSpotView() const { return digitalLightSpotView_; }
    const std::shared_ptr<SVDrawView>& drawView() const { return drawView_; }

private:
    static bool isPresentationReceiver();
    // The slot the step lands on, or none while no slot is enabled.
    std::int64_t nextEnabledSlot() const;
    void reportModeAfterShow();
    // The pointer in the overlay's coordinates.
    static ui::Point pointerPosition();
    void moveFigure(ui::Rect figure, const std::function<void()>& changes);
    // The countdown's length in seconds, from the chosen entry of the list of minutes.
    std::int64_t countdownSeconds() const;
    void followPointer();
    void removeMonitors();

    double highlightedMaskAlpha_ = 0.6;
    double highlightedCircleW_ = 300;
    ui::Color digitalLightSpotColor_{1, 0, 0, 1};
    double digitalLightSpotCircleW_ = 20;
    double zoomInPixel_ = 5;
    double zoomInCircleW_ = 300;
    ui::Color drawColor_{1, 0, 0, 1};
    double drawWidth_ = 10;
    bool laserPenHighlightedSwitch_ = true;
    bool laserPenDigitalLightSpotSwitch_ = true;
    bool laserPenZoomInSwitch_ = true;
    bool laserPenDrawSwitch_ = true;
    bool laserPenCountdownSwitch_ = false;
    std::int64_t previewIndex_ = -1;
    std::int64_t laserPenStatus_ = kHardLaser;
    std::int64_t warningTimeIndex_ = 0;
    std::int64_t warningTime_ = 0;

    std::int64_t laserPenIndex_ = 0;
    std::int64_t vioceMode_ = 1;
    bool hasShowEffecf_ = false;
    std::shared_ptr<ui::Window> fullWindow_;
    std::shared_ptr<QZEventMonitor> globalEvent_;
    std::shared_ptr<QZEventMonitor> localEvent_;
    std::shared_ptr<ui::View> digitalLightSpotView_;
    // Where the spotlight's hole or the light spot was drawn last, so a move repaints only there and at
    // its new place.
    ui::Rect shownFigure_;
    std::shared_ptr<SVDrawView> drawView_;
    bool isBlackScreen_ = false;
    std::function<void()> countDownBlock_;
    std::int64_t countDownNum_ = 0;
    std::shared_ptr<SVCountDownWarningView> countDownWarningView_;
    platform::Timer warningTimer_;
};
