// The image kit (the image category NSImage(QZ)): PNG and JPEG encoding, writing images to files, drawing an
// image through a callback, and QR codes with an optional icon in their centre.
#pragma once

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Stateless; safe on any thread except where an operation reads a resource image (the installed paths).
class NSImageQZ {
public:
    NSImageQZ() = delete;

    // The image's pixels as a file; empty (and logged) for an image without pixels or a failing encoder.
    static std::vector<std::uint8_t> qz_PNGData(const ui::Image& image);
    // At the highest quality. JPEG keeps no alpha: translucent pixels come out as if laid over black.
    static std::vector<std::uint8_t> qz_JPEGData(const ui::Image& image);

    // Writes the encoded image to `path`, creating missing parent folders. False for an empty path, a bare
    // file name without a folder, an image without pixels or a failing write. The file replaces any
    // earlier one in a single rename, so a reader never sees half a picture.
    static bool qz_writeToFileAsPNG(const ui::Image& image, const std::string& path);
    static bool qz_writeToFileAsJPEG(const ui::Image& image, const std::string& path);

    // An image of `size` points whose pixels (the size cut to whole numbers, alpha first, premultiplied)
    // start transparent and are painted by `draw`. A size that is not positive or too large for a bitmap
    // is logged and gives the empty image, without calling `draw`.
    static ui::Image qz_imageWithSize(ui::Size size, const std::function<void(ui::GraphicsContext&)>& draw);

    // A QR code of the text's UTF-8 bytes (ill-formed sequences replaced by U+FFFD), error correction
    // level M, one module of margin, scaled to `size` points without smoothing. When `centerImage` names a
    // resource image, it is drawn 16 x 16 points in the middle; an unknown name leaves the plain code.
    // Text too long for any QR version, or an unusable size, is logged and gives the empty image.
    static ui::Image generatingTwoDimensionalCode(std::string_view text, const std::string& centerImage,
                                                  double size);
    // Scales a generated code (one pixel a module) by the largest factor that fits `size` on both sides
    // into an 8-bit grey bitmap, each pixel copied from the module it falls in, so every module stays a
    // sharp square; the image is `size` x `size` points.
    static ui::Image createNonInterpolatedUIImageFormCIImage(const ui::Image& generated, double size);
};
