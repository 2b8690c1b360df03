// A progress ring that fills clockwise from the top centre: a background ring with the progress ring over
// it, whose drawn length follows the progress, animated from the fraction shown before the change.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ShapeLayer.h"

class YHProgressView : public ui::Button {
public:
    static constexpr const char* kStrokeEndKey = "strokeEnd";

    explicit YHProgressView(ui::Rect frame = {});

    double progress() const { return progress_; }
    void setProgress(double progress) { setProgress(progress, false); }
    // Holds `progress` to [0, 1] and moves the ring there, over `duration` when animated.
    void setProgress(double progress, bool animated);

    double progressLineWidth() const { return progressLineWidth_; }
    void setProgressLineWidth(double width) { restyle(progressLineWidth_, width); }
    ui::Color progressLineColor() const { return progressLineColor_; }
    void setProgressLineColor(ui::Color color) { restyle(progressLineColor_, color); }
    double backgroundLineWidth() const { return backgroundLineWidth_; }
    void setBackgroundLineWidth(double width) { restyle(backgroundLineWidth_, width); }
    ui::Color backgroundLineColor() const { return backgroundLineColor_; }
    void setBackgroundLineColor(ui::Color color) { restyle(backgroundLineColor_, color); }
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }

    const ui::ShapeLayer& backgroundRing() const { return *backgroundRing_; }
    const ui::ShapeLayer& progressRing() const { return *progressRing_; }
    // The ring's outline in the current bounds: from the top centre, clockwise, shifted by half a point.
    ui::Path ringPath() const;

    bool isFlipped() const override { return false; }
    void setFrame(ui::Rect frame) override;

private:
    // Outlines, widths and colours of both rings.
    void drawRings();
    template <class T> void restyle(T& field, T value) {
        field = value;
        drawRings();
    }

    double progress_ = 0;
    double currentProgress_ = 0;
    double progressLineWidth_ = 5;
    ui::Color progressLineColor_{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};
    double backgroundLineWidth_ = 5;
    ui::Color backgroundLineColor_{1.0 / 3, 1.0 / 3, 1.0 / 3, 1};
    double duration_ = 0.4;
    std::shared_ptr<ui::ShapeLayer> backgroundRing_;
    std::shared_ptr<ui::ShapeLayer> progressRing_;
};
