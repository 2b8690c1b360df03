/*
 * Records freehand strokes by polling the pointer on a timer between mouseDown and mouseUp. The
 * live stroke grows in drawPath_; mouseUp copies it with its colour and width into drawPathArray_,
 * and each repaint draws the records and then the live stroke. Two flags keep these apart:
 * pathReleased_ decides whether the live path is painted, strokeRecorded_ whether it still has to
 * be stored.
 */
#include "pointer/SVDrawView.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "pointer/SVLaserPenManager.h"

namespace {

constexpr double kSamplingInterval = 0.01;
constexpr double kPenIconSide = 24;

ui::Application& app() {
    return ui::Application::shared();
}

ui::Point globalPointer() {
    return app().windowServer().mouseLocation();
}

} // namespace

SVDrawView::SVDrawView(ui::Rect frame) : ui::View(frame) {}

// Shifts x by the main screen's origin: with an origin at 1440, a pointer at 1500 gives 60.
ui::Point SVDrawView::pathPoint() {
    const ui::Point global = globalPointer();
    return {global.x - ui::Screen::main().frame().origin.x, global.y};
}

ui::ImageView& SVDrawView::penImageView() {
    if (!penImageView_) {
        penImageView_ = ui::ImageView::withImage(ui::Image::named("laserPenSetting_icon"));
        penImageView_->setFrame({{0, 0}, {kPenIconSide, kPenIconSide}});
        addSubview(penImageView_);
    }
    return *penImageView_;
}

void SVDrawView::placePenIcon() {
    penImageView().setFrame({globalPointer(), {kPenIconSide, kPenIconSide}});
}

void SVDrawView::mouseDown() {
    drawPath_ = ui::Path().moveTo(pathPoint());
    pathReleased_ = false;
    strokeRecorded_ = false;
    startTimer();
    placePenIcon();
    app().activateIgnoringOtherApps(true);
    app().hideCursor();
}

void SVDrawView::startTimer() {
    invalidateTimer();
    timer_.repeat(platform::Context::current().runLoop(), kSamplingInterval, [this] { mouseDragged(); });
}

void SVDrawView::invalidateTimer() {
    timer_.invalidate();
}

// Runs on every timer tick, so a pointer at rest still adds points, about a hundred a second.
void SVDrawView::mouseDragged() {
    if (!pathReleased_) placePenIcon();
    drawPath_.lineTo(pathPoint());
    setNeedsDisplay();
}

void SVDrawView::mouseUp() {
    // A second end without a new stroke would record the same stroke twice.
    if (!strokeRecorded_)
        drawPathArray_.push_back(SVDrawPath::drawPathWithCGPath(drawPath_, drawColor_, lineWidth_));
    strokeRecorded_ = true;
    // From here the stroke is painted from its record; painting the live path as well would darken
    // a translucent colour.
    pathReleased_ = true;
    invalidateTimer();
    app().activateIgnoringOtherApps(true);
    app().unhideCursor();
}

void SVDrawView::draw(ui::GraphicsContext& context, ui::Rect) {
    drawView(context);
}

void SVDrawView::strokePath(ui::GraphicsContext& context, const ui::Path& path, const ui::Color& color,
                            double width) {
    context.save();
    context.setLineCap(ui::LineCap::Round);
    context.stroke(path, color, width, 1);
    context.restore();
}

void SVDrawView::drawView(ui::GraphicsContext& context) {
    // Oldest first, so later strokes cover earlier ones.
    for (const SVDrawPath& record : drawPathArray_) {
        if (record.image)
            context.drawImage(*record.image, bounds());
        else
            strokePath(context, record.drawPath, record.drawColor, record.lineWidth);
    }
    if (!pathReleased_ && !drawPath_.isEmpty()) strokePath(context, drawPath_, drawColor_, lineWidth_);
}

void SVDrawView::clearDraw() {
    app().activateIgnoringOtherApps(true);
    drawPathArray_.clear();
    setNeedsDisplay();
    SVLaserPenManager::sharedInstance().endDraw();
    ui::setCursor(ui::Cursor::Arrow);
}
