#include "shell/widgets/SVGifView.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/http/HttpTransport.h"
#include "platform/ui/GIFCodec.h"
#include "platform/ui/GraphicsContext.h"

#include <algorithm>

SVGifView::SVGifView(ui::Rect frame) : ui::View(frame) {}

SVGifView::~SVGifView() {
    *alive_ = false;
    stopClock();
}

void SVGifView::stopClock() {
    if (giftimer_) platform::Context::current().runLoop().cancel(*giftimer_);
    giftimer_.reset();
}

void SVGifView::setImage(std::optional<ui::Image> image) {
    if (!image) return;
    image_ = std::move(image);
    gifbitmapRep_ = nullptr;
    stopClock();
    const auto& frames = image_->frames();
    if (frames.empty()) return;
    currentFrameIdx_ = 0;
    gifbitmapRep_ = &frames;
    // Frames from our GIF reader last at least its shortest delay; one made by hand without a duration
    // would make the clock spin.
    const double interval = frames[0].duration > 0 ? frames[0].duration : ui::GIFCodec::kDelayInsteadOfShort;
    giftimer_ = platform::Context::current().runLoop().every(interval, [this] { animateGif(); });
}

void SVGifView::setImageURL(const std::string& url) {
    auto& context = platform::Context::current();
    if (!context.hasService<platform::HttpTransport>()) return;
    platform::HttpRequest request;
    request.url = url;
    request.headers = {{"Accept", "image/*"}};
    context.service<platform::HttpTransport>().send(
        std::move(request), [this, alive = alive_](platform::HttpResponse response) {
            if (!*alive) return;
            if (!response.transferred() || response.body.empty()) {
                platform::Log::write("gif view: the picture did not arrive: " + response.errorText);
                return;
            }
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
            ui::Image image = ui::Image::withData({bytes, response.body.size()}, "a downloaded picture");
            if (!image.isEmpty()) setImage(std::move(image));
        });
}

void SVGifView::draw(ui::GraphicsContext& context, ui::Rect) {
    drawGif(context);
}

void SVGifView::drawGif(ui::GraphicsContext& context) {
    if (!gifbitmapRep_) return;
    if (currentFrameIdx_ >= static_cast<std::int64_t>(gifbitmapRep_->size())) currentFrameIdx_ = 0;
    const ui::Size view = bounds().size;
    ui::Size drawn = image_->size();
    if (drawn.width > view.width || drawn.height > view.height) {
        const double scale = std::max(drawn.width / view.width, drawn.height / view.height);
        drawn = {drawn.width / scale, drawn.height / scale};
    }
    const ui::Rect area{(view.width - drawn.width) / 2, (view.height - drawn.height) / 2, drawn.width,
                        drawn.height};
    context.drawImage(image_->frame(static_cast<std::size_t>(currentFrameIdx_)), area);
    ++currentFrameIdx_;
}
