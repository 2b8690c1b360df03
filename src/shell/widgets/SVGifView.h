// Plays an animated picture: one frame clock on the main run loop marks the view for drawing, and every
// drawing shows the next frame, fitted into the view and centred. A still picture has no frames and
// shows nothing. The picture may come from an address, fetched through the HTTP port.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SVGifView : public ui::View {
public:
    explicit SVGifView(ui::Rect frame = {});
    ~SVGifView() override;

    const std::optional<ui::Image>& image() const { return image_; }
    // No image is ignored; otherwise the earlier animation and its clock end, and this one starts.
    void setImage(std::optional<ui::Image> image);
    // Fetches the address (asking for "image/*"); data that decodes becomes the image, anything else is
    // dropped.
    void setImageURL(const std::string& url);

    // The animation being played, none without one.
    const std::vector<ui::ImageFrame>* gifbitmapRep() const { return gifbitmapRep_; }
    std::int64_t currentFrameIdx() const { return currentFrameIdx_; }
    std::optional<platform::TimerId> giftimer() const { return giftimer_; }

    void animateGif() { setNeedsDisplay(true); }
    void draw(ui::GraphicsContext& context, ui::Rect dirtyRect) override;
    void drawGif(ui::GraphicsContext& context);

private:
    void stopClock();

    std::optional<ui::Image> image_;
    const std::vector<ui::ImageFrame>* gifbitmapRep_ = nullptr;
    std::int64_t currentFrameIdx_ = 0;
    std::optional<platform::TimerId> giftimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
