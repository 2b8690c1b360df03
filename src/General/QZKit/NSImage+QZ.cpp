#include "General/QZKit/NSImage+QZ.h"
#include "General/QZKit/QZUTF16.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Log.h"
#include "platform/ui/BitmapGraphicsContext.h"
#include "platform/ui/JPEGCodec.h"
#include "platform/ui/PNGCodec.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <qrencode.h>

namespace {

// The quiet border around the modules, in modules, as the platform's generator leaves it.
constexpr int kQRMargin = 1;
constexpr double kCenterIconSide = 16;

// A side cut to whole pixels. A product such as 21 x (97 / 21) lands a hair below 97 in floating point;
// cutting that would lose a row, so what is within rounding of the next whole number counts as it.
long long wholePixels(double side) {
    return (long long)std::floor(side + 1e-9);
}

// The path without its last component, as the desktop's path texts have it: "a/b/c" gives "a/b", "/c"
// gives "/", and a bare name gives nothing.
std::string parentFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool hasPixels(const ui::Image& image, const char* format) {
    if (image.bitmap()) return true;
    platform::Log::write("kit: image \"" + image.name() + "\" has no pixels to encode as " + format);
    return false;
}

bool writeEncoded(const std::vector<std::uint8_t>& data, const std::string& path) {
    if (path.empty() || parentFolder(path).empty()) {
        platform::Log::write("kit: image not written: \"" + path + "\" names no folder");
        return false;
    }
    if (data.empty()) return false;
    const std::string error =
        platform::writeFileAtomically(path, {reinterpret_cast<const char*>(data.data()), data.size()});
    if (!error.empty()) platform::Log::write("kit: image not written: " + error);
    return error.empty();
}

// The code's modules, one grey pixel each (black is set), inside the margin.
ui::Image generatedCode(std::string_view text) {
    const std::string message =
        QZUTF16::isValidUTF8(text) ? std::string(text) : QZUTF16::fromUnits(QZUTF16::toUnits(text));
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(message.size()), reinterpret_cast<const unsigned char*>(message.data()), 0,
                          QR_ECLEVEL_M),
        QRcode_free);
    if (!code) {
        // The text itself may be a sign-in token: only its length goes to the log.
        platform::Log::write("kit: no QR code for a text of " + std::to_string(message.size()) +
                             " bytes: " + std::strerror(errno));
        return {};
    }
    const int modules = code->width;
    const int side = modules + 2 * kQRMargin;
    ui::Bitmap bitmap(side, side, ui::Bitmap::Format::Gray8);
    std::fill(bitmap.bytes().begin(), bitmap.bytes().end(), 255);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1) bitmap.row(y + kQRMargin)[x + kQRMargin] = 0;
    return {"", {double(side), double(side)}, std::make_shared<const ui::Bitmap>(std::move(bitmap))};
}

} // namespace

std::vector<std::uint8_t> NSImageQZ::qz_PNGData(const ui::Image& image) {
    if (!hasPixels(image, "PNG")) return {};
    return ui::PNGCodec::encode(*image.bitmap());
}

std::vector<std::uint8_t> NSImageQZ::qz_JPEGData(const ui::Image& image) {
    if (!hasPixels(image, "JPEG")) return {};
    return ui::JPEGCodec::encode(*image.bitmap(), 100);
}

bool NSImageQZ::qz_writeToFileAsPNG(const ui::Image& image, const std::string& path) {
    return writeEncoded(qz_PNGData(image), path);
}

bool NSImageQZ::qz_writeToFileAsJPEG(const ui::Image& image, const std::string& path) {
    return writeEncoded(qz_JPEGData(image), path);
}

ui::Image NSImageQZ::qz_imageWithSize(ui::Size size, const std::function<void(ui::GraphicsContext&)>& draw) {
    const bool usable = std::isfinite(size.width) && std::isfinite(size.height);
    const long long width = usable ? wholePixels(size.width) : -1;
    const long long height = usable ? wholePixels(size.height) : -1;
    if (width <= 0 || height <= 0 || !ui::Bitmap::fits(width, height)) {
        platform::Log::write("kit: no image drawn at " + std::to_string(size.width) + " x " +
                             std::to_string(size.height) + " points");
        return {};
    }
    ui::Bitmap bitmap(int(width), int(height), ui::Bitmap::Format::ARGB8);
    ui::BitmapGraphicsContext context(bitmap);
    draw(context);
    return {"", size, std::make_shared<const ui::Bitmap>(std::move(bitmap))};
}

ui::Image NSImageQZ::generatingTwoDimensionalCode(std::string_view text, const std::string& centerImage,
                                                  double size) {
    const ui::Image code = createNonInterpolatedUIImageFormCIImage(generatedCode(text), size);
    if (centerImage.empty() || !code.bitmap()) return code;
    const ui::Image icon = ui::Image::named(centerImage);
    if (!icon.bitmap()) return code;
    const ui::Size whole = code.size();
    return qz_imageWithSize(whole, [&](ui::GraphicsContext& g) {
        g.drawImage(code, {0, 0, whole.width, whole.height});
        g.drawImage(icon, {(whole.width - kCenterIconSide) / 2, (whole.height - kCenterIconSide) / 2,
                           kCenterIconSide, kCenterIconSide});
    });
}

ui::Image NSImageQZ::createNonInterpolatedUIImageFormCIImage(const ui::Image& generated, double size) {
    const auto& from = generated.bitmap();
    if (!from || from->width() == 0 || from->height() == 0) return {};
    const double scale = std::min(size / from->width(), size / from->height());
    const long long width = std::isfinite(scale) ? wholePixels(from->width() * scale) : 0;
    const long long height = std::isfinite(scale) ? wholePixels(from->height() * scale) : 0;
    if (width <= 0 || height <= 0 || !ui::Bitmap::fits(width, height)) {
        platform::Log::write("kit: no QR code at " + std::to_string(size) + " points");
        return {};
    }
    ui::Bitmap bitmap(int(width), int(height), ui::Bitmap::Format::Gray8);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y,
                            from->pixel(std::min(from->width() - 1, int(x / scale)),
                                        std::min(from->height() - 1, int(y / scale))));
    return {"", {size, size}, std::make_shared<const ui::Bitmap>(std::move(bitmap))};
}
