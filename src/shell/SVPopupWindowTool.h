// The popup facade, the one entry through which every subsystem shows transient UI: the voice-input popup,
// the tip window and the floating translation window. Callable from any thread: on the main thread the
// work runs at once, elsewhere it is posted to the main queue in call order. It also carries the flags the
// voice and translation code share.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class SVPopupWindow;
class SVShowTipWindow;
class SVTranslateWindow;

class SVPopupWindowTool {
public:
    SVPopupWindowTool();
    virtual ~SVPopupWindowTool();
    static SVPopupWindowTool& sharedInstance();

    virtual void showSpeechView(const std::string& text, std::int64_t type);
    virtual void showYiText(const std::string& text);
    virtual void dismissSpeechView();
    // Hides whatever shows `seconds` from now, also a popup shown again in between.
    virtual void dismissSpeechView(double seconds);
    // Shows the tip for 2.0 s.
    virtual void showTipMessage(const std::string& text, const std::string& imageName);
    virtual void showTranslateWindowFanText(const std::string& fanText, const std::string& yiText);
    virtual void dismissTranslateWindow();

    // The popup's state on the caller's thread; false while no popup was ever needed (asking creates none).
    virtual bool isShow() const;
    bool isLast() const { return isLast_.load(); }
    void setIsLast(bool value) { isLast_ = value; }
    bool isScreenshotsOCR() const { return isScreenshotsOCR_.load(); }
    void setIsScreenshotsOCR(bool value) { isScreenshotsOCR_ = value; }

    // The windows, created on first use on the main thread and kept for the process's life.
    SVPopupWindow& popupWindow();
    SVShowTipWindow& tipWindow();
    SVTranslateWindow& translateWindow();

private:
    std::shared_ptr<SVPopupWindow> popupWindow_;
    std::shared_ptr<SVShowTipWindow> tipWindow_;
    std::shared_ptr<SVTranslateWindow> translateWindow_;
    // Published once the popup exists, so `isShow` can be read from any thread.
    std::atomic<const SVPopupWindow*> shownPopup_ = nullptr;
    std::atomic<bool> isLast_ = false;
    std::atomic<bool> isScreenshotsOCR_ = false;
};
