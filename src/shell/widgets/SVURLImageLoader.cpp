#include "shell/widgets/SVURLImageLoader.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/http/HttpTransport.h"
#include "platform/ui/JPEGCodec.h"
#include "platform/ui/PNGCodec.h"

#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr double kTimeout = 30;

std::span<const std::uint8_t> bytesOf(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

} // namespace

std::optional<ui::Image> SVURLImageLoader::decode(const std::string& body, const std::string& name) {
    // Addresses may carry tokens, so the log names no address.
    constexpr std::string_view source = "a downloaded picture";
    std::optional<ui::Bitmap> bitmap;
    if (body.starts_with("\x89PNG"))
        bitmap = ui::PNGCodec::decode(bytesOf(body), source);
    else if (body.starts_with("\xFF\xD8"))
        bitmap = ui::JPEGCodec::decode(bytesOf(body), source);
    else
        platform::Log::write("image loader: a downloaded picture is neither PNG nor JPEG");
    if (!bitmap) return std::nullopt;
    const ui::Size size{double(bitmap->width()), double(bitmap->height())};
    return ui::Image(name, size, std::make_shared<const ui::Bitmap>(std::move(*bitmap)));
}

void SVURLImageLoader::load(const std::string& url, const std::string& placeholderName,
                            Completion completion) {
    const std::uint64_t generation = ++state_->generation;
    if (auto view = view_.lock()) view->setImage(ui::Image::named(placeholderName));
    platform::HttpRequest request;
    request.url = url;
    request.timeout = kTimeout;
    std::weak_ptr<State> weakState = state_;
    platform::Context::current().service<platform::HttpTransport>().send(
        std::move(request), [weakState, generation, view = view_, url,
                             completion = std::move(completion)](platform::HttpResponse response) {
            const auto state = weakState.lock();
            if (!state || state->generation != generation) return;
            std::optional<ui::Image> image;
            if (response.transferred() && response.status >= 200 && response.status < 300)
                image = decode(response.body, url);
            else
                platform::Log::write("image loader: no picture from the server (status " +
                                     std::to_string(response.status) + ")");
            if (image)
                if (auto shown = view.lock()) shown->setImage(*image);
            if (completion) completion(image.has_value(), image.value_or(ui::Image()));
        });
}
