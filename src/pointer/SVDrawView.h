// The pen's canvas: the stroke being drawn follows the pointer, sampled every 10 ms, with the pen icon at
// the pointer; finished strokes stay until the canvas is cleared or closed.
#pragma once

#include "platform/runloop/Timer.h"
#include "platform/ui/View.h"
#include "pointer/SVDrawPath.h"

#include <memory>
#include <vector>

namespace ui {
class ImageView;
}

class SVDrawView : public ui::View {
public:
    explicit SVDrawView(ui::Rect frame = {});

    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }
    ui::Color drawColor() const { return drawColor_; }
    void setDrawColor(const ui::Color& color) { drawColor_ = color; }
    const ui::Path& drawPath() const { return drawPath_; }
    bool pathReleased() const { return pathReleased_; }
    const std::vector<SVDrawPath>& drawPathArray() const { return drawPathArray_; }
    bool isSampling() const { return timer_.isValid(); }

    // Not the toolkit's mouse handlers: the manager begins and ends strokes on the device's codes.
    void mouseDown();
    void mouseDragged();
    void mouseUp();
    void startTimer();
    void invalidateTimer();
    // The pen icon, 24 x 24 with its lower-left corner at the pointer; made on first use.
    ui::ImageView& penImageView();

    void draw(ui::GraphicsContext& context, ui::Rect dirtyRect) override;
    void drawView(ui::GraphicsContext& context);
    // Erases every stroke and closes the canvas.
    void clearDraw();

private:
    // The pointer in the canvas's coordinates.
    static ui::Point pathPoint();
    void placePenIcon();
    static void strokePath(ui::GraphicsContext& context, const ui::Path& path, const ui::Color& color,
                           double width);

    double lineWidth_ = 10;
    ui::Color drawColor_{1, 0, 0, 1};
    ui::Path drawPath_;
    bool pathReleased_ = false;
    // Whether the stroke in drawPath_ was already recorded, so a second end adds nothing.
    bool strokeRecorded_ = true;
    std::vector<SVDrawPath> drawPathArray_;
    platform::Timer timer_;
    std::shared_ptr<ui::ImageView> penImageView_;
};
