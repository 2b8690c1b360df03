// The screen snipping of screenshot translation: a dimmed overlay on every screen, a selection dragged with
// the left button on one of them, the tool bar under it, and the actions that capture the selected pixels
// for text recognition, a save panel or the pasteboard. Escape ends it at any moment. Main thread.
#pragma once

#include "platform/input/InputEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QZEventMonitor;
class SVSnipToolView;
namespace ui {
class Window;
}

class SVSnip {
public:
    // The tool bar's indexes.
    enum Tool : std::int64_t { kRecognise = 0, kTranslate = 1, kSave = 2, kCopy = 3, kClose = 4 };

    SVSnip();
    virtual ~SVSnip();
    SVSnip(const SVSnip&) = delete;
    SVSnip& operator=(const SVSnip&) = delete;
    static SVSnip& sharedInstance();

    // Covers the screens and waits for a selection; while snipping it does nothing.
    virtual void startSnip();
    // Runs the tool bar's action at `index`; other indexes do nothing.
    void toolSelectedWithIndex(std::int64_t index);
    // Ends snipping: overlays ordered out, monitors off, Escape given back whatever holds it now.
    void dismissFullWindow();
    // The selection's pixels in the backing pixels of its screen, cut to whole pixels; none when the
    // desktop gives no picture.
    std::optional<ui::Image> captureSelection() const;

    bool isSniping() const { return isSniping_; }
    bool isStart() const { return isStart_; }
    // The selection relative to the bottom-left corner of the screen it was started on.
    ui::Rect imageRect() const { return imageRect_; }
    std::int64_t currentScreenIndex() const { return currentScreenIndex_; }
    const std::vector<std::shared_ptr<ui::Window>>& allFullWindow() const { return allFullWindow_; }
    ui::Window* currentFullWindow() const { return currentFullWindow_.get(); }
    SVSnipToolView& toolView();

private:
    void startMouseMonitor();
    void stopMouseMonitor();
    void createFullWindow();
    void mouseDown(const platform::InputEvent& event);
    void mouseDragged(const platform::InputEvent& event);
    void mouseUp();
    // The tint of the starting screen's overlay with the selection cut out, in its view and its window.
    void cutOutSelection();
    void saveImage(const ui::Image& image);
    void copyImage(const ui::Image& image);
    void captureFailed();
    std::optional<ui::Rect> currentScreenFrame() const;

    std::vector<std::shared_ptr<ui::Window>> allFullWindow_;
    std::shared_ptr<ui::Window> currentFullWindow_;
    std::shared_ptr<SVSnipToolView> toolView_;
    std::shared_ptr<QZEventMonitor> leftMouseDownMonitor_;
    std::shared_ptr<QZEventMonitor> leftMouseUpMonitor_;
    std::shared_ptr<QZEventMonitor> mouseMoveMonitor_;
    ui::Point startPoint_;
    bool isStart_ = false;
    ui::Rect imageRect_;
    bool isSniping_ = false;
    std::int64_t currentScreenIndex_ = 0;
};
