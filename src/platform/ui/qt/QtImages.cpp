/*
 * Converts pixels between the model's Bitmap and QImage. Drawing goes through image(), which calls
 * convert() for a bitmap it has not seen and otherwise returns the kept result. Its cache is one
 * static map without a lock, so calls must stay on one thread.
 */
#include "platform/ui/qt/QtImages.h"

#include <algorithm>
#include <map>
#include <memory>

namespace ui::qt {

QImage QtImages::convert(const Bitmap& bitmap) {
    const int w = bitmap.width(), h = bitmap.height();
    const auto bytes = static_cast<qsizetype>(bitmap.bytesPerRow());
    switch (bitmap.format()) {
    case Bitmap::Format::Gray8:
        // A QImage built on outside memory only points at it; copy() gives the result its own
        // pixels, so it can outlive the bitmap.
        return QImage(bitmap.bytes().data(), w, h, bytes, QImage::Format_Grayscale8).copy();
    case Bitmap::Format::RGBA8:
        return QImage(bitmap.bytes().data(), w, h, bytes, QImage::Format_RGBA8888_Premultiplied).copy();
    case Bitmap::Format::ARGB8:
        break;
    }
    // Alpha first in memory has no Qt format of its own: pixel by pixel.
    QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* out = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const Bitmap::Pixel p = bitmap.pixel(x, y);
            out[4 * x] = p.red, out[4 * x + 1] = p.green, out[4 * x + 2] = p.blue, out[4 * x + 3] = p.alpha;
        }
    }
    return image;
}

std::shared_ptr<Bitmap> QtImages::bitmap(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (!Bitmap::fits(rgba.width(), rgba.height())) return nullptr;
    auto out = std::make_shared<Bitmap>(rgba.width(), rgba.height(), Bitmap::Format::RGBA8);
    for (int y = 0; y < rgba.height(); ++y) {
        // Row by row, since the two sides may pad their rows differently.
        const auto row = out->row(y);
        std::copy_n(rgba.constScanLine(y), row.size(), row.begin());
    }
    return out;
}

QImage QtImages::image(const Image& image) {
    const auto& bitmap = image.bitmap();
    if (!bitmap) return {};
    struct Entry {
        std::weak_ptr<const Bitmap> source;
        QImage converted;
    };
    static std::map<const Bitmap*, Entry> cache;
    // Must come before the lookup: a new bitmap can get the address of a freed one and would
    // otherwise be given the old picture.
    std::erase_if(cache, [](const auto& entry) { return entry.second.source.expired(); });
    auto it = cache.find(bitmap.get());
    if (it != cache.end()) return it->second.converted;
    return cache.emplace(bitmap.get(), Entry{bitmap, convert(*bitmap)}).first->second.converted;
}

} // namespace ui::qt
